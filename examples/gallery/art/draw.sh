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

blue="'#4F8BF0'" teal="'#3FB0A3'" amber="'#F2B54B'" coral="'#E87A6B'" steel="'#8496B0'"
line='fill none stroke-linecap round stroke-linejoin round'

# Saves the picture that the other arguments make, drawn at four times its size for smooth edges.
reduce() {
  convert -background none "${@:2}" -filter Box -resize 25% -depth 8 -strip "PNG32:$1.png"
}

# The icons, on a grid of 32 by 32, in colours that stand out from both white and dark slate.
declare -A icons=(
  [effects]="fill $amber path 'M13,6 Q15,16 25,18 Q15,20 13,30 Q11,20 1,18 Q11,16 13,6 Z'
    fill $coral path 'M24,1 Q25,7 31,8 Q25,9 24,15 Q23,9 17,8 Q23,7 24,1 Z'
    fill $blue circle 26,26 26,28.5"
  [live]="fill $coral circle 16,16 16,30 fill white polygon 12.5,9.5 23,16 12.5,22.5"
  [buttons]="fill $blue roundrectangle 1,5 31,21 5,5 fill white roundrectangle 6,11.5 15,14.5 1.5,1.5
    fill $amber polygon 18,12 29,23 24.5,23.5 27,29 24,30.5 21.5,25 18,28"
  [images]="fill $blue roundrectangle 2,4 30,28 4,4 fill $amber circle 22,11 22,14
    fill white polygon 5,24 12,13 17,20 20,17 27,24"
  [containers]="fill $amber roundrectangle 15,4 26,14 2.5,2.5
    fill $teal roundrectangle 2,4 13,14 2.5,2.5 roundrectangle 2,9 30,28 3,3
    fill white roundrectangle 7,14 25,17 1.5,1.5 roundrectangle 7,20 19,23 1.5,1.5"
  [bitmaps]="fill $blue roundrectangle 3,3 15,15 3,3 fill $teal roundrectangle 17,3 29,15 3,3
    fill $coral roundrectangle 3,17 15,29 3,3 fill $amber roundrectangle 17,17 29,29 3,3"
  [system]="fill $steel roundrectangle 2,6 30,9 1.5,1.5 roundrectangle 2,15 30,18 1.5,1.5
    roundrectangle 2,24 30,27 1.5,1.5 fill $blue circle 10,7.5 10,11.5
    fill $amber circle 22,16.5 22,20.5 fill $teal circle 13,25.5 13,29.5"
  [drawn]="fill $amber polygon 5,21 19,7 25,13 11,27 fill $steel polygon 4.4,22.5 9.5,27.6 2,30
    fill $coral path 'M20.2,5.8 L23,3 Q24.5,1.5 26,3 L29,6 Q30.5,7.5 29,9 L26.2,11.8 Z'"
  [layout]="fill $blue roundrectangle 2,3 30,10 2,2 fill $amber roundrectangle 2,12 10,29 2,2
    fill $teal roundrectangle 12,12 30,29 2,2"
  [previous]="$line stroke $blue stroke-width 3.5 path 'M19,8 L11,16 L19,24'"
  [next]="$line stroke $blue stroke-width 3.5 path 'M13,8 L21,16 L13,24'"
  [star]="$line fill $amber stroke $amber stroke-width 2
    polygon 16,3.5 20,12 29,13.2 22.4,19.5 24,28.5 16,24.2 8,28.5 9.6,19.5 3,13.2 12,12"
  [checked]="fill $teal roundrectangle 4,4 28,28 6,6
    $line stroke white stroke-width 3 path 'M10,16.5 L14.5,21 L22,12'"
  [unchecked]="fill $steel roundrectangle 4,4 28,28 6,6 fill white roundrectangle 6,6 26,26 4,4"
)

# icon NAME SIZE FILE [OPTION...]
icon() {
  local side=$(($2 * 4))
  reduce "$3" -size ${side}x$side xc:none \
    -draw "translate -0.5,-0.5 scale $((side / 32)),$((side / 32)) ${icons[$1]}" "${@:4}"
}

