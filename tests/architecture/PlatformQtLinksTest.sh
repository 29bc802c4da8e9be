#!/usr/bin/env bash
# The map's list of what links the Qt implementations of the platform is the
# build's: every test executable and probe that the CMake files link with
# ladovir_platform_qt is named in the map's paragraph of platform/qt, so
# that the promise "linked only into ..." cannot leave one out.
#
#   bash tests/architecture/PlatformQtLinksTest.sh <ARCHITECTURE.md> <tests/CMakeLists.txt>
set -uo pipefail

map="$1"
cmake="$2"
# The paragraph runs from the platform/qt row of the layers to the next row.
paragraph=$(awk '/^  platform\/qt\/ / { on = 1 }
  on && /^  [a-z]+\/ / && !/^  platform\/qt\// { exit }
  on { print }' "$map")
if [ -z "$paragraph" ]; then
  echo "FAIL: no paragraph of platform/qt in the layers of $map"
  exit 1
fi
# A test folder linked with it is its <folder>_tests executable; any other
# target linked with it is named as it is.
linked=$(awk '{ line = line $0 " " }
  /\)/ { print line; line = "" }' "$cmake" | grep 'ladovir_platform_qt' |
  sed -n -e 's/.*ladovir_test_folder(\([a-z]*\) .*/\1_tests/p' \
    -e 's/.*target_link_libraries(\([A-Za-z_]*\) .*/\1/p' | sort -u)
if [ -z "$linked" ]; then
  echo "FAIL: no target of $cmake links ladovir_platform_qt"
  exit 1
fi
failed=0
for target in $linked; do
  if ! grep -qw -- "$target" <<<"$paragraph"; then
    echo "FAIL: $target links ladovir_platform_qt, but the map's platform/qt paragraph does not name it"
    failed=1
  fi
done
((failed == 0)) && echo "the map names everything that links platform/qt:" $linked
exit "$failed"
