#!/usr/bin/env bash
# Draws OrbiloHelp's pictures with ImageMagick, in the launcher's style: the imitation's button
# faces it does not share with the launcher (ImageBut), the Go Back and Continue faces
# (ImageBack, ImageForward) and the default user picture. The PNGs are kept in the repository;
# run this after changing a design. PreferencesBox.png is not drawn here: it is the launcher's
# own Preferences box, grabbed from the real form by `build/tests-bin/orbilo_grab_preferences
# resources/help/PreferencesBox.png` after a build.
set -euo pipefail
cd "$(dirname "$0")/help"
font=DejaVu-Sans-Bold

source ../picture-faces.sh

# ImageBut0 to ImageBut4 are the launcher's own faces (BButton0 to 3 and 5: spare normal,
# pressed, disabled, latched, normal); help-pictures.qrc takes them from ../pictures.
face ImageBut5.png '#9cc3ef' '#5d8fd0' '#3f6fae'  # spare highlighted face
face ImageBut7.png '#8fcf8f' '#3f9a4a' '#2b6b33'  # spare green face

# The Add URL button's normal face: a small globe.
convert -size 88x88 xc:none \
    -fill '#78aaeb' -stroke '#143c8c' -strokewidth 6 -draw 'circle 44,44 44,10' \
    -fill none -strokewidth 5 -draw 'ellipse 44,44 14,34 0,360' -draw 'line 10,44 78,44' \
    -resize 18x18 -strip PNG32:ImageBut6.png

# arrow NAME DIRECTION TOP BOTTOM BORDER: a round face with an arrow for Go Back / Continue.
arrow() {
    local name=$1 points=$2 top=$3 bottom=$4 border=$5 fill=$6
    convert -size 128x128 "gradient:$top-$bottom" \
        \( -size 128x128 xc:none -fill white -draw 'circle 64,64 64,4' \) \
        -alpha set -compose DstIn -composite \
        -fill none -stroke "$border" -strokewidth 6 -draw 'circle 64,64 64,7' \
        -stroke none -fill "$fill" -draw "polygon $points" \
        -resize 32x32 -strip "PNG32:$name"
}
back='34,64 74,32 74,50 98,50 98,78 74,78 74,96'
forward='94,64 54,32 54,50 30,50 30,78 54,78 54,96'
arrow ImageBack0.png "$back" '#7aa6de' '#3f6fae' '#2b5286' '#ffffff'
arrow ImageBack1.png "$back" '#24497a' '#3a6cad' '#1a365c' '#dfe8f5'
arrow ImageBack2.png "$back" '#c3ccd6' '#aeb8c4' '#98a3b0' '#e8ecf0'
arrow ImageForward0.png "$forward" '#7aa6de' '#3f6fae' '#2b5286' '#ffffff'
arrow ImageForward1.png "$forward" '#24497a' '#3a6cad' '#1a365c' '#dfe8f5'
arrow ImageForward2.png "$forward" '#c3ccd6' '#aeb8c4' '#98a3b0' '#e8ecf0'

# The imitated Help box shows the launcher's two Help pictures: help-pictures.qrc takes them
# from ../pictures.

# The user picture until the user chooses one: a friendly face on the strip's blue.
convert -size 160x120 'gradient:#e8f0fa-#c4d6ee' \
    -fill '#f6c85f' -stroke '#8f5a0c' -strokewidth 3 -draw 'circle 80,56 80,18' \
    -fill '#1f3a5f' -stroke none -draw 'circle 66,48 66,43' -draw 'circle 94,48 94,43' \
    -fill none -stroke '#1f3a5f' -strokewidth 4 -draw 'arc 60,52 100,78 20,160' \
    -stroke none -fill '#1f3a5f' -font "$font" -pointsize 13 -gravity south -annotate +0+4 'Glad to help' \
    -strip PNG24:UserDefault.png
