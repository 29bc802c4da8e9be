#!/usr/bin/env bash
# Builds everything and runs every test twice: in build/ with warnings as
# errors, then in build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer.
# Between the two it builds the program with CMake's default generator.
set -euo pipefail
scripts="$(dirname "${BASH_SOURCE[0]}")"

source "$scripts/setup.sh" -DLADOVIR_BUILD_TESTS=ON -DLADOVIR_WERROR=ON
cmake --build "$LADOVIR_BUILD" --parallel
ctest --test-dir "$LADOVIR_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 180

bash "$scripts/default-generator-build.sh"

bash "$scripts/sanitized-test.sh"
