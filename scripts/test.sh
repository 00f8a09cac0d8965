#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then builds the tests
# once more with AddressSanitizer and UndefinedBehaviorSanitizer and runs them
# there. Any fault either finds fails the command.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build"
cd "$here/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300

# Debug, so that a warning stops the build too; line tables are enough for the
# sanitizers' stacks and build faster. The timing programs are left out, and
# so are the layer check and its cases, which run no program code.
asan="$here/build-asan"
cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DMORVANTIDE_SANITIZE=ON -DMORVANTIDE_BENCH=OFF >/dev/null
cmake --build "$asan" -j "$(nproc)"
cd "$asan"
ASAN_OPTIONS=detect_leaks=1:strict_init_order=1 \
  LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300 -E '^Layer(Includes|CheckCases)$'
