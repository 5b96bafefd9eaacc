#!/bin/sh
# Writes into FOLDER a picture of 300 by 200 pixels in every kind that the launcher shows, each made by a real encoder,
# for the tests of the native and the page's checks alike:
#   png.png  jpeg.jpg  progressive.jpg  padded.jpg (stray bytes before its first marker)  gif.gif
#   lossy.webp  lossless.webp  moving.webp (two frames)
# and the plain pictures they are made from, plain.ppm and grey.ppm.
# Usage: encode-pictures.sh FOLDER
set -eu
cd "$1"
pamgradient rgb:00/00/40 rgb:ff/00/40 rgb:00/ff/40 rgb:ff/ff/40 300 200 | pamtopnm >plain.ppm
ppmmake rgb:80/80/80 300 200 >grey.ppm
pnmtopng plain.ppm >png.png 2>/dev/null
pnmtojpeg plain.ppm >jpeg.jpg 2>/dev/null
pnmtojpeg --progressive plain.ppm >progressive.jpg 2>/dev/null
{ head -c 2 jpeg.jpg; printf '\000\000'; tail -c +3 jpeg.jpg; } >padded.jpg
ppmquant 256 plain.ppm 2>/dev/null | ppmtogif >gif.gif 2>/dev/null
cwebp -quiet plain.ppm -o lossy.webp
cwebp -quiet -lossless plain.ppm -o lossless.webp
img2webp -q 10 plain.ppm grey.ppm -o moving.webp >/dev/null 2>&1
