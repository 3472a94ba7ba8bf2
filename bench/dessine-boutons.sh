#!/bin/sh
# Draws the exercises' button pictures (ImageMagick), four times larger then reduced so
# that the edges come out smooth, into app/exercises/images/ (run from anywhere); the PNGs
# are committed. Their rows are stored unfiltered, at the highest compression: drawn
# pictures come out smaller so, and the program decodes them in about half the time.
set -eu
unfiltered='-define png:compression-filter=0 -define png:compression-level=9'
cd "$(dirname "$0")/../app/exercises/images"

round() { # name fill ring shape-colour shape-draw size
  convert -size 320x320 xc:none -fill "$3" -draw "circle 160,160 160,8" \
    -fill "$2" -draw "circle 160,160 160,24" \
    -stroke "$4" -strokewidth 34 -fill none -draw "stroke-linecap round stroke-linejoin round $5" \
    -resize "$6x$6" -depth 8 -strip $unfiltered "$1.png"
}

arrow='path "M 100,160 L 220,160 M 170,105 L 225,160 L 170,215"'
tick='path "M 92,168 L 140,216 L 230,112"'
round go "#1f6fd6" "#0d3f86" white "$arrow" 80
round go_hover "#3d8cf2" "#0d3f86" white "$arrow" 80
round go_pressed "#14509f" "#082a5c" "#dce9ff" "$arrow" 80
round ok "#2a9a3a" "#136020" white "$tick" 80
round ok_hover "#44bb55" "#136020" white "$tick" 80
round ok_pressed "#1d7a2b" "#0b4214" "#e2ffe6" "$tick" 80

# The teacher who told the story: a smiling face with glasses and a bun, on a board.
convert -size 512x512 xc:none \
  -fill "#2f6b3a" -stroke "#6b4a1e" -strokewidth 16 -draw "roundrectangle 16,40 496,470 40,40" \
  -fill "#5a3a1a" -stroke none -draw "circle 256,118 256,60" \
  -fill "#5a3a1a" -draw "ellipse 256,250 150,160 180,360" \
  -fill "#f6c89a" -stroke "#8a5a33" -strokewidth 8 -draw "ellipse 256,270 118,132 0,360" \
  -fill "#5a3a1a" -stroke none -draw "ellipse 256,180 122,56 180,360" \
  -fill white -stroke "#222222" -strokewidth 10 -draw "circle 206,262 206,298" -draw "circle 306,262 306,298" \
  -draw "line 242,262 270,262" \
  -fill "#222222" -stroke none -draw "circle 206,264 206,278" -draw "circle 306,264 306,278" \
  -fill none -stroke "#b3202a" -strokewidth 14 -draw "stroke-linecap round arc 196,300 316,370 20,160" \
  -fill "#f29a9a" -stroke none -draw "circle 170,320 170,338" -draw "circle 342,320 342,338" \
  -fill "#ffffff" -draw "roundrectangle 340,420 430,444 8,8" \
  -resize 128x128 -depth 8 -strip $unfiltered prof.png
