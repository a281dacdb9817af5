#!/usr/bin/env bash
# Builds, bakes and runs every test; then runs the tests of lifetimes and bad input again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
./build.sh tests
ctest --preset release -j "$(nproc)"

[ -f build-sanitizers/build.ninja ] || cmake --preset sanitizers
cmake --build --preset sanitizers --target tests
ctest --preset sanitizers -j "$(nproc)" -R 'Lifetime|Fuzz|Monkey'
