#!/usr/bin/env bash
# The end of a desktop session saves as closing the strip does: a site added in the Add URL box
# is in ListWeb.Korrin byte for byte after SIGTERM, after SIGHUP while a message is open (the
# message closes unanswered, no other opens), after a session manager's logout (the save request
# saves and the strip goes on; the end closes it), and after the X server went away.
#   session-end.sh ORBILO [SESSION_MANAGER_PROBE]
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")
probe=${2:-}

e2e_private_home
e2e_known_user Ann
e2e_start_xvfb 1280x1024
folder=$(e2e_program_folder "$exe")
data="$folder/Orbilo"
url='https://Example.org/?q=1&x'

# start_with_site NAME: a fresh start with an empty Launch List; the site is added and not saved.
start_with_site() {
    rm -rf "$data"
    mkdir -p "$data"
    printf '%s\r\n' 2 -1 -1 -1 -1 0 0 '""' -1 -1 -1 >"$data/Set.Korrin"
    # Not holding the session manager's command pipe: it ends when this script closes it.
    (cd "$folder" && exec ./Orbilo.bin 5>&-) &
    pid=$!
    E2E_PIDS+=("$pid")
    strip=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear"
    e2e_add_site "$strip" "$url" "$1"
    [[ ! -e "$data/ListWeb.Korrin" ]] || fail "the list was written before the end"
}

# expect_saved NAME HOW STATUS: Orbilo ended with STATUS and the list holds the one site.
expect_saved() {
    e2e_wait_exit "$pid" 10 || fail "$2 did not end Orbilo"
    [[ "$E2E_STATUS" == "$3" ]] || fail "$2: exit status $E2E_STATUS, not $3"
    printf '"%s","%s"\r\n' "$1" "$url" >"$E2E_TMP/expected"
    [[ -f "$data/ListWeb.Korrin" ]] || fail "$2: ListWeb.Korrin was not written"
    cmp "$E2E_TMP/expected" "$data/ListWeb.Korrin" || fail "$2: ListWeb.Korrin holds: $(od -c "$data/ListWeb.Korrin" | head -n 5)"
    note "$2: the site was saved byte for byte (exit status $3)"
}

start_with_site 'Term Site'
kill -TERM "$pid"
expect_saved 'Term Site' SIGTERM 0

start_with_site 'Hup Site'
# A program that cannot start brings up a message, which waits for OK.
xdotool type --delay 10 -- 'p=/nonexistent/tool'
xdotool key Return
e2e_wait_window 'Message For - Ann' 10 >/dev/null || fail "the message did not appear"
kill -HUP "$pid"
kill -HUP "$pid" 2>/dev/null || true  # a second request does not cut the ending short
expect_saved 'Hup Site' 'SIGHUP with a message open' 0

# wait_said LINE: the session manager printed LINE within 20 s.
wait_said() {
    local i
    for ((i = 0; i < 200; i++)); do
        grep -qx -- "$1" "$E2E_TMP/sm.out" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

if [[ -n "$probe" ]]; then
    mkfifo "$E2E_TMP/sm.in"
    "$probe" <"$E2E_TMP/sm.in" >"$E2E_TMP/sm.out" 2>"$E2E_TMP/sm.err" &
    manager=$!
    E2E_PIDS+=("$manager")
    exec 5>"$E2E_TMP/sm.in"
    for ((i = 0; i < 100; i++)); do
        [[ -s "$E2E_TMP/sm.out" ]] && break
        sleep 0.1
    done
    SESSION_MANAGER=$(head -n 1 "$E2E_TMP/sm.out")
    [[ -n "$SESSION_MANAGER" ]] || fail "the session manager did not start: $(cat "$E2E_TMP/sm.err")"
    export SESSION_MANAGER
    start_with_site 'Logout Site'
    unset SESSION_MANAGER
    echo save >&5
    wait_said saved || fail "the save request was not answered: $(cat "$E2E_TMP/sm.out")"
    printf '"%s","%s"\r\n' 'Logout Site' "$url" >"$E2E_TMP/expected"
    cmp "$E2E_TMP/expected" "$data/ListWeb.Korrin" || fail "the save request did not save the site"
    e2e_running "$pid" || fail "the save request ended Orbilo"
    # Its autostart entry starts Orbilo at login; the session must not start it a second time.
    [[ "$(grep '^restart-hint' "$E2E_TMP/sm.out" | tail -n 1)" == "restart-hint 3" ]] ||
        fail "Orbilo did not ask never to be restarted: $(grep '^restart-hint' "$E2E_TMP/sm.out" | tr '\n' ' ')"
    note "the session manager's save request: the site was saved and the strip runs on"
    echo die >&5
    expect_saved 'Logout Site' "the session manager's end" 0
    exec 5>&-
    e2e_wait_exit "$manager" 10 || fail "the session manager did not end"
    [[ "$E2E_STATUS" == 0 ]] || fail "the session manager ended with $E2E_STATUS: $(cat "$E2E_TMP/sm.err")"
else
    note "no session manager probe given: the logout round was skipped"
fi

start_with_site 'X Site'
kill -KILL "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
expect_saved 'X Site' 'the X server killed' 1
