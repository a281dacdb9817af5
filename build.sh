#!/usr/bin/env bash
# Installs missing packages, builds the programs into build/bin and bakes the content.
# Arguments are further targets to build, such as `tests`.
set -euo pipefail
cd "$(dirname "$0")"

missing=()
installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | sed -n 's/^.i //p')
for package in $(sed 's/#.*//' packages.txt); do
    grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ -f build/build.ninja ] || cmake --preset release
cmake --build --preset release --target all "$@"
build/bin/bake --root . --pack build/tallycubes.pack --cache "${TALLYCUBES_BAKE_CACHE:-build/bake-cache}"
