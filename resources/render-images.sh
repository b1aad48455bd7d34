#!/usr/bin/env bash
# Renders each SVG in this folder to the PNG the program compiles in (or, for
# zlogo.png, ships beside it) at its exact size, then checks every PNG's size:
# the window shows the logos unscaled, so a pixel off shows up on screen.
#
# The PNGs are stored as 256-colour palettes: the window decodes all three
# pictures before it can first paint, and a full-colour RGBA PNG of the unit
# took about 4 ms of that where its palette form takes under 0.5 ms. The
# difference does not show (PSNR 49 to 58 dB against the full-colour render).
#
# Needs rsvg-convert and pngquant (Debian packages librsvg2-bin, pngquant).
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"

# name width height
images=(
    "DeredavaRozuzorado 358 77"
    "image001 242 630"
    "Markonlysilver 358 135"
    "zlogo 64 64"
)

for tool in rsvg-convert:librsvg2-bin pngquant:pngquant; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        echo "render-images.sh: ${tool%%:*} not found (apt-get install ${tool#*:})" >&2
        exit 1
    fi
done

# Width and height from the IHDR chunk: big-endian 32-bit words at bytes 16 and 20.
png_size() {
    local -a b
    read -r -a b < <(od -An -v -tu1 -j16 -N8 "$1")
    if [ "${#b[@]}" -ne 8 ]; then
        echo "?x?"
        return
    fi
    echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}

status=0
for entry in "${images[@]}"; do
    read -r name width height <<<"$entry"
    rsvg-convert --width "$width" --height "$height" --format png \
        --output "$name.png" "$name.svg"
    pngquant --speed 1 --force --ext .png "$name.png"
    got=$(png_size "$name.png")
    if [ "$got" != "${width}x${height}" ]; then
        echo "$name.png is $got, expected ${width}x${height}" >&2
        status=1
    else
        echo "$name.png ${got} ($(wc -c <"$name.png") bytes)"
    fi
done
exit "$status"
