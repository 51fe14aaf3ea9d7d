#!/usr/bin/env bash
# The Add To List and Open boxes on the real strip. F2: a program is picked by keyboard (folder
# by typing its name, file by typing its name) and a second one by mouse, each named and added
# with Enter; the picker is dragged from Find Program Path onto the window of a program that
# sets no _NET_WM_PID and that program is added too, then onto the strip, which adds the launcher. F3: a document is picked and opened, and
# the recording xdg-open got its path. F10: ListProg.Korrin holds the three items byte for byte.
# Under openbox (third argument "openbox") or with no window manager ("bare", the default). With
# ORBILO_SCREENSHOTS set, both boxes are photographed (browse-add-MODE.png, browse-open-MODE.png).
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")
nopid=$(realpath "$2")
mode=${3:-bare}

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
cat >"$tools/xdg-open" <<'SCRIPT'
#!/bin/sh
out="$ORBILO_RECORDS/$(basename "$0")"
: >"$out.tmp"
for word in "$@"; do printf '%s\n' "$word" >>"$out.tmp"; done
mv "$out.tmp" "$out.rec"
SCRIPT
chmod +x "$tools/xdg-open"
export ORBILO_RECORDS="$records" PATH="$tools:$PATH"

# The prepared folder: programs (an execute bit, or ".bin"), documents, a hidden file.
stuff="$E2E_TMP/stuff"
mkdir -p "$stuff/tools" "$stuff/papers" "$stuff/.secret"
for program in alpha beta gamma; do printf '#!/bin/sh\n' >"$stuff/tools/$program"; chmod +x "$stuff/tools/$program"; done
printf 'x' >"$stuff/tools/delta.bin"
printf 'notes' >"$stuff/tools/readme.txt"
printf 'two' >"$stuff/papers/Doc 2.txt"
printf 'ten' >"$stuff/papers/Doc 10.txt"
printf 'hidden' >"$stuff/papers/.hidden-note"

folder=$(e2e_program_folder "$exe")
data="$folder/Orbilo"
mkdir -p "$data"
# No floating, an empty Launch List, the strip at the top left, the remembered folder: stuff.
printf '%s\r\n' 0 -1 -1 -1 -1 0 0 "\"$stuff\"" -1 -1 -1 >"$data/Set.Korrin"

(cd "$folder" && exec ./Orbilo.bin) &
pid=$!
E2E_PIDS+=("$pid")
strip=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear"

# box_geometry ID: "WIDTH HEIGHT X Y" of a window as the X server has it.
box_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print w, h, x, y}'
}
photograph() {
    [[ -n "${ORBILO_SCREENSHOTS:-}" ]] || return 0
    local w h x y
    read -r w h x y <<<"$(box_geometry "$1")"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$ORBILO_SCREENSHOTS/$2"
    note "screenshot $ORBILO_SCREENSHOTS/$2"
}

# Places inside a box, in pixels at this server's 96 dpi (15 twips a pixel): the folder list
# DirWork and the file list FileWork, their rows (uniform in height), and Find Program Path.
row_height=0
dir_row() { echo $((bx + 8 + 40)) $((by + 66 + 2 + row_height * $1 + row_height / 2)); }
file_row() { echo $((bx + 184 + 40)) $((by + 40 + 2 + row_height * $1 + row_height / 2)); }
click_at() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.3; }
dclick_at() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; sleep 0.4; }

xdotool windowfocus --sync "$strip" key F2
box=$(e2e_wait_window "Add To List" 10) || fail "F2 did not open the Add To List box"
read -r bw bh bx by <<<"$(box_geometry "$box")"
sleep 0.5
# One row of the list is as high as the list's font: found on the picture of the rows.
row_height=${ORBILO_ROW_HEIGHT:-18}

# By keyboard: into the folder list, the folder "tools" by its name and Enter; the file list
# with Tab, the program "beta" by its name and Enter, which sends the keyboard to the name box.
click_at $((bx + 8 + 40)) $((by + 66 + 190))
xdotool type --delay 40 tools
xdotool key Return
sleep 0.4
xdotool key Tab
xdotool type --delay 40 beta
xdotool key Return
sleep 0.3
xdotool type --delay 15 -- "Beta Tool"
xdotool key Return
sleep 0.4
photograph "$box" "browse-add-$mode.png"

