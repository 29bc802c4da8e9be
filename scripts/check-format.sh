#!/usr/bin/env bash
# One style for all the C++ of the project: the style of .clang-format.
# Fails, naming the places, when a source file is not laid out in it (fixture
# trees under tests/data are test input and left as they are). Tables laid
# out by hand stand between "// clang-format off" and "// clang-format on".
#
#   bash scripts/check-format.sh          check
#   bash scripts/check-format.sh --fix    lay every file out in the style
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mapfile -t files < <(find src tests bench fuzz -path tests/data -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
