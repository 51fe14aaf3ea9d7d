#!/usr/bin/env bash
# The real Orbilo.bin killed with SIGKILL at every step of its exit save. A portable folder holds
# prepared list files of 4 x 5000 items, as in the measurement of the old save (ORBILO_ITEMS
# changes it); some items point at files that are gone and the sites have LF line ends, so that
# every file of the save differs from the one it replaces. A run without faults under strace finds
# the save's steps: each file created (fchmod), flushed (fsync), renamed (rename), the folder
# flushed (fsync) and the journal removed (unlink). Then, for each step, Orbilo is started afresh
# from the prepared files, F10 is pressed and strace kills it as it enters that system call; a
# normal start follows, and once its strip is up (the interrupted save finished or undone, the
# list loaded) the data folder must be byte for byte the old one or the new one, with no
# temporary file left. A second case saves the settings file alone (the strip pulled back on
# screen, every list file as the save would write it): one file, no journal, its rename deciding.
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")

if ! command -v strace >/dev/null; then
    note "skipped: strace is not installed (tools/install-deps installs it)"
    exit 0
fi
if ! strace -qq -o /dev/null true 2>/dev/null; then
    note "skipped: this system does not let strace trace a process"
    exit 0
fi

e2e_private_home
e2e_start_xvfb 1280x1024
e2e_known_user Ann

items=${ORBILO_ITEMS:-5000}
folder=$(e2e_program_folder "$exe" crash)
data="$folder/Orbilo"
old="$E2E_TMP/old"
new="$E2E_TMP/new"
targets="$E2E_TMP/targets"
mkdir -p "$old" "$targets"
# Targets for every item; every tenth item points at a file that is gone, so the save drops it.
( cd "$targets" && for ((i = 0; i < items; i++)); do : >"f$i"; mkdir "d$i"; done )
# prepare_old CASE: the data folder before the session. "all": every file differs from what the
# save writes; "settings": only the settings file does.
prepare_old() {
    rm -rf "$old"
    mkdir -p "$old"
    awk -v n="$items" -v t="$targets" -v all="$([[ $1 == all ]] && echo 1)" 'BEGIN {
        web_end = all ? "\n" : "\r\n"
        for (i = 0; i < n; i++) {
            gone = (all && i % 10 == 3) ? "gone" : ""
            printf "\"Document %d\",\"%s/f%s%d\"\r\n", i, t, gone, i > "'"$old"'/ListFile.Korrin"
            printf "\"Folder %d\",\"%s/d%s%d\"\r\n", i, t, gone, i > "'"$old"'/ListFold.Korrin"
            printf "\"Program %d\",\"%s/f%s%d\"\r\n", i, t, gone, i > "'"$old"'/ListProg.Korrin"
            printf "\"Site %d\",\"https://example.org/pages/%d/index.html\"%s", i, i, web_end > "'"$old"'/ListWeb.Korrin"
        }
    }'
    local last=$((items - 1)) top=150 left=300
    # Far off the screen: the strip starts inside it, and the exit saves where it stood.
    [[ $1 == settings ]] && top=-30000 left=-30000
    printf '%s\r\n' 2 "$last" "$last" "$last" "$last" "$top" "$left" '""' -1 -1 -1 >"$old/Set.Korrin"
}