# By mouse: the first program, "alpha", clicked; the name typed and Enter.
read -r x y <<<"$(file_row 0)"
click_at "$x" "$y"
xdotool type --delay 15 -- "alpha"
xdotool key Return
sleep 0.4

# The picker: pressed on Find Program Path, dragged onto the window of a program that sets no
# _NET_WM_PID, released there; the program's path lands in the path box.
"$nopid" 700 500 240 160 "No Pid Target" &
E2E_PIDS+=($!)
target=$(e2e_wait_window "No Pid Target" 10) || fail "the test program's window did not appear"
sleep 0.3
read -r tw th tx ty <<<"$(box_geometry "$target")"
xdotool mousemove $((bx + 268)) $((by + 305)) mousedown 1
sleep 0.2
xdotool mousemove $((tx + tw / 3)) $((ty + th / 3))
sleep 0.3
xdotool mousemove $((tx + tw / 2)) $((ty + th / 2))
sleep 0.4
xdotool mouseup 1
sleep 0.5
xdotool type --delay 15 -- "Target"
xdotool key Return
sleep 0.4

# Released over the launcher's own strip, the picker finds the launcher itself.
read -r sw sh sx sy <<<"$(box_geometry "$strip")"
xdotool mousemove $((bx + 268)) $((by + 305)) mousedown 1
sleep 0.2
xdotool mousemove $((sx + 8)) $((sy + sh / 2))
sleep 0.4
xdotool mouseup 1
sleep 0.5
xdotool type --delay 15 -- "Me"
xdotool key Return
sleep 0.4

# F3: the Open box keeps the folder; two double clicks reach "papers" ("stuff" is the fourth
# row: /, tmp, the test's folder, stuff), the second document clicked, then Open.
xdotool windowfocus --sync "$strip" key F3
box=$(e2e_wait_window "Open" 10) || fail "F3 did not open the Open box"
read -r bw bh bx by <<<"$(box_geometry "$box")"
sleep 0.4
read -r x y <<<"$(dir_row 3)"
dclick_at "$x" "$y"
read -r x y <<<"$(dir_row 4)"
dclick_at "$x" "$y"
read -r x y <<<"$(file_row 1)"
click_at "$x" "$y"
photograph "$box" "browse-open-$mode.png"
# Open: FrameSelect at 2880, 4200 twips, 960 by 480.
click_at $((bx + 192 + 32)) $((by + 280 + 16))
for ((i = 0; i < 50; i++)); do [[ -f "$records/xdg-open.rec" ]] && break; sleep 0.1; done
[[ -f "$records/xdg-open.rec" ]] || fail "Open did not start xdg-open"
[[ "$(cat "$records/xdg-open.rec")" == "$stuff/papers/Doc 10.txt" ]] ||
    fail "xdg-open got [$(cat "$records/xdg-open.rec")], not $stuff/papers/Doc 10.txt"
note "Open handed $stuff/papers/Doc 10.txt to xdg-open"
xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1 && fail "the Open box stayed open"

xdotool windowfocus --sync "$strip" key F10
e2e_wait_exit "$pid" 10 || fail "F10 did not end Orbilo"
[[ "$E2E_STATUS" == 0 ]] || fail "exit status $E2E_STATUS"

expected="$E2E_TMP/ListProg.expected"
printf '"%s","%s"\r\n' "Beta Tool" "$stuff/tools/beta" alpha "$stuff/tools/alpha" Target "$nopid" \
    Me "$folder/Orbilo.bin" >"$expected"
[[ -f "$data/ListProg.Korrin" ]] || fail "ListProg.Korrin was not written"
cmp "$expected" "$data/ListProg.Korrin" || fail "ListProg.Korrin holds: $(cat -A "$data/ListProg.Korrin")"
note "the four programs were added and saved byte for byte"
# The folder last shown is remembered for the next start (a fixed disk).
grep -qF "\"$stuff/papers\"" "$data/Set.Korrin" || fail "Set.Korrin does not remember $stuff/papers: $(cat -A "$data/Set.Korrin")"
note "the folder $stuff/papers is remembered"
