#!/usr/bin/env bash
# A full medium at exit. Run through with-private-tmpfs.sh with a 2 MB tmpfs (a RAM disk: Orbilo
# runs in removable mode there), filled until 48 KB are free: Set.Korrin would fit, the new
# ListWeb.Korrin does not.
#   - F10 after adding a site: a message tells that the list could not be saved and names the
#     files; once it is closed the program ends, and every data file is byte for byte as before;
#   - killed while that message is open: the note stays, and the next start (with room again)
#     tells the failure, then loads the whole old list (closed with F10, it writes the old files).
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")

if [[ -z "${ORBILO_TMPFS:-}" ]]; then
    note "skipped: needs root for a private tmpfs mount (with-private-tmpfs.sh)"
    exit 0
fi

e2e_private_home
e2e_start_xvfb 1280x1024
e2e_known_user Ann

media="$ORBILO_TMPFS"
folder="$media/Apps/Orbilo"
data="$folder/Orbilo"
mkdir -p "$data"
cp "$exe" "$folder/Orbilo.bin"
printf '%s\r\n' 2 -1 -1 -1 2999 0 0 '""' -1 -1 -1 >"$data/Set.Korrin"
printf '%s\r\n' '"Important - Do Not Edit."' '"Nick Name - Ann"' >"$data/MediaSet.Korrin"
awk 'BEGIN { for (i = 0; i < 3000; i++) printf "\"Site %d\",\"https://example.org/pages/%d/index.html\"\r\n", i, i }' \
    >"$data/ListWeb.Korrin"

# run [SITE_URL SITE_NAME]: starts Orbilo, adds the site through the Add URL box when given,
# presses F10. Sets PID: a subshell that ends with Orbilo's status (and keeps its report of a
# kill to itself).
run() {
    (cd "$folder" && ./Orbilo.bin; exit $?) 2>/dev/null &
    PID=$!
    E2E_PIDS+=("$PID")
    local strip
    strip=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear"
    if (($# == 2)); then e2e_add_site "$strip" "$1" "$2"; fi
    xdotool windowfocus --sync "$strip" key F10
}

# A first run with room: whatever a first start on a medium writes is written, and the files are
# as the program saves them.
run
e2e_wait_exit "$PID" 20 || fail "F10 did not end Orbilo"
old="$E2E_TMP/old"
cp -a "$data" "$old"

fill() {
    local free
    free=$(df --output=avail -B1 "$media" | tail -n 1)
    head -c $((free - 48 * 1024)) /dev/zero >"$media/filler"
    note "the medium has $(df --output=avail -B1 "$media" | tail -n 1) bytes free; ListWeb.Korrin takes $(stat -c %s "$data/ListWeb.Korrin")"
}
fill

# --- the message at exit ----------------------------------------------------------------------------
run 'https://added.example/' 'Added'
dialog=$(e2e_wait_window "Message For - Ann" 10) || fail "no message told that the save failed"
[[ -n "${ORBILO_SCREENSHOTS:-}" ]] && e2e_screenshot "$ORBILO_SCREENSHOTS/save-failed.png"
e2e_running "$PID" || fail "Orbilo ended before its message was closed"
xdotool windowfocus --sync "$dialog" key Return
e2e_wait_exit "$PID" 10 || fail "Orbilo did not end after the message"
[[ "$E2E_STATUS" == 0 ]] || fail "exit status $E2E_STATUS"
diff -r "$data" "$old" >/dev/null || fail "the failed save changed the data folder: $(diff -rq "$data" "$old")"
note "the failed save was told, and the data folder is byte for byte as before"

# --- killed while the message is open --------------------------------------------------------------
run 'https://added.example/' 'Added'
e2e_wait_window "Message For - Ann" 10 >/dev/null || fail "no message told that the save failed"
kill -KILL "$(pgrep -P "$PID")"
e2e_wait_exit "$PID" 10 || fail "Orbilo did not end"
[[ -f "$data/SaveFailed.Korrin" ]] || fail "no note of the failure for the next start"
diff -r -x SaveFailed.Korrin "$data" "$old" >/dev/null || fail "the failed save changed the data folder: $(diff -rq "$data" "$old")"

rm "$media/filler"
(cd "$folder" && exec ./Orbilo.bin) &
PID=$!
E2E_PIDS+=("$PID")
dialog=$(e2e_wait_window "Message For - Ann" 20) || fail "the next start did not tell the failure"
[[ -n "${ORBILO_SCREENSHOTS:-}" ]] && e2e_screenshot "$ORBILO_SCREENSHOTS/save-failed-last-time.png"
xdotool windowfocus --sync "$dialog" key Return
strip=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear after the message"
[[ -f "$data/SaveFailed.Korrin" ]] && fail "the note stayed after it was told"
xdotool windowfocus --sync "$strip" key F10
e2e_wait_exit "$PID" 20 || fail "F10 did not end Orbilo"
diff -r "$data" "$old" >/dev/null || fail "the next start did not load the whole old list: $(diff -rq "$data" "$old")"
note "killed during the message, the failure was told at the next start, which loaded the whole old list"
