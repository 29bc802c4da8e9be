#!/usr/bin/env bash
# Configures and builds the program the way CMake projects are built when
# nothing is named: CMake's default generator (Unix Makefiles) and default
# options, in build-default/. A build step that works under Ninja only fails
# here. test.sh runs it after its packages are in place; only the program is
# built, so it costs a fraction of the test build.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LADOVIR_DEFAULT_BUILD:-$source_dir/build-default}"
env -u CMAKE_GENERATOR cmake -S "$source_dir" -B "$build" >/dev/null
cmake --build "$build" --target ladovir --parallel "${LADOVIR_JOBS:-$(nproc)}"
echo "default-generator-build: the program builds with CMake's default generator in $build"
