#!/usr/bin/env bash
# The portable folder made by tools/make-portable, on this machine: its layout and archive, run
# paths relative to the objects themselves, no trace of the build folder, a failed run that
# leaves the previous folder alone, and a copy elsewhere that loads Qt from itself alone.
# Usage: portable-folder.sh BIN_DIR QT_PLUGIN...
source "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")
shift
maker="$(dirname "$0")/../make-portable"
out="$E2E_TMP/made/Orbilo-portable"

"$maker" "$bin" "$out" "$@" >"$E2E_TMP/make.log" 2>&1 || fail "make-portable failed: $(cat "$E2E_TMP/make.log")"
note "$(tail -n 2 "$E2E_TMP/make.log" | tr '\n' ' ')"

for file in Orbilo.bin Orbilo.png qt.conf Help/OrbiloHelp.bin Help/qt.conf plugins/platforms/libqxcb.so \
    lib/libQt6Core.so.6 lib/libQt6Gui.so.6 lib/libQt6Widgets.so.6 lib/libQt6XcbQpa.so.6; do
    [[ -f "$out/$file" ]] || fail "the folder lacks $file: $(cd "$out" && find . | sort | head -n 40)"
done

# Every object finds the carried libraries through a run path relative to itself; the loader
# then takes no Qt library from the machine. (A library both the machine's own and the carried
# ones need, such as FreeType's brotli, may come from either side: the first to ask wins.)
elves=()
while IFS= read -r -d '' file; do
    head -c 4 "$file" | grep -q ELF && elves+=("$file")
done < <(find "$out" -type f -print0)
((${#elves[@]} > 10)) || fail "only ${#elves[@]} executables and libraries in the folder"
for elf in "${elves[@]}"; do
    dynamic=$(readelf -d "$elf")
    grep -q '(RPATH)' <<<"$dynamic" && fail "${elf#"$out"/} has an RPATH: $(grep PATH <<<"$dynamic")"
    runpath=$(sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p' <<<"$dynamic")
    [[ "$runpath" == '$ORIGIN'* && "$runpath" != *:* ]] || fail "${elf#"$out"/} has the run path '$runpath'"
    listing=$(env -u LD_LIBRARY_PATH ldd "$elf")
    while read -r name arrow path _; do
        [[ "$arrow" == "=>" ]] || continue
        [[ "$path" == /* ]] || fail "${elf#"$out"/} cannot find $name"
        [[ "$(realpath "$path")" == "$out"/* ]] && continue
        [[ "$name" == libQt6* ]] && fail "${elf#"$out"/} loads $name from $path"
    done <<<"$listing"
done

# The build machine's folders stay behind (the build folder, the source folder).
for path in "$bin" "$(realpath "$(dirname "$0")/../..")"; do
    leak=$(grep -rlF -- "$path" "$out" || true)
    [[ -z "$leak" ]] || fail "the folder names $path in: $leak"
done

# The archive holds the folder itself, under its own name.
mkdir "$E2E_TMP/unpacked"
tar -xzf "$out.tar.gz" -C "$E2E_TMP/unpacked"
diff -r "$out" "$E2E_TMP/unpacked/Orbilo-portable" >/dev/null || fail "the archive differs from the folder"

# A run that fails (here: no help program was built) leaves the previous folder and archive as
# they were, and no half-made folder beside them.
broken="$E2E_TMP/broken-bin"
mkdir -p "$broken"
cp "$bin/Orbilo.bin" "$bin/Orbilo.png" "$broken/"
before=$(cd "$out" && find . -type f -exec md5sum {} + | sort; md5sum <"$out.tar.gz")
if "$maker" "$broken" "$out" "$@" >"$E2E_TMP/broken.log" 2>&1; then
    fail "make-portable reported success without the help program"
fi
grep -q 'OrbiloHelp.bin is missing' "$E2E_TMP/broken.log" || fail "unclear failure: $(cat "$E2E_TMP/broken.log")"
[[ "$(cd "$out" && find . -type f -exec md5sum {} + | sort; md5sum <"$out.tar.gz")" == "$before" ]] ||
    fail "the failed run changed the folder"
[[ "$(ls -A "$(dirname "$out")")" == "$(printf 'Orbilo-portable\nOrbilo-portable.tar.gz')" ]] ||
    fail "the failed run left: $(ls -A "$(dirname "$out")")"

# A copy of the folder somewhere else runs, with Qt's own search paths pointing nowhere: Qt and
# the X platform plugin come from the copy.
e2e_private_home
e2e_known_user Ann
e2e_start_xvfb 1024x768
cp -a "$out" "$E2E_TMP/copy"
copy="$E2E_TMP/copy"
(cd "$copy" && exec env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH ./Orbilo.bin) &
pid=$!
E2E_PIDS+=("$pid")
strip=$(e2e_wait_window Orbilo 20) || fail "the strip of the copied folder did not appear"
for library in libQt6Core.so.6 libQt6Widgets.so.6 libqxcb.so; do
    grep -q " $copy/.*/$library\$" "/proc/$pid/maps" ||
        fail "$library was not loaded from the copy: $(grep -o '/[^ ]*libq[^ ]*\|/[^ ]*libQt6[^ ]*' "/proc/$pid/maps" | sort -u)"
done
xdotool windowfocus --sync "$strip" key F10
e2e_wait_exit "$pid" 10 || fail "F10 did not end the copied Orbilo"
[[ "$E2E_STATUS" == 0 ]] || fail "exit status $E2E_STATUS"
[[ -f "$copy/Orbilo/Set.Korrin" ]] || fail "no data folder beside the copied Orbilo.bin"
note "the copied folder ran with Qt from itself and wrote its data folder"
