#!/usr/bin/env bash
# Fails when an include points the wrong way between the layers of src/:
#   platform/  includes only platform/ (and never Qt);
#   qtui/      includes only platform/ and qtui/;
#   core/      includes only platform/ and core/;
#   the subsystems include anything but qtui/;
#   Qt is included only by qtui/ and main.cpp.
# Usage: scripts/check_layers.sh [src-dir]
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"
cd "$src"

bad=0
report() { echo "$1: wrong-way include $2 ($3)"; bad=1; }

while IFS= read -r -d '' file; do
  file="${file#./}"
  layer="${file%%/*}"
  [ "$file" = "main.cpp" ] && layer="main"
  while IFS= read -r line; do
    inc="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*//' <<<"$line")"
    if [[ "$inc" =~ ^\<(Q[A-Za-z0-9_]*)(/|\>) ]]; then
      case "$layer" in
        qtui|main) ;;
        *) report "$file" "$inc" "Qt belongs to src/qtui and src/main.cpp" ;;
      esac
      continue
    fi
    [[ "$inc" =~ ^\"([a-z_]+)/ ]] || continue
    target="${BASH_REMATCH[1]}"
    case "$layer" in
      platform) [ "$target" = platform ] || report "$file" "$inc" "the platform knows nothing above it" ;;
      qtui) [[ "$target" = platform || "$target" = qtui ]] || report "$file" "$inc" "the front end shows the platform's forms model only" ;;
      core) [[ "$target" = platform || "$target" = core ]] || report "$file" "$inc" "core stands on the platform alone" ;;
      main) ;;
      *) [ "$target" = qtui ] && report "$file" "$inc" "screens never include the front end" ;;
    esac
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" || true)
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$bad" -ne 0 ]; then
  exit 1
fi
echo "layer includes: ok"
