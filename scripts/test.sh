#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" -DLADOVIR_BUILD_TESTS=ON
cmake --build "$LADOVIR_BUILD" --parallel
ctest --test-dir "$LADOVIR_BUILD" --output-on-failure --parallel "$(nproc)"
