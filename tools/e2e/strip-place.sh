#!/usr/bin/env bash
# The strip opens where it was left, the top left corner included, with or without a window
# manager, and F10 keeps that place in the settings file. Under openbox a window that does not
# ask for its place as the user's is centred, and the centre would then be saved.
# Usage: strip-place.sh Orbilo.bin [openbox|bare]
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")
desktop=${2:-bare}

e2e_private_home
e2e_known_user Ann
e2e_start_xvfb 1280x1024
if [[ "$desktop" == openbox ]]; then e2e_start_openbox; fi
folder=$(e2e_program_folder "$exe")
mkdir -p "$folder/Orbilo"

# TOP LEFT in twips (15 a pixel at 96 dpi): the corner, a place inside the screen, the corner's
# neighbours on each axis.
for place in "0 0" "3000 4500" "0 4500" "3000 0"; do
    read -r top left <<<"$place"
    printf '%s\r\n' 0 -1 -1 -1 -1 "$top" "$left" '""' -1 -1 -1 >"$folder/Orbilo/Set.Korrin"
    (cd "$folder" && exec ./Orbilo.bin) &
    pid=$!
    E2E_PIDS+=("$pid")
    strip=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear"
    sleep 0.5
    read -r x y <<<"$(xwininfo -id "$strip" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')"
    [[ "$x,$y" == "$((left / 15)),$((top / 15))" ]] ||
        fail "saved at top $top, left $left, the strip stands at $x,$y ($desktop)"
    xdotool windowfocus --sync "$strip" key F10
    e2e_wait_exit "$pid" 10 || fail "F10 did not end Orbilo"
    saved=$(tr -d '\r' <"$folder/Orbilo/Set.Korrin" | sed -n '6p;7p' | tr '\n' ' ')
    [[ "$saved" == "$top $left " ]] || fail "saved at top $top, left $left, F10 wrote top and left: $saved($desktop)"
done
note "the strip opened where it was left and kept its place ($desktop)"
