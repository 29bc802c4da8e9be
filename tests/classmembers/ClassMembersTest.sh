#!/usr/bin/env bash
# The member count counts every member of a class once, by its access.
#
#   bash tests/classmembers/ClassMembersTest.sh <class-members.py> <case folder>
#     counts the class Counted of the case's Counted.h, whose members are
#     declared in every way the count meets (several names in one
#     declaration, over several lines, nested types, a table of names
#     expanded by macros), and compares the count and the list of members
#     with the case's expected.txt.
set -uo pipefail

script="$1"
case="${2%/}"
output=$(python3 -B "$script" "$case/Counted.h" Counted --list 2>&1)
if ! diff "$case/expected.txt" <(printf '%s\n' "$output") >/dev/null; then
  echo "FAIL: the count differs from the expected one (< expected, > counted):"
  diff "$case/expected.txt" <(printf '%s\n' "$output")
  exit 1
fi
echo "the member count counts every member of $case/Counted.h once"
