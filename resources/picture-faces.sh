# The drawing both programs' picture scripts share (sourced by make-pictures.sh and
# make-help-pictures.sh), so that the help's imitation wears the launcher's very faces.

# face NAME TOP BOTTOM BORDER: a rounded button face with a vertical gradient, drawn large and
# scaled down so the corners are smooth.
face() {
    local name=$1 top=$2 bottom=$3 border=$4
    convert -size 256x96 "gradient:$top-$bottom" \
        \( -size 256x96 xc:none -fill white -draw 'roundrectangle 0,0 255,95 20,20' \) \
        -alpha set -compose DstIn -composite \
        -fill none -stroke "$border" -strokewidth 4 -draw 'roundrectangle 2,2 253,93 19,19' \
        -resize 64x24 -strip "PNG32:$name"
}
