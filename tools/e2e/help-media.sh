#!/usr/bin/env bash
# OrbiloHelp on a medium (a private tmpfs mount, as root): its first start writes the maker's
# records exactly and hides the maker's folder; after Orbilo's own start the help shows Activate
# and starts Orbilo from the medium; a help moved on the medium updates its record in place.
# Usage: with-private-tmpfs.sh help-media.sh Orbilo.bin OrbiloHelp.bin
source "$(dirname "$0")/lib.sh"
launcher=$(realpath "$1")
helper=$(realpath "$2")
if [[ -z "${ORBILO_TMPFS:-}" ]]; then
    note "skipped: no private tmpfs (not root)"
    exit 0
fi
medium=$ORBILO_TMPFS

e2e_private_home
e2e_known_user Ann
e2e_start_xvfb 1024x768
mkdir -p "$medium/Orbilo/Help"
cp "$launcher" "$medium/Orbilo/Orbilo.bin"
cp "$helper" "$medium/Orbilo/Help/OrbiloHelp.bin"
korrin=$medium/Korrin

# dismiss_messages: answers any start-up message of either program with Enter.
dismiss_messages() {
    local id
    for id in $(xdotool search --onlyvisible --name '^(myMessage|Message For - .*)$' 2>/dev/null || true); do
        xdotool windowfocus --sync "$id" key Return 2>/dev/null || true
        sleep 0.3
    done
}
# start_help DIR: starts the help from DIR and prints its pid; its window must appear.
start_help() {
    (cd "$1" && exec ./OrbiloHelp.bin) &
    E2E_PIDS+=($!)
    HELP_PID=$!
    HELP_WINDOW=$(e2e_wait_window 'Help - Orbilo' 20) || fail "the help window did not appear from $1"
    # Clicks are for a window that is placed and has the keyboard, as it has once started.
    local i
    for ((i = 0; i < 40; i++)); do
        [[ "$(xdotool getwindowfocus 2>/dev/null || true)" == "$HELP_WINDOW" ]] && return 0
        sleep 0.1
    done
    fail "the help window did not get the keyboard"
}
close_help() {
    xdotool mousemove --window "$HELP_WINDOW" $((696 + 44)) $((496 + 13)) click 1
    e2e_wait_exit "$HELP_PID" 5 || fail "Exit did not end the help"
}

# A fresh medium: the records and the hidden maker's folder, no message.
start_help "$medium/Orbilo/Help"
[[ -z "$(xdotool search --onlyvisible --name '^myMessage$' 2>/dev/null || true)" ]] || fail "a message came on a medium"
[[ "$(cat "$korrin/SankhyaGuru.Korrin")" == $'-1\r\n0\r' ]] || fail "counts: $(od -c "$korrin/SankhyaGuru.Korrin")"
[[ "$(cat "$korrin/BachanGuru.Korrin")" == "\"OrbiloHelp\",\"$medium/Orbilo/Help/\""$'\r' ]] ||
    fail "help records: $(cat "$korrin/BachanGuru.Korrin")"
grep -qx Korrin "$medium/.hidden" || fail "the maker's folder is not hidden"
[[ -n "${ORBILO_SCREENSHOTS:-}" ]] && e2e_screenshot "$ORBILO_SCREENSHOTS/help-on-medium.png"
close_help
note "a fresh medium got the help's records"

# Orbilo registers itself on the medium; the help then offers Activate, which starts it.
(cd "$medium/Orbilo" && exec ./Orbilo.bin) &
orbilo=$!
E2E_PIDS+=($orbilo)
sleep 1
dismiss_messages
strip=$(e2e_wait_window Orbilo 20) || fail "Orbilo did not start from the medium"
dismiss_messages
xdotool windowfocus --sync "$strip" key F10
e2e_wait_exit "$orbilo" 10 || fail "F10 did not end Orbilo"
grep -q '"Orbilo"' "$korrin/VajanGuru.Korrin" || fail "Orbilo did not record itself"
start_help "$medium/Orbilo/Help"
xdotool mousemove --window "$HELP_WINDOW" $((144 + 80)) $((496 + 13)) click 1
strip=$(e2e_wait_window Orbilo 20) || fail "Activate did not start Orbilo from the medium"
pid=$(xdotool getwindowpid "$strip" 2>/dev/null || true)
[[ -n "$pid" ]] && E2E_PIDS+=($pid)
close_help
note "Activate started Orbilo from the medium"

# The help moved on the medium: its record follows, the count stays.
counts=$(cat "$korrin/SankhyaGuru.Korrin")
mkdir -p "$medium/Moved"
mv "$medium/Orbilo/Help/OrbiloHelp.bin" "$medium/Moved/OrbiloHelp.bin"
start_help "$medium/Moved"
[[ "$(cat "$korrin/BachanGuru.Korrin")" == "\"OrbiloHelp\",\"$medium/Moved/\""$'\r' ]] ||
    fail "the moved help's record: $(cat "$korrin/BachanGuru.Korrin")"
[[ "$(cat "$korrin/SankhyaGuru.Korrin")" == "$counts" ]] || fail "the count changed"
close_help
note "the moved help's record followed it"