mkdir -p icons faces
for name in "${!icons[@]}"; do icon "$name" 32 "icons/$name"; done
# Without a margin, so that they stand close to their reflections.
for name in images bitmaps layout; do
  icon $name 160 "icons/${name}_large" -trim +repage -bordercolor none -border 0x8
done

# face NAME SIZE SHAPE TOP-BOTTOM [DRAWING]: a shape filled with a gradient, over a soft shadow.
face() {
  reduce "faces/$1" \( -size "$2" xc:none -fill '#0F172A50' -draw "translate 0,6 $3" -blur 0x6 \) \
    \( -size "$2" "gradient:$4" \( -size "$2" xc:black -fill white -draw "$3" \) \
    -alpha off -compose CopyOpacity -composite \) -compose Over -composite -draw "${5:-fill none}"
}

# faces NAME SIZE SHAPE NORMAL HOT PRESSED [DRAWING]
faces() {
  face "$1_normal" "$2" "$3" "$4" "${7:-}"
  face "$1_hot" "$2" "$3" "$5" "${7:-}"
  face "$1_pressed" "$2" "$3" "$6" "${7:-}"
}

faces wide 704x208 'roundrectangle 16,24 687,187 40,40' \
  '#4F8BF0-#3468C8' '#45C2B3-#2A9387' '#1F7268-#2A9387'
faces round 208x208 'circle 103.5,105.5 103.5,187' \
  '#FFFFFF-#EEF2F7' '#FFF4D6-#FBD9A5' '#F2B54B-#FBD9A5'
faces play 352x352 'circle 175.5,171.5 175.5,327' \
  '#F09484-#DC6252' '#FFD983-#F0A52E' '#C9821A-#F0A52E' \
  "$line fill white stroke white stroke-width 16 polygon 140,112 244,172 140,232"

# The splash: the lake at dusk on a card whose wide shadow fades into whatever lies behind it.
card='roundrectangle 192,160 2271,1359 72,72'
reduce splash \( -size 616x412 xc:none -fill '#00000090' \
  -draw 'roundrectangle 48,52 567,351 18,18' -blur 0x18 -scale 400% \) \
  \( -size 2464x960 gradient:'#3B74D9-#FBD9A5' -background '#1E293B' -extent 2464x1648 \
  -fill '#FFF4D6' -draw 'circle 1640,600 1640,770' \
  -fill '#7F8FC0' -draw 'polygon 0,960 0,760 520,500 900,780 1180,620 1560,860 2000,640 2464,860 2464,960' \
  -fill '#46568A' -draw 'polygon 0,960 0,900 440,740 840,900 1120,800 1560,950 2120,800 2464,920 2464,960' \
  -fill '#1E293B' -draw 'rectangle 0,950 2464,1648' \
  -font Liberation-Sans-Bold -pointsize 168 -fill white -annotate +320+1170 Lumora \
  -font Liberation-Sans -pointsize 60 -fill '#94A3B8' -annotate +328+1270 'Component gallery' \
  \( -size 2464x1648 xc:black -fill white -draw "$card" \) \
  -alpha off -compose CopyOpacity -composite \) -compose Over -composite

# A tile whose dot shows which way it has been stretched.
reduce pattern -size 248x240 xc:'#DCE7FA' -fill '#A9C4F5' -draw 'circle 123.5,119.5 123.5,195' \
  -fill white -draw 'circle 123.5,119.5 123.5,150'

ticket='M112,64 H831 Q879,64 879,112 V760 A44,44 0 0 0 879,848 V1063 Q879,1111 831,1111 H112
  Q64,1111 64,1063 V848 A44,44 0 0 0 64,760 V112 Q64,64 112,64 Z'
perforation="fill none stroke '#FFFFFF90' stroke-width 6 stroke-dasharray 20 16 line 140,804 804,804"
face ticket_standard 944x1184 "path '$ticket'" '#4F8BF0-#2B4FA0' "$perforation"
face ticket_first 944x1184 "path '$ticket'" '#E0902A-#C9503F' "$perforation"
