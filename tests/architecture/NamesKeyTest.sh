#!/usr/bin/env bash
# The key to the names in ARCHITECTURE.md is what the count prints: the table
# of the most named controls, row for row, so that it cannot drift from the
# code.
#
#   bash tests/architecture/NamesKeyTest.sh <name-uses.py> <ARCHITECTURE.md> <source folder>
set -uo pipefail

script="$1"
map="$2"
source="$3"
# The table runs from its header row to the first line that is no row.
table=$(awk '/^\| control \| uses \| what the user sees \|$/ { on = 1 }
  on && !/^\|/ { exit }
  on { print }' "$map")
if [ -z "$table" ]; then
  echo "FAIL: no table of the controls' uses in $map"
  exit 1
fi
status=0
counted=$(python3 -B "$script" "$source") || status=$?
if ((status != 0)) || [ -z "$counted" ]; then
  echo "FAIL: $script ended with status $status and printed no table"
  exit 1
fi
if ! diff <(printf '%s\n' "$table") <(printf '%s\n' "$counted") >/dev/null; then
  echo "FAIL: the key to the names differs from the count (< ARCHITECTURE.md, > $script):"
  diff <(printf '%s\n' "$table") <(printf '%s\n' "$counted")
  echo "Paste the count's rows into the table (python3 scripts/name-uses.py)."
  exit 1
fi
echo "the key to the names holds the $(($(printf '%s\n' "$table" | wc -l) - 2)) rows the count prints"
