#!/usr/bin/env bash
# Orbilo side by side with the launchers it is measured against, on one private Xvfb, interleaved
# round by round so that the machine's load falls on all of them alike: the time from exec until
# the first window is mapped, the resident memory once it is up, and for Orbilo the time from F10
# until the process is gone. The references: a bare Qt 6 strip (build/bench/orbilo_barestrip), the
# same strip completing over every name with a QCompleter (memory), rofi -dmenu and dmenu over the
# same names when installed (tools/install-deps --bench). Every Program, File and Folder item's
# target exists, so each is tested and loaded.
#
# The memory is read, and F10 pressed, SETTLE_MS (1500) after the map, once the list is loaded.
#
# Usage: tools/bench/compare.sh [ROUNDS] [ITEMS-A-GROUP...]   (build with the ci preset first)
#   tools/bench/compare.sh 15 100 32767
#   tools/bench/compare.sh 5 0 100 1000 10000 32767
# Prints, for each size, the median of each figure and the median of the per-round ratios.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/e2e/lib.sh"
rounds=${1:-15}
shift || true
sizes=("$@")
((${#sizes[@]})) || sizes=(100 32767)
bench="$root/build/bench"
settle=${SETTLE_MS:-1500}
timer="$bench/orbilo_maptimer"
[[ -x "$timer" && -x "$bench/orbilo_barestrip" && -x "$root/build/bin/Orbilo.bin" ]] ||
    fail "install and build first: tools/install-deps --bench && cmake --preset ci && cmake --build --preset ci"

e2e_private_home
e2e_known_user Bench
e2e_start_xvfb 1280x1024
folder=$(e2e_program_folder "$root/build/bin/Orbilo.bin" bench)
data="$folder/Orbilo"
targets="$E2E_TMP/targets"
mkdir -p "$data" "$targets"
have_rofi=$(command -v rofi || true)
have_dmenu=$(command -v dmenu || true)

# prepare N: N items a group in Orbilo's files, and the same 4N names for the others.
prepare() {
    local n=$1
    (cd "$targets" && for ((i = $(find . -maxdepth 1 -name 'f*' | wc -l); i < n; i++)); do
        : >"f$i"
        mkdir "d$i"
    done)
    awk -v n="$n" -v t="$targets" -v d="$data" -v names="$E2E_TMP/names" 'BEGIN {
        printf "" > (d "/ListFile.Korrin"); printf "" > (d "/ListFold.Korrin")
        printf "" > (d "/ListProg.Korrin"); printf "" > (d "/ListWeb.Korrin"); printf "" > names
        for (i = 0; i < n; i++) {
            printf "\"Document %05d\",\"%s/f%d\"\r\n", i, t, i > (d "/ListFile.Korrin")
            printf "\"Folder %05d\",\"%s/d%d\"\r\n", i, t, i > (d "/ListFold.Korrin")
            printf "\"Program %05d\",\"%s/f%d\"\r\n", i, t, i > (d "/ListProg.Korrin")
            printf "\"Site %05d\",\"https://www.example.org/pages/%05d/index.html\"\r\n", i, i > (d "/ListWeb.Korrin")
            printf "Document %05d\nFolder %05d\nProgram %05d\nSite %05d\n", i, i, i, i > names
        }
    }'
    local last=$((n - 1))
    printf '%s\r\n' 2 "$last" "$last" "$last" "$last" 150 300 '""' -1 -1 -1 >"$data/Set.Korrin"
}

# measure NAME ARGS...: one run; appends "map rss exit" to $E2E_TMP/NAME.
measure() {
    local name=$1
    shift
    "$timer" --settle "$settle" "$@" >>"$E2E_TMP/$name" 2>>"$E2E_TMP/errors" || echo "-1 -1 -1" >>"$E2E_TMP/$name"
}

median() { sort -n | awk '{a[NR] = $1} END {if (NR == 0) print "n/a"; else print a[int((NR + 1) / 2)]}'; }
column_of() { awk -v c="$2" '{print $c}' "$E2E_TMP/$1"; }
# ratio A B COLUMN: the median of the per-round ratios A/B.
ratio() {
    paste -d' ' <(column_of "$1" "$3") <(column_of "$2" "$3") |
        awk '$1 > 0 && $2 > 0 {printf "%.3f\n", $1 / $2}' | median
}
mib() { awk '{printf "%.1f\n", $1 / 1024}'; }

echo "$rounds rounds a size, interleaved; medians (ratios: median of the per-round ratios)"
for n in "${sizes[@]}"; do
    prepare "$n"
    rm -f "$E2E_TMP"/{orbilo,bare,completer,rofi,dmenu}
    # One run first, so that every measured run finds the same files and caches.
    (cd "$folder" && "$timer" --exit-key F10 -- ./Orbilo.bin >/dev/null)
    for ((r = 0; r < rounds; r++)); do
        (cd "$folder" && measure orbilo --exit-key F10 -- ./Orbilo.bin)
        measure bare -- "$bench/orbilo_barestrip"
        measure completer -- "$bench/orbilo_barestrip" "$E2E_TMP/names"
        [[ -n "$have_rofi" ]] && measure rofi --stdin "$E2E_TMP/names" -- rofi -dmenu
        [[ -n "$have_dmenu" ]] && measure dmenu --stdin "$E2E_TMP/names" -- dmenu
    done
    echo
    echo "== $n items a group ($((4 * n)) items) =="
    printf '%-32s %10s %12s %10s\n' "" "mapped ms" "resident MiB" "exit ms"
    for who in orbilo bare completer rofi dmenu; do
        [[ -s "$E2E_TMP/$who" ]] || continue
        printf '%-32s %10s %12s %10s\n' "$who" "$(column_of "$who" 1 | median)" \
            "$(column_of "$who" 2 | median | mib)" "$(column_of "$who" 3 | median)"
    done
    echo "ratios of the time to the mapped strip, Orbilo / reference:"
    echo "  bare Qt strip $(ratio orbilo bare 1)   Qt strip + completer $(ratio orbilo completer 1)"
    [[ -s "$E2E_TMP/rofi" ]] && echo "  rofi -dmenu $(ratio orbilo rofi 1)"
    [[ -s "$E2E_TMP/dmenu" ]] && echo "  dmenu $(ratio orbilo dmenu 1)"
    echo "resident memory, Orbilo / Qt strip + completer: $(ratio orbilo completer 2)"
done
[[ -s "$E2E_TMP/errors" ]] && { echo; echo "errors:"; sort -u "$E2E_TMP/errors"; }
exit 0
