#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the game's pictures with ImageMagick, and renders the icon drawn in icon.svg with
# rsvg-convert (Debian's librsvg2-bin). Run it from anywhere after changing a drawing; the PNG
# files it writes are kept in the repository next to it, so that building needs neither tool.
set -eu
cd "$(dirname "$0")"

# No time stamps in the files, so that drawing again changes nothing unless a drawing changed.
# Pictures with transparent parts are saved with their alpha channel, the others in 24 bits.
save() {
    convert "$@" -strip -define png:exclude-chunks=date,time "${format:-png32}:$out"
}

wood='#6b3a1a'
woodLight='#8a5428'
rope='#c8b040'

# The program's icon is drawn in icon.svg; the desktop's icon theme also wants it rendered at
# the usual sizes, and the game wears the 64-pixel one.
mkdir -p icons
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" icon.svg | out="icons/${size}x$size.png" save png:-
done

# The splash logo: a gallows on a hill at dusk; the pale strip at the bottom carries the title.
out=logo.png save -size 249x233 gradient:'#3f6fc4-#f3c98b' \
    -fill '#fff2b0' -stroke none -draw 'circle 196,150 196,132' \
    -fill '#3d6b2a' -draw 'ellipse 40,196 120,46 180,360' -draw 'ellipse 220,200 110,52 180,360' \
    -fill '#5e9a34' -draw 'ellipse 124,206 150,40 180,360' \
    -fill "$woodLight" -stroke '#3a1e0c' -strokewidth 1 -draw 'rectangle 34,176 186,186' \
    -draw 'rectangle 44,186 50,205' -draw 'rectangle 170,186 176,205' \
    -fill "$wood" -draw 'rectangle 60,26 71,176' -draw 'rectangle 52,20 168,31' \
    -stroke "$wood" -strokewidth 7 -draw 'line 68,68 104,31' \
    -stroke "$rope" -strokewidth 3 -draw 'line 148,31 148,80' \
    -fill none -draw 'ellipse 148,91 9,12 0,360' \
    -stroke none -fill "$rope" -draw 'rectangle 143,77 153,83' \
    -fill '#f0ead6' -stroke '#b9ad8a' -strokewidth 1 -draw 'rectangle -1,205 249,233'

# An open arc as a chain of short lines (ImageMagick 6 strokes open paths as closed ones):
# centre, radii, first and last angle in degrees, clockwise from three o'clock.
arc() {
    awk -v cx="$1" -v cy="$2" -v rx="$3" -v ry="$4" -v from="$5" -v to="$6" 'BEGIN {
        steps = 12
        for (i = 0; i <= steps; i++) {
            a = (from + (to - from) * i / steps) * atan2(0, -1) / 180
            x = cx + rx * cos(a); y = cy + ry * sin(a)
            if (i > 0) printf "line %.2f,%.2f %.2f,%.2f ", px, py, x, y
            px = x; py = y
        }
    }'
}

# "Otra Palabra": two curved arrows that chase each other round.
out=otra_palabra.png save -size 45x37 xc:none \
    -fill none -stroke '#1b54e3' -strokewidth 4 \
    -draw "stroke-linecap round $(arc 22 18 14 12 190 325) $(arc 22 18 14 12 10 145)" \
    -stroke none -fill '#1b54e3' \
    -draw 'polygon 28,9 42,9 35,19' \
    -draw 'polygon 2,27 16,27 9,17'

# The speaker button: a loudspeaker with green waves; crossed out in red while the sounds are off.
speaker() {
    save -size 20x16 xc:none \
        -fill '#404040' -stroke none -draw 'rectangle 1,5 4,10' -draw 'polygon 4,5 9,1 9,14 4,10' \
        -fill none -stroke '#2f9e1e' -strokewidth 1.5 \
        -draw "$(arc 10 7.5 3 3 -55 55) $(arc 10 7.5 6 6 -55 55)" \
        "$@"
}
out=speaker_on.png speaker
out=speaker_off.png speaker -stroke '#e01010' -strokewidth 2 -draw 'line 1,15 19,1'

# The swap button of the names dialog: two players change places, one arrow up, one down.
out=swap.png save -size 27x27 xc:none \
    -fill none -stroke '#1b54e3' -strokewidth 3 -draw 'line 8,9 8,24' -draw 'line 19,3 19,18' \
    -stroke none -fill '#1b54e3' -draw 'polygon 2,10 14,10 8,2' -draw 'polygon 13,17 25,17 19,25'

# The designer's go and refresh pictures: drawings on white inside a grey one-pixel edge.
button33() {
    format=png24 save -size 33x33 xc:white -fill none -stroke '#646464' -strokewidth 1 -draw 'rectangle 0,0 32,32' "$@"
}
out=go.png button33 -fill black -stroke none -draw 'polygon 11,8 25,16 11,24'
out=refresh.png button33 -fill none -stroke black -strokewidth 3 -draw "$(arc 16 16 9 9 20 300)" \
    -fill black -stroke none -draw 'polygon 22,4 25,11 17,12'
