#!/usr/bin/env bash
# The layer check on a small tree: each case plants one file (or one CMake
# line) and expects the check to pass, or to fail with a line naming the fault.
# Usage: check_layers_cases.sh path/to/check_layers.sh
set -uo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

base() {
  rm -rf "$work/t"
  mkdir -p "$work/t/src"/{platform/db,core,journal,bank,remit,qtui}
  printf 'mt_subsystem(journal)\nmt_subsystem(bank  journal)  # pays through the journal\nmt_subsystem(remit journal)\n' \
    >"$work/t/CMakeLists.txt"
  echo '#pragma once' | tee "$work/t/src/platform/db/db.h" "$work/t/src/core/core.h" "$work/t/src/journal/journal.h" \
    "$work/t/src/bank/bank.h" "$work/t/src/remit/remit.h" "$work/t/src/qtui/qtui.h" >/dev/null
  printf '#include "qtui/qtui.h"\n#include <QApplication>\n#include "bank/bank.h"\n' >"$work/t/src/main.cpp"
}

passed=0
failed=0
# expect: "ok", or a text the check's output must hold.
run() {
  local name="$1" file="$2" text="$3" expect="$4" out rc
  base
  if [ "$file" = CMakeLists.txt ]; then
    printf '%s\n' "$text" >>"$work/t/CMakeLists.txt"
  else
    mkdir -p "$(dirname "$work/t/src/$file")"
    printf '%s\n' "$text" >"$work/t/src/$file"
  fi
  out="$(bash "$check" "$work/t/src" 2>&1)"
  rc=$?
  if [ "$expect" = ok ] && [ "$rc" -eq 0 ]; then
    passed=$((passed + 1))
  elif [ "$expect" != ok ] && [ "$rc" -ne 0 ] && grep -qF -- "$expect" <<<"$out"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED %s: expected %s, got exit %d:\n%s\n' "$name" "$expect" "$rc" "$out"
  fi
}

run "the tree as laid" bank/b.cpp '#include "bank/bank.h"' ok
run "a declared call" bank/b.cpp '#include "journal/journal.h"
#include "core/core.h"
#include "platform/db/db.h"' ok
run "an include spaced out" bank/b.cpp '  #  include   "journal/journal.h"' ok
run "an undeclared call" remit/r.cpp '#include "bank/bank.h"' \
  'remit/r.cpp: wrong-way include "bank/bank.h" (the mt_subsystem line of remit in CMakeLists.txt does not name bank)'
run "a call up the arrows" journal/j.cpp '#include "bank/bank.h"' \
  'journal/j.cpp: wrong-way include "bank/bank.h" (the mt_subsystem line of journal'
run "a dependency in a comment only" CMakeLists.txt '# mt_subsystem(remit bank)' ok
run "core above the platform" core/c.cpp '#include "journal/journal.h"' 'core/c.cpp: wrong-way include "journal/journal.h" (core stands'
run "the platform above itself" platform/db/d.cpp '#include "core/core.h"' 'platform/db/d.cpp: wrong-way include "core/core.h" (the platform'
run "the front end in a screen" bank/b.cpp '#include "qtui/qtui.h"' 'bank/b.cpp: wrong-way include "qtui/qtui.h" (screens never'
run "the front end over core" qtui/q.cpp '#include "core/core.h"' 'qtui/q.cpp: wrong-way include "core/core.h" (the front end'
run "Qt in a subsystem" bank/b.h '#include <QString>' 'bank/b.h: wrong-way include <QString> (Qt belongs'
run "Qt in the platform" platform/db/d.cpp '#include <QtCore/QObject>' 'platform/db/d.cpp: wrong-way include <QtCore/QObject>'
run "a standard header" bank/b.cpp '#include <string>' ok
run "a folder CMake does not know" audit/a.cpp '#include "core/core.h"' 'audit/a.cpp: wrong-way include "core/core.h" (src/audit has no mt_subsystem line'
run "a loop between subsystems" CMakeLists.txt 'mt_subsystem(journal bank)' 'a second mt_subsystem line for journal'
run "a subsystem named above its line" CMakeLists.txt 'mt_subsystem(audit reports)
mt_subsystem(reports)' 'the mt_subsystem line of audit names reports, whose line does not stand above it'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
