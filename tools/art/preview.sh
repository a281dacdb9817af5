#!/usr/bin/env bash
# Runs one picture generator and lays its pictures out on a contact sheet, without building the game.
# usage: tools/art/preview.sh content/.../name.gen.py OUT_DIR     (needs librsvg2-bin and imagemagick)
set -euo pipefail
kit=$(dirname "$(realpath "$0")")
generator=$(realpath "$1")
mkdir -p "$2"
cd "$2"
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=$kit python3 "$generator"
mapfile -t pictures < <(find . -name '*.svg' | sort)
for picture in "${pictures[@]}"; do rsvg-convert "$picture" -o "${picture%.svg}.png"; done
montage -font DejaVu-Sans -background '#8fa3b8' -label '%t' "${pictures[@]/%.svg/.png}" -geometry '200x150>+6+6' -tile 8x sheet.png
echo "$PWD/sheet.png"
