#!/usr/bin/env bash
# The long run of the screens test: cycle after cycle through the roads that
# open screens over screens, each show checked with the X server under Xvfb and
# openbox (scripts/setup.sh installs both). The test command runs a short form.
# Usage: scripts/soak-screens.sh [cycles]   (default 8: over 600 windows shown)
# SOAK_LOG=1 prints each screen as it is found on the screen.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
cmake --build "$build" --target test_screens_appear
SOAK_CYCLES="${1:-8}" "$build/tests/test_screens_appear"
