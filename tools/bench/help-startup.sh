#!/usr/bin/env bash
# Measures OrbiloHelp's start as tools/bench/startup.sh measures Orbilo's, and Orbilo's in the
# same run for reference: the time from exec until the window is mapped, and the resident
# memory once it is shown. The two programs alternate, so drift on a shared machine hits both.
# Usage: tools/bench/help-startup.sh [runs] (build first).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/e2e/lib.sh"
runs=${1:-10}

e2e_private_home
e2e_known_user Bench
e2e_start_xvfb 1280x1024
folder=$(e2e_program_folder "$root/build/bin/Orbilo.bin")
mkdir -p "$folder/Help"
cp "$root/build/bin/Help/OrbiloHelp.bin" "$folder/Help/OrbiloHelp.bin"
# Orbilo records itself once, so that the help starts without its "not present" message.
(cd "$folder" && exec ./Orbilo.bin) &
first=$!
e2e_wait_window Orbilo 20 >/dev/null || fail "the strip did not appear"
kill "$first"
wait "$first" 2>/dev/null || true

# measure DIR EXECUTABLE TITLE: prints "milliseconds KiB" for one start.
measure() {
    local dir=$1 exe=$2 title=$3 start pid w ms rss
    start=$(date +%s%N)
    (cd "$dir" && exec "./$exe") &
    pid=$!
    for ((w = 0; w < 4000; w++)); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 && break
        sleep 0.005
    done
    ((w < 4000)) || fail "$title did not appear"
    ms=$((($(date +%s%N) - start) / 1000000))
    sleep 0.3
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    for ((w = 0; w < 1000; w++)); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || break
        sleep 0.01
    done
    echo "$ms $rss"
}

help_times=() help_rss=() strip_times=() strip_rss=()
for ((r = 0; r < runs; r++)); do
    read -r ms rss < <(measure "$folder/Help" OrbiloHelp.bin 'Help - Orbilo')
    help_times+=("$ms") help_rss+=("$rss")
    read -r ms rss < <(measure "$folder" Orbilo.bin Orbilo)
    strip_times+=("$ms") strip_rss+=("$rss")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ht=$(median "${help_times[@]}") st=$(median "${strip_times[@]}")
hr=$(median "${help_rss[@]}") sr=$(median "${strip_rss[@]}")
echo "OrbiloHelp: exec to window mapped, median of $runs: ${ht} ms; resident memory ${hr} KiB"
echo "Orbilo (same run): exec to strip mapped, median of $runs: ${st} ms; resident memory ${sr} KiB"
awk -v a="$ht" -v b="$st" -v c="$hr" -v d="$sr" \
    'BEGIN {printf "ratio help/launcher: start %.2f, memory %.2f\n", a / b, c / d}'
