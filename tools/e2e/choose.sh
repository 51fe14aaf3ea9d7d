#!/usr/bin/env bash
# The list form's boxes on the real strip with a prepared Launch List: F4, one item renamed and
# another removed, F10, and the list files hold exactly the renamed and reduced lists; F6, Start
# With Windows ticked and unticked, each time with OK, makes and removes the autostart entry;
# Create Desktop Shortcut, twice, leaves a desktop entry that desktop-file-validate accepts; F7,
# Help without the help program asks, and Yes opens the web site; F5's second button starts the
# second of two registered siblings. With ORBILO_SCREENSHOTS set,
# every box is photographed (box-*.png) and so are the shortcut's and the help's messages.
# Under openbox (choose.sh EXE openbox) or with no window manager (choose.sh EXE bare).
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")
mode=${2:-bare}

e2e_private_home
e2e_known_user Ann
e2e_start_xvfb 1280x1024
if [[ "$mode" == openbox ]]; then e2e_start_openbox; fi
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (tools/install-deps)"

# The desktop folder where the freedesktop user-dirs say, not where it usually is.
desktop="$HOME/Schreibtisch"
mkdir -p "$desktop"
printf 'XDG_DESKTOP_DIR="$HOME/Schreibtisch"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"

# A recording xdg-open, so that nothing is really opened.
records="$E2E_TMP/records" tools="$E2E_TMP/tools"
mkdir -p "$records" "$tools"
cat >"$tools/xdg-open" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$@" >>"$ORBILO_RECORDS/xdg-open.rec"
SCRIPT
chmod +x "$tools/xdg-open"
export ORBILO_RECORDS="$records" PATH="$tools:$PATH"

folder=$(e2e_program_folder "$exe")
cp "$(dirname "$exe")/Orbilo.png" "$folder/"
data="$folder/Orbilo"
docs="$E2E_TMP/docs"
mkdir -p "$data" "$docs"
echo one >"$docs/a.txt"
echo two >"$docs/b.txt"
crlf() { printf '%s\r\n' "$@"; }
# No option set; File 2 items, Folder none, Program 1, Web Site 3; the strip at the top left.
crlf 0 1 -1 0 2 0 0 '""' -1 -1 -1 >"$data/Set.Korrin"
crlf "\"notes\",\"$docs/a.txt\"" "\"readme\",\"$docs/b.txt\"" >"$data/ListFile.Korrin"
crlf '"env","/usr/bin/env"' >"$data/ListProg.Korrin"
crlf '"wiki","https://wiki.example/"' '"mail","https://mail.example/"' '"news","https://news.example/"' \
    >"$data/ListWeb.Korrin"

# Two sibling programs of the suite, registered for this user as the suite registers them (the
# last slot, 2, coded for the 12th of a month), each recording its start.
siblings="$E2E_TMP/siblings"
for name in Tikka Puru; do
    mkdir -p "$siblings/$name"
    printf '#!/bin/sh\necho started >"%s/%s.rec"\n' "$records" "$name" >"$siblings/$name/$name.bin"
    chmod +x "$siblings/$name/$name.bin"
done
cat >>"$XDG_CONFIG_HOME/RavuVod/RavuVod.ini" <<INI
[NidraGavir]
AnekGuru=723614
[GuruNaam]
EkaaGuru=Orbilo
DokaGuru=Tikka
TekaGuru=Puru
[GuruGhar]
EkaaGuru=$folder/
DokaGuru=$siblings/Tikka/
TekaGuru=$siblings/Puru/
INI

start() {
    (cd "$folder" && exec ./Orbilo.bin) &
    pid=$!
    E2E_PIDS+=("$pid")
    strip=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear"
}
stop() {
    xdotool windowfocus --sync "$strip" key F10
    e2e_wait_exit "$pid" 10 || fail "F10 did not end Orbilo"
    [[ "$E2E_STATUS" == 0 ]] || fail "exit status $E2E_STATUS"
}
# box KEY TITLE: opens a box with its function key and sets BOX_X, BOX_Y to its top left.
box() {
    xdotool windowfocus --sync "$strip" key "$1"
    local id
    id=$(e2e_wait_window "$2" 10) || fail "$1 did not open the box '$2'"
    sleep 0.3
    BOX_ID=$id
    read -r BOX_X BOX_Y <<<"$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')"
}
# click LEFT TOP: a click inside the open box, in twips from its top left (15 per pixel at 96 dpi).
click() {
    xdotool mousemove --sync $((BOX_X + $1 / 15)) $((BOX_Y + $2 / 15)) click 1
    sleep 0.3
}
# photograph NAME [GEOMETRY]: the top left of the screen, where the strip and its box stand, or
# the part given (messages stand in the middle).
photograph() {
    [[ -n "${ORBILO_SCREENSHOTS:-}" ]] || return 0
    import -window root -crop "${2:-560x620+0+0}" +repage "$ORBILO_SCREENSHOTS/$1"
    note "screenshot $ORBILO_SCREENSHOTS/$1"
}
# answer_message PICTURE: the message shows, is photographed and answered with Enter.
answer_message() {
    local message
    message=$(e2e_wait_window "Message For - Ann" 10) || fail "no message for $1"
    sleep 0.3
    photograph "$1" 1280x1024+0+0
    xdotool windowfocus --sync "$message" key Return
    sleep 0.3
}

