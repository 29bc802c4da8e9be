#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of its own and runs every test there. test.sh runs it after the
# plain build; it runs on its own too.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LADOVIR_BUILD="${LADOVIR_ASAN_BUILD:-$source_dir/build-asan}"
source "$source_dir/scripts/setup.sh" -DLADOVIR_BUILD_TESTS=ON -DLADOVIR_SANITIZE=ON
cmake --build "$LADOVIR_BUILD" --parallel
# A finding fails the test that made it; undefined behaviour shows its stack
# too. The suppressions name what is left at exit on purpose.
export UBSAN_OPTIONS="print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$source_dir/tests/support/lsan.supp"
ctest --test-dir "$LADOVIR_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 180
