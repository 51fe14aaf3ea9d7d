#!/usr/bin/env bash
# OrbiloHelp as a user meets it, beside Orbilo in the portable folder (Orbilo/Help/): the help
# window with the imitated strip; a second start ends at once and the first keeps the keyboard;
# Activate brings the running strip forward (the strip has the keyboard) and starts Orbilo when
# it is not running; the launcher's way to the help (the beacon "OrbiloHelp Korrin") brings the
# running help forward; the launcher's F7 Help box starts the help, and brings it forward when it
# runs. Usage: help.sh Orbilo.bin OrbiloHelp.bin [openbox|bare]
source "$(dirname "$0")/lib.sh"
launcher=$(realpath "$1")
helper=$(realpath "$2")
desktop=${3:-bare}
shots=${ORBILO_SCREENSHOTS:-}

e2e_private_home
e2e_known_user Ann
# Under openbox the smallest screen the help accepts: its window and frame must fit.
if [[ "$desktop" == openbox ]]; then e2e_start_xvfb 800x600; else e2e_start_xvfb 1024x768; fi
if [[ "$desktop" == openbox ]]; then e2e_start_openbox; fi
# A folder name with a space, as users name theirs: every path to and from the help must survive it.
folder=$(e2e_program_folder "$launcher" "my apps")
mkdir -p "$folder/Help"
cp "$helper" "$folder/Help/OrbiloHelp.bin"

focused() { xdotool getwindowfocus 2>/dev/null || true; }
wait_focus() {
    local want=$1 i
    for ((i = 0; i < 40; i++)); do
        [[ "$(focused)" == "$want" ]] && return 0
        sleep 0.1
    done
    return 1
}
# click WINDOW X Y: a click at a point of the window's client area.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.4
}

# Orbilo's first start records it for the user; the help finds it there.
(cd "$folder" && exec ./Orbilo.bin) &
orbilo=$!
E2E_PIDS+=($orbilo)
strip=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear"

