#!/usr/bin/env bash
# OrbiloHelp's topics as a reader pages through them: Show Topic, "Code and Command", Continue
# eight times to its last page, Go Back once, Hide Topic. The details frame of the page gone back
# to is drawn as it was on the way forward, and Hide Topic brings back the imitated main window
# as it was at start. Photographs one page of every topic (ORBILO_SCREENSHOTS) at the smallest
# screen the help accepts and at 1920x1080.
# Usage: topics.sh Orbilo.bin OrbiloHelp.bin WIDTHxHEIGHT [openbox|bare]
source "$(dirname "$0")/lib.sh"
launcher=$(realpath "$1")
helper=$(realpath "$2")
size=${3:-800x600}
desktop=${4:-bare}
shots=${ORBILO_SCREENSHOTS:-}

e2e_private_home
e2e_known_user Ann
e2e_start_xvfb "$size"
if [[ "$desktop" == openbox ]]; then
    openbox >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    sleep 1
fi
folder=$(e2e_program_folder "$launcher")
mkdir -p "$folder/Help"
cp "$helper" "$folder/Help/OrbiloHelp.bin"

# Orbilo's first start records it for the help; it is closed again so that its strip, which
# floats above every window, covers none of the pages.
(cd "$folder" && exec ./Orbilo.bin) &
orbilo=$!
E2E_PIDS+=($orbilo)
strip=$(e2e_wait_window Orbilo 20) || fail "the strip did not appear"
xdotool windowactivate --sync "$strip" key F10 2>/dev/null || xdotool key --window "$strip" F10
e2e_wait_exit "$orbilo" 10 || fail "Orbilo did not close with F10"
(cd "$folder/Help" && exec ./OrbiloHelp.bin) &
E2E_PIDS+=($!)
window=$(e2e_wait_window 'Help - Orbilo' 20) || fail "the help window did not appear"
sleep 0.5

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.4
}
# grab NAME [GEOMETRY]: the window's client area, or a part of it, into $E2E_TMP/NAME.png.
grab() {
    # The pointer leaves the window first, so that no tooltip covers what is compared.
    xdotool mousemove 0 0
    sleep 0.6
    import -window "$window" "$E2E_TMP/$1-whole.png"
    if [[ -n "${2:-}" ]]; then
        convert "$E2E_TMP/$1-whole.png" -crop "$2" +repage "$E2E_TMP/$1.png"
    else
        mv "$E2E_TMP/$1-whole.png" "$E2E_TMP/$1.png"
    fi
}
# differing A B: how many pixels of two pictures differ.
differing() { compare -metric AE "$E2E_TMP/$1.png" "$E2E_TMP/$2.png" null: 2>&1 | awk '{print int($1)}'; }
shot() { [[ -n "$shots" ]] && e2e_screenshot "$shots/topics-$1-$size.png" || true; }

picture=544x340+240+8
details=576x140+8+350
show_topic() { click $((8 + 60)) $((496 + 13)); }
topic() { click $((8 + 14)) $((8 + 22 + ($1 - 1) * 26 + 11)); }
continue_page() { click $((8 + 464 + 64 + 16)) $((350 + 74 + 4 + 16)); }
go_back() { click $((8 + 464 + 120 / 15 + 16)) $((350 + 74 + 4 + 16)); }

grab start "$picture"
show_topic
topic 8
grab code1 "$picture"
[[ $(differing start code1) -gt 1000 ]] || fail "\"Code and Command\" did not change the picture frame"
shot code-and-command-1
grab page1 "$details"
previous=page1
for page in 2 3 4 5 6 7 8 9; do
    continue_page
    grab "page$page" "$details"
    [[ $(differing "$previous" "page$page") -gt 0 ]] ||
        fail "Continue to page $page changed nothing"
    previous="page$page"
    [[ $page == 2 || $page == 6 || $page == 9 ]] && shot "code-and-command-$page"
done
grab code9pic "$picture"
[[ $(differing code1 code9pic) -gt 1000 ]] || fail "the reference card did not replace the introduction"
go_back
grab back8 "$details"
[[ $(differing page8 back8) == 0 ]] || fail "Go Back from page 9 did not show page 8 as it was"
show_topic  # Hide Topic
grab hidden "$picture"
if [[ $(differing start hidden) != 0 ]]; then
    [[ -n "$shots" ]] && cp "$E2E_TMP/start.png" "$E2E_TMP/hidden.png" "$shots/" || true
    fail "Hide Topic did not bring back the imitated main window"
fi

# One page of every other topic, photographed; the last page of the stepping ones.
if [[ -n "$shots" ]]; then
    show_topic
    for t in 1 2 3 4 5 6 7 9 10 11 12; do
        topic "$t"
        case $t in 3) continue_page ;; 4) continue_page; continue_page ;; esac
        shot "topic-$t"
    done
fi
note "paged through \"Code and Command\" and back at $size ($desktop)"
