#!/usr/bin/env bash
# A table of test cases lists each case as its row: fails when a test
# executable lists a parameter as the bytes of its object (a table whose row
# type has no PrintTo) or a case by its number alone (a table that gives its
# rows no names), since a failing case would then not say which row it is.
#
#   bash scripts/check-case-names.sh <test executable>
#
# Exit status: 0 every case readable, 1 a case listed as bytes, 2 the
# executable could not list its cases.
set -uo pipefail

listing=$("$1" --gtest_list_tests 2>/dev/null) || {
  echo "check-case-names: '$1' could not list its cases" >&2
  exit 2
}
unreadable=$(printf '%s\n' "$listing" | grep -E 'GetParam\(\) = [0-9]+-byte object')
if [ -n "$unreadable" ]; then
  echo "Cases listed as bytes (give the row type a PrintTo):" >&2
  printf '%s\n' "$unreadable"
  exit 1
fi
numbered=$(printf '%s\n' "$listing" | grep -E '^  [^ ]+/[0-9]+( |$)')
if [ -n "$numbered" ]; then
  echo "Cases listed by their number (give the table a name for each row):" >&2
  printf '%s\n' "$numbered"
  exit 1
fi
echo "check-case-names: every case of $(basename "$1") names its row"
