#!/usr/bin/env bash
# The real Orbilo.bin with list files that today's readers lose or that are planted: each case is
# started, given a site through the Add URL box where it matters, and closed with F10.
#   - 20,000 sites with long addresses (17.2 MB, over the old 16 MiB cap) load whole, and the
#     added site makes 20,001 lines;
#   - 40,000 lines keep the 7,233 a group cannot hold;
#   - a line of three values ends the items and is kept with what follows; no item "extra";
#   - temporary files of an interrupted save are gone after a start;
#   - a symbolic link at ListWeb.Korrin is neither read nor written through: the save that would
#     replace it is refused with a message, and the file it points at stays as it was.
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")

e2e_private_home
e2e_start_xvfb 1280x1024
e2e_known_user Ann

folder=$(e2e_program_folder "$exe" saving)
data="$folder/Orbilo"
mkdir -p "$data"

settings() { printf '%s\r\n' 2 -1 -1 -1 "$1" 0 0 '""' -1 -1 -1 >"$data/Set.Korrin"; }
lines() { awk 'END { print NR }' "$1"; }

# run [SITE_URL SITE_NAME]: starts Orbilo, adds the site through the Add URL box when given,
# and presses F10. Sets PID and STRIP; leaves waiting for the end to the caller.
run() {
    (cd "$folder" && exec ./Orbilo.bin) &
    PID=$!
    E2E_PIDS+=("$PID")
    STRIP=$(e2e_wait_window Orbilo 30) || fail "the strip did not appear"
    if (($# == 2)); then e2e_add_site "$STRIP" "$1" "$2"; fi
    xdotool windowfocus --sync "$STRIP" key F10
}

run_to_end() {
    run "$@"
    e2e_wait_exit "$PID" 30 || fail "F10 did not end Orbilo"
    [[ "$E2E_STATUS" == 0 ]] || fail "exit status $E2E_STATUS"
}

# --- 20,000 sites, 17.2 MB ---------------------------------------------------------------------
pad=$(printf '%0818d' 0)
awk -v pad="$pad" 'BEGIN { for (i = 0; i < 20000; i++) printf "\"Site %d\",\"https://example.org/%d/%s\"\r\n", i, i, pad }' \
    >"$data/ListWeb.Korrin"
bytes=$(stat -c %s "$data/ListWeb.Korrin")
((bytes > 16 * 1024 * 1024)) || fail "the big list is only $bytes bytes"
cp "$data/ListWeb.Korrin" "$E2E_TMP/big"
settings 19999
run_to_end 'https://added.example/' 'Added'
[[ "$(lines "$data/ListWeb.Korrin")" == 20001 ]] || fail "ListWeb.Korrin holds $(lines "$data/ListWeb.Korrin") lines, not 20001"
cmp -s <(head -c "$bytes" "$data/ListWeb.Korrin") "$E2E_TMP/big" || fail "the 20,000 sites did not come back byte for byte"
[[ "$(tail -n 1 "$data/ListWeb.Korrin")" == $'"Added","https://added.example/"\r' ]] || fail "the added site is not the last line"
[[ "$(sed -n 5p "$data/Set.Korrin")" == $'20000\r' ]] || fail "the count is $(sed -n 5p "$data/Set.Korrin")"
note "$bytes bytes of 20,000 sites loaded whole; with the added site the file holds 20,001 lines"

# --- 40,000 lines --------------------------------------------------------------------------------
awk 'BEGIN { for (i = 0; i < 40000; i++) printf "\"Site %d\",\"https://example.org/%d\"\r\n", i, i }' >"$data/ListWeb.Korrin"
cp "$data/ListWeb.Korrin" "$E2E_TMP/forty"
settings 32766
run_to_end
cmp -s "$data/ListWeb.Korrin" "$E2E_TMP/forty" || fail "the 40,000-line file changed: $(lines "$data/ListWeb.Korrin") lines"
[[ "$(sed -n 5p "$data/Set.Korrin")" == $'32766\r' ]] || fail "the count is $(sed -n 5p "$data/Set.Korrin")"
note "a 40,000-line file loads the 32,767 items a group holds and keeps all 40,000 lines"

# --- three values on a line ------------------------------------------------------------------------
first=$'"alpha","http://a.example/"\r\n'
rest=$'"gamma","http://g.example/","extra"\r\n"beta","http://b.example/"\r\n'
printf '%s%s' "$first" "$rest" >"$data/ListWeb.Korrin"
settings 2
run_to_end 'http://d.example/' 'delta'
expected="$first"$'"delta","http://d.example/"\r\n'"$rest"
cmp -s "$data/ListWeb.Korrin" <(printf '%s' "$expected") || fail "ListWeb.Korrin holds: $(od -c "$data/ListWeb.Korrin" | head)"
note "a line of three values ended the items and was kept, with the line after it, behind the added site"

# --- leftovers ---------------------------------------------------------------------------------------
printf '"a","b"\r\n' >"$data/ListWeb.Korrin"
settings 0
for name in .ListFold.Korrin.tmp-0123456789abcdef .Set.Korrin.tmp-fedcba9876543210 ..Journal.Korrin.tmp-00000000000000aa; do
    printf 'half' >"$data/$name"
done
run_to_end
left=$(ls -A "$data" | grep '^\.' || true)
[[ -z "$left" ]] || fail "left over after a start: $left"
note "the temporary files of an interrupted save were removed at start"

# --- a symbolic link at ListWeb.Korrin -----------------------------------------------------------------
secret="$HOME/secret.txt"
printf '"private","token"\r\n' >"$secret"
rm "$data/ListWeb.Korrin"
ln -s "$secret" "$data/ListWeb.Korrin"
run_to_end
[[ -L "$data/ListWeb.Korrin" ]] || fail "the link was replaced by a save that did not need to"
cp -a "$data" "$E2E_TMP/before-link"
run 'https://added.example/' 'Added'
dialog=$(e2e_wait_window "Message For - Ann" 10) || fail "no message told that the save was refused"
[[ -n "${ORBILO_SCREENSHOTS:-}" ]] && e2e_screenshot "$ORBILO_SCREENSHOTS/save-refused.png"
xdotool windowfocus --sync "$dialog" key Return
e2e_wait_exit "$PID" 10 || fail "Orbilo did not end after the message"
[[ -L "$data/ListWeb.Korrin" ]] || fail "the link was replaced"
[[ "$(cat "$secret")" == $'"private","token"\r' ]] || fail "the link's target was changed: $(cat "$secret")"
diff -r --no-dereference "$data" "$E2E_TMP/before-link" >/dev/null || fail "the refused save changed files: $(diff -rq --no-dereference "$data" "$E2E_TMP/before-link")"
note "a link at ListWeb.Korrin was not read nor written through; the save was refused and told"
