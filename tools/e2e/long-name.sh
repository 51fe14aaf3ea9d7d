#!/usr/bin/env bash
# A first start on a 1280 x 1024 screen with a 150-letter name: the name is kept whole, and the
# message addressed by it fits the screen and answers Enter.
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")
e2e_private_home
e2e_start_xvfb 1280x1024
folder=$(e2e_program_folder "$exe")
(cd "$folder" && exec ./Orbilo.bin) &
E2E_PIDS+=($!)

prompt=$(e2e_wait_window myMessage 20) || fail "no name prompt at the first start"
name=$(printf 'W%.0s' {1..150})
xdotool windowfocus --sync "$prompt" type --delay 2 -- "$name"
xdotool key Return

# fits WINDOW: the window lies wholly on the 1280 x 1024 screen.
fits() {
    local x y width height
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    ((x >= 0 && y >= 0 && x + width <= 1280 && y + height <= 1024)) ||
        fail "the message (${width}x${height} at $x,$y) does not fit the screen"
    note "the message is ${width}x${height} at $x,$y"
}

message=$(e2e_wait_window "Message For - $name" 20) || fail "no message addressed by the long name"
fits "$message"
if [[ -n "${ORBILO_SCREENSHOTS:-}" ]]; then e2e_screenshot "$ORBILO_SCREENSHOTS/long-name.png"; fi
xdotool windowfocus --sync "$message" key Return
for ((i = 0; i < 50; i++)); do
    [[ -z "$(xdotool search --onlyvisible --name "^Message For - $name\$" 2>/dev/null || true)" ]] && break
    sleep 0.05
done
[[ -z "$(xdotool search --onlyvisible --name "^Message For - $name\$" 2>/dev/null || true)" ]] ||
    fail "Enter did not close the message"
grep -q "NickName=$name\$" "$XDG_CONFIG_HOME/RavuVod/RavuVod.ini" || fail "the name was not saved whole"
note "a 150-letter name was kept whole and its message fitted the screen"
