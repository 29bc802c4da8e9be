#!/usr/bin/env bash
# The layer check refuses what it must and nothing else: run on the fixture
# tree tests/data/layers/bad, it fails and names exactly the includes listed
# in tests/data/layers/expected.txt (system classes in subsystem folders,
# with or without their module folder, POSIX headers, std::filesystem, the
# Network module, a real service of platform/qt), and not the allowed ones
# beside them (platform interfaces, storage and platform folders, a
# commented-out include). A folder with no subsystem in it is an error, never
# a pass.
#
#   bash tests/layers/CheckLayersTest.sh <check-layers.sh> <tests/data/layers>
set -uo pipefail

check="$1"
data="$2"
failed=0

status=0
output=$(bash "$check" "$data/bad" 2>/dev/null) || status=$?
if ((status != 1)); then
  echo "FAIL: the check on the bad tree ended with status $status, expected 1"
  failed=1
fi
reported=$(printf '%s\n' "$output" | sed -n "s#^$data/bad/\([^:]*:[0-9]*\):.*#\1#p" | sort)
if ! diff <(sort "$data/expected.txt") <(printf '%s\n' "$reported") >/dev/null; then
  echo "FAIL: the check named other includes than expected (< expected, > reported):"
  diff <(sort "$data/expected.txt") <(printf '%s\n' "$reported")
  failed=1
fi

status=0
bash "$check" "$data/no-such-folder" >/dev/null 2>&1 || status=$?
if ((status != 2)); then
  echo "FAIL: the check on a missing folder ended with status $status, expected 2"
  failed=1
fi

((failed == 0)) && echo "the layer check refuses exactly the bad includes"
exit "$failed"
