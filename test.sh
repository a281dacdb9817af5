#!/usr/bin/env bash
# Builds, bakes and runs every test; then runs the tests of lifetimes and bad input again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
./build.sh tests
ctest --preset release -j "$(nproc)"

[ -f build-sanitizers/build.ninja ] || cmake --preset sanitizers
cmake --build --preset sanitizers --target tests
checked='Lifetime|Fuzz|Monkey'
if ! ctest --preset sanitizers -j "$(nproc)" -R "$checked"; then
    # Now and then the leak checker's own tracer crashes at exit, after a test has passed. Such a test runs once more;
    # any other failure fails the run.
    log=build-sanitizers/Testing/Temporary/LastTest.log
    others=$(awk '/ Testing: /{passed=0; tracer=0} /^\[  PASSED  \]/{passed=1}
                  /LeakSanitizer has encountered a fatal error/{tracer=passed}
                  /^Test Failed/{if (!tracer) n++} END{print n+0}' "$log")
    [ "$others" = 0 ] || exit 1
    echo "The leak checker's tracer crashed; running those tests once more"
    ctest --preset sanitizers --rerun-failed --output-on-failure
fi
