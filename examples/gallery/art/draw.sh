#!/bin/bash
# Draws the gallery's pictures with ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

convert \( -size 480x220 gradient:'#3B74D9-#FBD9A5' \) \( -size 480x100 gradient:'#8FC9D0-#2B5C8A' \) \
  -append -fill '#FFF4D6' -draw 'circle 320,128 320,162' \
  -fill '#7F8FC0' -draw 'polygon 0,220 0,150 70,96 150,168 215,126 300,196 400,138 480,186 480,220' \
  -fill '#46568A' -draw 'polygon 0,220 0,190 60,160 130,200 190,174 270,220' \
  -draw 'polygon 340,220 430,176 480,198 480,220' \
  -fill '#FFF4D699' -draw 'roundrectangle 284,230 356,233 2,2 roundrectangle 296,244 344,247 2,2' \
  -draw 'roundrectangle 308,258 332,261 2,2' -alpha off -depth 8 -strip PNG24:lake.png

convert -size 104x104 xc:none -fill '#3B74D9B0' -draw 'circle 52,36 52,66' \
  -fill '#E87A6BB0' -draw 'circle 34,66 34,96' -fill '#F2B54BB0' -draw 'circle 70,66 70,96' \
  -depth 8 -strip PNG32:orb.png

# The shaped form's face and mask in one: fuchsia is cut away, so the outline is not smoothed.
convert \( -size 400x300 gradient:'#3B74D9-#1E293B' \
  -fill '#F2B54B' -draw 'circle 200,60 200,104' -fill '#FFF4D6' -draw 'circle 200,60 200,90' \
  -fill '#7F8FC0' -draw 'polygon 0,150 0,118 62,80 128,128 176,92 240,134 322,84 400,126 400,150' \
  -fill '#46568A' -draw 'polygon 0,150 0,138 70,116 150,144 226,118 300,142 360,122 400,140 400,150' \
  -fill '#1E293B' -draw 'rectangle 0,150 400,300' \) \
  \( -size 400x300 xc:black +antialias -fill white \
  -draw 'roundrectangle 0,52 399,299 28,28 circle 200,60 200,119' \) \
  -alpha off -compose CopyOpacity -composite -compose Over -background fuchsia -flatten \
  -alpha off -depth 8 -strip PNG24:badge.png
