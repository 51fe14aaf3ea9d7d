#!/usr/bin/env bash
# The strip's windows on a real desktop: under openbox (desktop.sh EXE openbox) or with no window
# manager at all (desktop.sh EXE bare).
#  - A drag by the strip's surface ends at the release: later pointer moves leave it in place.
#  - Every box, opened above a strip at the bottom and below a strip at the top, three times in a
#    row, leaves the strip's 19 pixels uncovered with exactly 8 pixels (120 twips) between the visible
#    edges, the box's decorations (_NET_FRAME_EXTENTS) included.
#  - The boxes are utility windows belonging to the strip; under openbox they allow neither
#    minimise nor maximise.
#  - After a box's Cancel or Hide button, typed keys reach the instruction box.
#  - F9 takes the strip off the screen (without a window manager it hides) and the next start of
#    the program brings it back.
# With ORBILO_SCREENSHOTS set, the screen is photographed with a box above and below the strip
# (desktop-MODE-above.png, desktop-MODE-below.png).
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")
mode=${2:-bare}

e2e_private_home
e2e_known_user Ann
e2e_start_xvfb 1280x1024

if [[ "$mode" == openbox ]]; then
    e2e_start_openbox
    note "openbox runs"
fi

records="$E2E_TMP/records"
tools="$E2E_TMP/tools"
mkdir -p "$records" "$tools"
cat >"$tools/recorder" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$@" >"$ORBILO_RECORDS/recorder.tmp"
mv "$ORBILO_RECORDS/recorder.tmp" "$ORBILO_RECORDS/recorder.rec"
SCRIPT
chmod +x "$tools/recorder"
export ORBILO_RECORDS="$records" PATH="$tools:$PATH"

folder=$(e2e_program_folder "$exe")
mkdir -p "$folder/Orbilo"
printf '"%s","%s"\r\n' zeta "$tools/recorder" >"$folder/Orbilo/ListProg.Korrin"

# rect WINDOW: "X Y WIDTH HEIGHT" of what is seen of the window: its contents as the X server
# has them, widened by the decorations the window manager announces.
rect() {
    local x y w h l=0 r=0 t=0 b=0 extents
    read -r w h x y <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print w, h, x, y}')"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n "$extents" ]] && IFS=, read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# gap STRIP BOX: pixels between the strip and the box (negative when they overlap), or "apart"
# when they do not share a column.
gap() {
    local sx sy sw sh bx by bw bh
    read -r sx sy sw sh <<<"$(rect "$1")"
    read -r bx by bw bh <<<"$(rect "$2")"
    if ((bx >= sx + sw || sx >= bx + bw)); then echo apart; return; fi
    if ((by + bh <= sy + sh / 2 && by < sy)); then echo $((sy - (by + bh))); else echo $((by - (sy + sh))); fi
}

start_orbilo() {
    printf '%s\r\n' 0 -1 -1 0 -1 "$1" 1500 '""' -1 -1 -1 >"$folder/Orbilo/Set.Korrin"
    (cd "$folder" && exec ./Orbilo.bin) &
    pid=$!
    E2E_PIDS+=("$pid")
    strip=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear"
    sleep 0.3
    xdotool windowfocus --sync "$strip"
}

stop_orbilo() {
    xdotool windowfocus --sync "$strip" key F10
    e2e_wait_exit "$pid" 10 || fail "F10 did not end Orbilo"
}

# check_box KEY TITLE WHERE: KEY opens the box; its visible edges keep 8 pixels (120 twips: this
# 96 dpi screen has exactly 15 twips to the pixel) from the strip's, then KEY closes it.
check_box() {
    local key=$1 title=$2 where=$3 box g i
    xdotool key "$key"
    box=$(e2e_wait_window "$title" 5) || fail "$key did not open $title"
    # Placed again once the window manager's decorations are known: wait until it settles.
    for ((i = 0; i < 100; i++)); do
        g=$(gap "$strip" "$box")
        [[ "$g" =~ ^[0-9]+$ ]] && ((g == 8)) && break
        sleep 0.05
    done
    [[ "$g" =~ ^[0-9]+$ ]] && ((g == 8)) ||
        fail "$title $where: gap $g px (strip $(rect "$strip"), box $(rect "$box"))"
    # Still true a moment later: no late move covers the strip.
    sleep 0.2
    g=$(gap "$strip" "$box")
    ((g == 8)) || fail "$title $where moved afterwards: gap $g px"
    if [[ -n "${ORBILO_SCREENSHOTS:-}" && "$title" == "Add To List" && "$ROUND" == 1 ]]; then
        e2e_screenshot "$ORBILO_SCREENSHOTS/desktop-$mode-$where.png"
    fi
    LAST_BOX=$box
    xdotool key "$key"
    for ((i = 0; i < 40; i++)); do
        xwininfo -id "$box" | grep -q IsViewable || break
        sleep 0.05
    done
}

