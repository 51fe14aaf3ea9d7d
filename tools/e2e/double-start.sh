#!/usr/bin/env bash
# Two starts at the same instant, many times over: each time exactly one strip results, the other
# start ends with status 0 after bringing it forward, and the strip's process stays. The holder is
# then killed, so the next round also starts over a crashed holder's lock and socket. Last, a
# start while the strip is busy for 3 s is answered once it is free again, and makes no strip.
#   double-start.sh ORBILO [ROUNDS]   (100 rounds unless told)
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")
rounds=${2:-100}

e2e_private_home
e2e_known_user Ann
e2e_start_xvfb 1280x1024
folder=$(e2e_program_folder "$exe")

strips() { xdotool search --onlyvisible --name '^Orbilo$' 2>/dev/null | wc -l; }

start=$(date +%s%N)
for ((round = 1; round <= rounds; round++)); do
    (cd "$folder" && exec ./Orbilo.bin) &
    a=$!
    (cd "$folder" && exec ./Orbilo.bin) &
    b=$!
    E2E_PIDS+=("$a" "$b")
    # The second start ends once the first answers; both staying means two instances.
    for ((i = 0; i < 400; i++)); do
        e2e_running "$a" && e2e_running "$b" || break
        sleep 0.025
    done
    if ! e2e_running "$a"; then ended=$a survivor=$b; else ended=$b survivor=$a; fi
    e2e_wait_exit "$ended" 1 || fail "round $round: both starts are still running after 10 s"
    [[ "$E2E_STATUS" == 0 ]] || fail "round $round: the ending start exited with $E2E_STATUS"
    e2e_running "$survivor" || fail "round $round: no start stayed"
    e2e_wait_window Orbilo 10 >/dev/null || fail "round $round: no strip appeared"
    count=$(strips)
    [[ "$count" == 1 ]] || fail "round $round: $count strips"
    kill -KILL "$survivor"
    wait "$survivor" 2>/dev/null || true
    for ((i = 0; i < 200; i++)); do
        [[ "$(strips)" == 0 ]] && break
        sleep 0.01
    done
done
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
note "$rounds double starts: exactly one strip each time (${elapsed_ms} ms in all)"

# A strip that does not run its event loop for 3 s (longer than a second start ever waited for
# an answer before) is asked meanwhile, and comes forward when it runs again.
(cd "$folder" && exec ./Orbilo.bin) &
first=$!
E2E_PIDS+=("$first")
e2e_wait_window Orbilo 20 >/dev/null || fail "the strip did not appear"
kill -STOP "$first"
start=$(date +%s%N)
(cd "$folder" && exec ./Orbilo.bin) &
second=$!
E2E_PIDS+=("$second")
sleep 3
e2e_running "$second" || fail "the second start ended while the strip was busy"
kill -CONT "$first"
e2e_wait_exit "$second" 5 || fail "the second start was not answered once the strip was free"
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
[[ "$E2E_STATUS" == 0 ]] || fail "the second start exited with $E2E_STATUS"
count=$(strips)
[[ "$count" == 1 ]] || fail "$count strips after a start during a busy moment"
note "a start during a 3 s busy moment was answered after ${elapsed_ms} ms; one strip"
kill -TERM "$first"
e2e_wait_exit "$first" 10 || fail "the strip did not end on SIGTERM"