(cd "$folder/Help" && exec ./OrbiloHelp.bin) &
help=$!
E2E_PIDS+=($help)
window=$(e2e_wait_window 'Help - Orbilo' 20) || fail "the help window did not appear"
wait_focus "$window" || fail "the help window did not get the keyboard"
[[ -n "$shots" ]] && e2e_screenshot "$shots/help-window-$desktop.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
((X >= 0 && Y >= 0 && X + WIDTH <= ${screen%x*} && Y + HEIGHT <= ${screen#*x})) ||
    fail "the help window ${WIDTH}x${HEIGHT} at ${X},${Y} does not fit the ${screen} screen"
grep -q OrbiloHelp "$XDG_CONFIG_HOME/RavuVod/RavuVod.ini" &&
    fail "the help beside Orbilo recorded its path: $(cat "$XDG_CONFIG_HOME/RavuVod/RavuVod.ini")"

# The imitated strip reacts: "?" opens the imitated Help box (photographed).
click "$window" $((240 + 340 + 5 * 28 + 13)) $((8 + 22 + 12))
[[ -n "$shots" ]] && e2e_screenshot "$shots/help-imitated-help-box-$desktop.png"

# The topics: the imitated Add To List box on the real folders adds nothing anywhere; the
# imitated Open From List box (both photographed).
before=$(cat "$XDG_CONFIG_HOME/RavuVod/RavuVod.ini"; find "$HOME" -type f | sort)
click "$window" $((8 + 60)) $((496 + 13))                                 # Show Topic
click "$window" $((8 + 14)) $((8 + 22 + 4 * 26 + 11))                      # Add To List
click "$window" $((240 + 10 + 2 * 80 + 6)) $((8 + 18 + 10))                # Folder
xdotool type --delay 10 "my folder"
xdotool key Return
sleep 0.3
[[ -n "$shots" ]] && e2e_screenshot "$shots/help-add-to-list-$desktop.png"
[[ "$(cat "$XDG_CONFIG_HOME/RavuVod/RavuVod.ini"; find "$HOME" -type f | sort)" == "$before" ]] ||
    fail "the imitated Add To List box stored something"
click "$window" $((8 + 14)) $((8 + 22 + 6 * 26 + 11))                      # Open From List
[[ -n "$shots" ]] && e2e_screenshot "$shots/help-open-from-list-$desktop.png"
click "$window" $((8 + 60)) $((496 + 13))                                 # Hide Topic

# A second start ends at once; the first keeps the keyboard.
start=$(date +%s%N)
(cd "$folder/Help" && exec ./OrbiloHelp.bin) &
second=$!
e2e_wait_exit "$second" 3 || fail "the second help was still running after 3 s"
[[ "$E2E_STATUS" == 0 ]] || fail "the second help exited with $E2E_STATUS"
note "second help ended after $((($(date +%s%N) - start) / 1000000)) ms"
e2e_running "$help" || fail "the first help ended"
[[ $(xdotool search --onlyvisible --name '^Help - Orbilo$' | wc -l) == 1 ]] || fail "two help windows"
wait_focus "$window" || fail "the first help lost the keyboard"

# Activate with Orbilo running: the strip comes forward with the keyboard.
click "$window" $((144 + 80)) $((496 + 13))
wait_focus "$strip" || fail "Activate did not give the strip the keyboard (focus on $(focused))"
[[ -n "$shots" ]] && e2e_screenshot "$shots/help-activated-strip-$desktop.png"

# The launcher's way to a running help: the beacon under the help's title brings it forward.
xdotool windowfocus --sync "$strip" 2>/dev/null || true
if [[ -n "${ORBILO_BEACON_PROBE:-}" ]]; then
    "$ORBILO_BEACON_PROBE" - "OrbiloHelp Korrin" second || fail "the running help did not answer its title"
    wait_focus "$window" || fail "the help did not come forward for the launcher"
fi

# Orbilo ended: Activate starts it again from the recorded folder.
kill "$orbilo"
e2e_wait_exit "$orbilo" 10 || fail "Orbilo did not end"
xdotool windowfocus --sync "$window" 2>/dev/null || true
click "$window" $((144 + 80)) $((496 + 13))
strip=$(e2e_wait_window Orbilo 20) || fail "Activate did not start Orbilo"
pid=$(xdotool getwindowpid "$strip" 2>/dev/null || true)
[[ -n "$pid" ]] && E2E_PIDS+=($pid)
note "Activate started Orbilo"

# Exit ends the help at once and stores nothing.
before=$(cat "$XDG_CONFIG_HOME/RavuVod/RavuVod.ini")
click "$window" $((696 + 44)) $((496 + 13))
e2e_wait_exit "$help" 5 || fail "Exit did not end the help"
[[ "$(cat "$XDG_CONFIG_HOME/RavuVod/RavuVod.ini")" == "$before" ]] || fail "the help changed the settings at exit"
note "help window, second start, Activate (running and not running) and Exit passed ($desktop)"

# The launcher's F7, then the Help box's Help button: it starts the help found in Orbilo's Help/
# folder, and a second time brings the running help forward rather than starting another.
help_button() {
    xdotool windowfocus --sync "$strip" key F7
    local box x y
    box=$(e2e_wait_window Help 10) || fail "F7 did not open the Help box"
    # The box is placed beside the strip once shown: wait until it stands still.
    local place="" last="" i
    for ((i = 0; i < 40; i++)); do
        sleep 0.15
        place=$(xwininfo -id "$box" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
        [[ "$place" == "$last" ]] && break
        last=$place
    done
    read -r x y <<<"$place"
    # CommandHelpHelp, in twips from the box's top left (15 a pixel at 96 dpi); it closes the box.
    xdotool mousemove --sync $((x + (1560 + 2280 + 600) / 15)) $((y + (240 + 840 + 165) / 15)) click 1
    for ((i = 0; i < 50; i++)); do
        xdotool search --onlyvisible --name '^Help$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the Help box stayed open: the click at $place did not reach its Help button"
}
help_button
window=$(e2e_wait_window 'Help - Orbilo' 20) || fail "the Help button did not start the help"
help=$(xdotool getwindowpid "$window") || fail "the help window names no process"
E2E_PIDS+=($help)
[[ "$(readlink "/proc/$help/exe")" == "$folder/Help/OrbiloHelp.bin" ]] ||
    fail "the Help button started $(readlink "/proc/$help/exe"), not the help in Orbilo's Help folder"
wait_focus "$window" || fail "the help started from the launcher did not get the keyboard (focus on $(focused))"
[[ -n "$shots" ]] && e2e_screenshot "$shots/help-from-launcher-$desktop.png"
help_button
wait_focus "$window" || fail "the second Help press did not bring the help forward (focus on $(focused))"
[[ $(xdotool search --onlyvisible --name '^Help - Orbilo$' | wc -l) == 1 ]] || fail "the second Help press started another help"
[[ $(pgrep -c -u "$(id -u)" -f "$folder/Help/OrbiloHelp.bin") == 1 ]] || fail "two help processes are running"
e2e_running "$help" || fail "the help ended"
note "F7, Help started the help and, pressed again, brought it forward ($desktop)"
