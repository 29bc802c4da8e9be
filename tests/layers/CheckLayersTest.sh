#!/usr/bin/env bash
# The layer check refuses what it must and nothing else.
#
#   bash tests/layers/CheckLayersTest.sh <check-layers.sh> <case folder>
#     runs the check on the fixture tree of the case: it must fail and name
#     exactly the lines listed in the case's expected.txt (file:line), and
#     not the allowed includes and calls beside them.
#   bash tests/layers/CheckLayersTest.sh <check-layers.sh> --errors <case folder>
#     a missing source folder and a map without its block of directions are
#     errors (status 2), never a pass.
set -uo pipefail

check="$1"
failed=0

if [ "$2" = "--errors" ]; then
  tree="$3"
  for run in "missing folder:$tree/no-such-folder:" "map without directions:$tree:/dev/null"; do
    IFS=: read -r what folder map <<<"$run"
    status=0
    bash "$check" "$folder" ${map:+"$map"} >/dev/null 2>&1 || status=$?
    if ((status != 2)); then
      echo "FAIL: the check on a $what ended with status $status, expected 2"
      failed=1
    fi
  done
  ((failed == 0)) && echo "the layer check calls a missing folder or map an error"
  exit "$failed"
fi

tree="${2%/}"
status=0
output=$(bash "$check" "$tree" 2>/dev/null) || status=$?
if ((status != 1)); then
  echo "FAIL: the check on $tree ended with status $status, expected 1"
  failed=1
fi
reported=$(printf '%s\n' "$output" | sed -n "s#^$tree/\([^:]*:[0-9]*\):.*#\1#p" | sort)
if ! diff <(sort "$tree/expected.txt") <(printf '%s\n' "$reported") >/dev/null; then
  echo "FAIL: the check named other lines than expected (< expected, > reported):"
  diff <(sort "$tree/expected.txt") <(printf '%s\n' "$reported")
  printf '%s\n' "$output"
  failed=1
fi

((failed == 0)) && echo "the layer check refuses exactly the bad lines of $tree"
exit "$failed"
