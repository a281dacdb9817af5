#!/usr/bin/env bash
# Builds whatever has changed and starts the game. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/build.sh"
exec "$root/build/bin/tallycubes" "$@"
