#!/usr/bin/env bash
# Fails when an include points the wrong way between the layers of src/:
#   platform/  includes only platform/ (and never Qt);
#   qtui/      includes only platform/ and qtui/;
#   core/      includes only platform/ and core/;
#   a subsystem includes platform/, core/, itself and the subsystems that its
#     mt_subsystem(...) line in CMakeLists.txt names, never qtui/;
#   each subsystem has one mt_subsystem line, below the lines of those it
#     names (so the subsystems call each other in no loop, and link in order);
#   Qt is included only by qtui/ and main.cpp.
# The mt_subsystem lines are the one list of the subsystems' dependencies: CMake
# links by them, this check holds the includes to them.
# Usage: scripts/check_layers.sh [src-dir]   (its CMakeLists.txt is in the folder above)
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"
cmakelists="$(cd "$src/.." && pwd)/CMakeLists.txt"
cd "$src"

# One line per subsystem: its name, then what it depends on.
declared="$(sed -nE 's/#.*//; s/^[[:space:]]*mt_subsystem\(([^)]*)\).*/\1/p' "$cmakelists")"
if [ -z "$declared" ]; then
  echo "$cmakelists: no mt_subsystem(...) line" >&2
  exit 1
fi

{ grep -rHE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' . || true; } |
  awk '
    function report(why) { printf "%s: wrong-way include %s (%s)\n", file, inc, why; bad = 1 }
    FNR == NR {
      n = split($0, w, /[[:space:]]+/)
      name = ""
      for (i = 1; i <= n; i++) {
        if (w[i] == "") continue
        if (name == "") {
          name = w[i]
          if (name in subsystem) { printf "%s: a second mt_subsystem line for %s\n", cmakelists, name; bad = 1 }
          continue
        }
        uses[name " " w[i]] = 1
        if (!(w[i] in subsystem)) {
          printf "%s: the mt_subsystem line of %s names %s, whose line does not stand above it\n", cmakelists, name, w[i]
          bad = 1
        }
      }
      subsystem[name] = 1
      next
    }
    {
      file = $0; sub(/:.*/, "", file); sub(/^\.\//, "", file)
      inc = substr($0, length(file) + 4)
      sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", inc); sub(/[[:space:]]+$/, "", inc)
      layer = file; sub(/\/.*/, "", layer)
      if (file == "main.cpp") layer = "main"
      if (inc ~ /^<Q[A-Za-z0-9_]*(\/|>)/) {
        if (layer != "qtui" && layer != "main") report("Qt belongs to src/qtui and src/main.cpp")
        next
      }
      if (!match(inc, /^"[a-z_]+\//)) next
      target = substr(inc, 2, RLENGTH - 2)
      if (layer == "platform") { if (target != "platform") report("the platform knows nothing above it") }
      else if (layer == "qtui") { if (target != "platform" && target != "qtui") report("the front end shows the platform'"'"'s forms model only") }
      else if (layer == "core") { if (target != "platform" && target != "core") report("core stands on the platform alone") }
      else if (layer == "main") { }
      else if (!(layer in subsystem)) report("src/" layer " has no mt_subsystem line in CMakeLists.txt")
      else if (target == "qtui") report("screens never include the front end")
      else if (target != "platform" && target != "core" && target != layer && !((layer " " target) in uses))
        report("the mt_subsystem line of " layer " in CMakeLists.txt does not name " target)
    }
    END { exit bad }
  ' cmakelists="$cmakelists" <(printf '%s\n' "$declared") -
echo "layer includes: ok"