# --- Open From List: the File group (second shown, top 1800) renamed, the Web Site group (third,
# top 3360) losing its first item.
start
box F4 List
photograph box-list.png
click $((120 + 4740 + 450)) $((1800 + 240 + 157))  # CommandListFileRename
xdotool type --delay 20 -- "Notes 2026"
photograph box-list-rename.png
xdotool key Return
sleep 0.3
click $((120 + 3720 + 960)) $((3360 + 600 + 157))  # CommandListWebRemove
stop
cmp <(crlf "\"Notes 2026\",\"$docs/a.txt\"" "\"readme\",\"$docs/b.txt\"") "$data/ListFile.Korrin" ||
    fail "ListFile.Korrin holds: $(od -c "$data/ListFile.Korrin" | head -n 8)"
cmp <(crlf '"mail","https://mail.example/"' '"news","https://news.example/"') "$data/ListWeb.Korrin" ||
    fail "ListWeb.Korrin holds: $(od -c "$data/ListWeb.Korrin" | head -n 8)"
cmp <(crlf '"env","/usr/bin/env"') "$data/ListProg.Korrin" || fail "ListProg.Korrin changed"
[[ "$(sed -n '2p;5p' "$data/Set.Korrin" | tr -d '\r' | paste -sd' ')" == "1 1" ]] ||
    fail "Set.Korrin counts: $(od -c "$data/Set.Korrin" | head -n 4)"
note "F4: the renamed and the reduced lists were saved exactly"

# --- Preferences: Start With Windows on and off again, each with OK.
autostart="$XDG_CONFIG_HOME/autostart/KorrinsLauncher.desktop"
option_box() { box F6 Options; }
start
option_box
photograph box-options.png
click $((1080 + 240 + 150)) $((240 + 300 + 157))  # CheckOptionMain 0
click $((1080 + 240 + 810)) $((240 + 1980 + 150))  # CommandOptionOK
[[ -f "$autostart" ]] || fail "OK with Start With Windows ticked made no autostart entry"
grep -qx "Exec=$folder/Orbilo.bin" "$autostart" || fail "the autostart entry: $(cat "$autostart")"
option_box
click $((1080 + 240 + 150)) $((240 + 300 + 157))
click $((1080 + 240 + 810)) $((240 + 1980 + 150))
[[ ! -e "$autostart" ]] || fail "OK with Start With Windows unticked left the autostart entry"
note "F6: the autostart entry came with Start With Windows and went with it"

# --- Create Desktop Shortcut, twice: replaced, and reported each time.
option_box
entry="$desktop/Orbilo.desktop"
for round in 1 2; do
    click $((1080 + 240 + 1680)) $((240 + 1620 + 150))  # CommandOptionShortcut
    answer_message "message-shortcut.png"
    [[ -f "$entry" ]] || fail "no desktop entry after Create Desktop Shortcut ($round)"
done
expected="$E2E_TMP/Orbilo.desktop.expected"
printf '[Desktop Entry]\nType=Application\nVersion=1.0\nName=Orbilo\nComment=Orbilo\nExec=%s\nPath=%s\nIcon=%s\nTerminal=false\nX-KDE-Shortcuts=Ctrl+Shift+L\n' \
    "$folder/Orbilo.bin" "$folder/" "$folder/Orbilo.png" >"$expected"
cmp "$expected" "$entry" || fail "the desktop entry holds: $(cat "$entry")"
[[ -x "$entry" ]] || fail "the desktop entry is not executable"
desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
[[ -z "$(find "$desktop" -name '.*')" ]] || fail "a temporary file was left on the desktop"
note "the desktop shortcut is a valid, executable entry, made twice"
xdotool windowfocus --sync "$strip" key F6
sleep 0.3

# --- Help without the help program: the question, and Yes opens the web site.
box F7 Help
photograph box-help.png
click $((1560 + 2280 + 600)) $((240 + 840 + 165))  # CommandHelpHelp
answer_message "message-help.png"
for ((i = 0; i < 50; i++)); do [[ -s "$records/xdg-open.rec" ]] && break; sleep 0.1; done
[[ "$(cat "$records/xdg-open.rec" 2>/dev/null)" == "http://www.korrin.example/" ]] ||
    fail "Yes did not open the web site: $(cat "$records/xdg-open.rec" 2>/dev/null)"
note "F7: Help without the help program asked, and Yes opened the web site"

box F8 Code
photograph box-code.png
xdotool windowfocus --sync "$strip" key F8

# --- Run: a button for each sibling; the second starts Puru.
box F5 "Korrin's Programs"
photograph box-run.png
click $((1560 + 240 + 210)) $((240 + 600 + 112))  # CommandRun 1
for ((i = 0; i < 50; i++)); do [[ -f "$records/Puru.rec" ]] && break; sleep 0.1; done
[[ -f "$records/Puru.rec" && ! -f "$records/Tikka.rec" ]] || fail "the second Run button did not start Puru alone"
note "F5: the second Run button started the second sibling"
stop