# use_old: the data folder as prepared, and the per-user settings and runtime folder as before
# the first run, so that every run makes the same system calls before its save.
config="$E2E_TMP/config"
cp -a "$XDG_CONFIG_HOME" "$config"
use_old() {
    rm -rf "$data" "$XDG_CONFIG_HOME" "${XDG_RUNTIME_DIR:?}"/*
    cp -a "$old" "$data"
    cp -a "$config" "$XDG_CONFIG_HOME"
}

# start_orbilo [PREFIX...]: starts Orbilo in its folder (under PREFIX, e.g. strace) and sets PID
# (a subshell that ends with Orbilo's status; its report of the kill goes nowhere) and STRIP;
# fails when no strip appears.
start_orbilo() {
    (cd "$folder" && "$@" ./Orbilo.bin 2>>"$E2E_TMP/orbilo.log"; exit $?) 2>/dev/null &
    PID=$!
    E2E_PIDS+=("$PID")
    STRIP=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear ($*)"
}

check_case() {
    local case=$1
    prepare_old "$case"
    # A first run writes whatever a first run writes (caches of the fonts, say), so that the runs
    # below all make the same system calls before their save.
    use_old
    start_orbilo
    xdotool windowfocus --sync "$STRIP" key F10
    e2e_wait_exit "$PID" 20 || fail "F10 did not end Orbilo"

    # The save without faults: the new files, and the steps of the save in the trace.
    use_old
    trace="$E2E_TMP/trace"
    start_orbilo strace -f -qq -e trace=openat,fchmod,fsync,rename,unlink -o "$trace"
    xdotool windowfocus --sync "$STRIP" key F10
    e2e_wait_exit "$PID" 20 || fail "F10 did not end Orbilo"
    [[ "$E2E_STATUS" == 0 ]] || fail "exit status $E2E_STATUS"
    rm -rf "$new"
    cp -a "$data" "$new"
    diff -rq "$old" "$new" >/dev/null && fail "the save changed nothing"
    for name in "$old"/*; do
        if cmp -s "$name" "$new/$(basename "$name")"; then
            [[ $case == all || $(basename "$name") == Set.Korrin ]] && fail "$(basename "$name") was not rewritten"
        else
            [[ $case == settings && $(basename "$name") != Set.Korrin ]] && fail "$(basename "$name") was rewritten"
        fi
    done
    ls -A "$new" | grep -q '^\.' && fail "the save left $(ls -A "$new" | grep '^\.')"

    # The kill points: "SYSCALL N" for each call of the main thread from the first temporary file of
    # the data folder to the flush after the journal's removal (a save without a journal: to the end).
    # strace counts each system call's invocations on its own.
    mapfile -t points < <(awk -v data="$data" '
        NR == 1 { main = $1 }
        $1 != main { next }
        {
            call = $2; sub(/\(.*/, "", call)
            if (call != "fchmod" && call != "fsync" && call != "rename" && call != "unlink") {
                if (call == "openat" && index($0, data "/.Set.Korrin.tmp-") > 0) saving = 1
                next
            }
            count[call]++
            if (saving) print call, count[call]
            if (finishing && call == "fsync") saving = 0
            if (call == "unlink" && index($0, data "/.Journal.Korrin") > 0) finishing = 1
        }' "$trace")
    least=15
    [[ $case == settings ]] && least=4
    ((${#points[@]} >= least)) || fail "the save took only ${#points[@]} steps: ${points[*]}"
    note "$case: the save of $((4 * items)) items takes ${#points[@]} steps: ${points[*]}"

    old_loaded=0
    new_loaded=0
    for point in "${points[@]}"; do
        read -r call n <<<"$point"
        use_old
        start_orbilo strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=SIGKILL:when=$n"
        xdotool windowfocus --sync "$STRIP" key F10
        e2e_wait_exit "$PID" 20 || fail "Orbilo was still running after F10 (kill at $call $n)"
        [[ "$E2E_STATUS" == 137 ]] || fail "Orbilo was not killed at $call $n (status $E2E_STATUS)"

        # The next start: the strip up means the folder was recovered and the list loaded. It is
        # killed too, so that it saves nothing of its own.
        start_orbilo
        kill -KILL "$(pgrep -P "$PID")"
        e2e_wait_exit "$PID" 10 || fail "the checking start did not end"
        if diff -r "$data" "$old" >/dev/null; then
            ((++old_loaded))
        elif diff -r "$data" "$new" >/dev/null; then
            ((++new_loaded))
        else
            fail "killed at $call $n, the next start found neither the old nor the new files: $(diff -rq "$data" "$old"; diff -rq "$data" "$new")"
        fi
    done
    note "$case: ${#points[@]} kill points, all pass: $old_loaded times the whole old list, $new_loaded times the whole new one"
}

check_case all
check_case settings
