#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" -DLADOVIR_BUILD_TESTS=OFF
cmake --build "$LADOVIR_BUILD" --parallel --target ladovir
exec "$LADOVIR_BUILD/src/ladovir"