check_boxes() {
    local where=$1 round
    for ((round = 1; round <= 3; round++)); do
        ROUND=$round
        check_box F2 "Add To List" "$where"
        check_box F3 Open "$where"
        check_box F4 List "$where"
        check_box F6 Options "$where"
        check_box F7 Help "$where"
        check_box F8 Code "$where"
    done
    note "$where: six boxes, three rounds: the strip stays uncovered, 8 px from each box's visible edge"
}

# --- a strip at the bottom: boxes above it (the list boxes go to the top, the strip below them)
start_orbilo 14475
check_boxes above

# The boxes belong to the strip and offer no minimise or maximise.
xdotool key F2
box=$(e2e_wait_window "Add To List" 5) || fail "F2 did not open Add To List"
xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q "_NET_WM_WINDOW_TYPE_TOOLBAR, _NET_WM_WINDOW_TYPE_UTILITY" || fail "the box is not a toolbar and utility window: $(xprop -id "$box" _NET_WM_WINDOW_TYPE)"
xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$strip")" ||
    fail "the box does not belong to the strip: $(xprop -id "$box" WM_TRANSIENT_FOR)"
if [[ "$mode" == openbox ]]; then
    actions=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "no allowed actions read: $actions"
    [[ "$actions" != *MINIMIZE* && "$actions" != *MAXIMIZE* ]] || fail "the box may be minimised or maximised: $actions"
fi
note "the boxes are utility windows of the strip without minimise or maximise"

# After Cancel the keyboard is back in the instruction box.
typed_reaches_strip() {
    rm -f "$records/recorder.rec"
    # The keyboard arrives at the strip (not at the root window) once the box is gone.
    for ((i = 0; i < 60; i++)); do
        [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$strip" ]] && break
        sleep 0.05
    done
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$strip" ]] ||
        fail "after $2 the keyboard is at window $(xdotool getwindowfocus 2>/dev/null), not at the strip"
    xdotool type --delay 15 -- "p=recorder $1"
    xdotool key Return
    for ((i = 0; i < 60; i++)); do
        [[ -f "$records/recorder.rec" ]] && break
        sleep 0.05
    done
    [[ "$(cat "$records/recorder.rec" 2>/dev/null)" == "$1" ]] || fail "typing after $2 did not reach the strip"
}
xdotool mousemove --window "$box" 308 440 click 1
for ((i = 0; i < 40; i++)); do xwininfo -id "$box" | grep -q IsViewable || break; sleep 0.05; done
typed_reaches_strip cancelled "Add To List's Cancel"
xdotool key F7
box=$(e2e_wait_window Help 5) || fail "F7 did not open Help"
read -r _ _ _ bh <<<"$(xwininfo -id "$box" | awk '/^  Height/ {print 0, 0, 0, $NF}')"
# Hide stands at the foot of the box, its right part.
xdotool mousemove --window "$box" 348 "$((bh - 24))" click 1
for ((i = 0; i < 40; i++)); do xwininfo -id "$box" | grep -q IsViewable || break; sleep 0.05; done
xwininfo -id "$box" | grep -q IsViewable && fail "Help's Hide did not close the box"
typed_reaches_strip hidden "Help's Hide"
note "after Cancel and Hide typed keys reach the instruction box"

# A drag by the surface (between the instruction box and the first menu button) ends at the
# release: the pointer moves on, the strip stays.
read -r sx sy _ _ <<<"$(rect "$strip")"
xdotool mousemove "$((sx + 132))" "$((sy + 9))"
xdotool mousedown 1
for step in 1 2 3 4 5 6; do xdotool mousemove "$((sx + 132 + step * 10))" "$((sy + 9 - step * 20))"; sleep 0.05; done
xdotool mouseup 1
sleep 0.3
dropped=$(rect "$strip")
read -r dx dy _ _ <<<"$dropped"
((dy < sy)) || fail "the drag did not move the strip: before $sx $sy, after $dropped"
for step in 1 2 3 4 5 6; do xdotool mousemove "$((200 + step * 40))" "$((200 + step * 30))"; sleep 0.05; done
sleep 0.3
[[ "$(rect "$strip")" == "$dropped" ]] || fail "the strip still follows the pointer: $dropped, then $(rect "$strip")"
note "a drag by the surface moved the strip to $dx $dy and ended at the release"

# F9 minimises: the strip is no longer seen (without a window manager it hides), and the next
# start of the program brings it back.
xdotool windowfocus --sync "$strip" key F9
for ((i = 0; i < 40; i++)); do xwininfo -id "$strip" | grep -q IsViewable || break; sleep 0.05; done
xwininfo -id "$strip" | grep -q IsViewable && fail "F9 left the strip on the screen"
(cd "$folder" && exec ./Orbilo.bin) &
second=$!
E2E_PIDS+=("$second")
e2e_wait_exit "$second" 10 || fail "the second start did not end"
for ((i = 0; i < 60; i++)); do xwininfo -id "$strip" | grep -q IsViewable && break; sleep 0.05; done
xwininfo -id "$strip" | grep -q IsViewable || fail "the next start did not bring the minimised strip back"
note "F9 took the strip off the screen; the next start brought it back"
stop_orbilo

# --- a strip at the top: every box below it
start_orbilo 0
check_boxes below
stop_orbilo
note "passed ($mode)"
