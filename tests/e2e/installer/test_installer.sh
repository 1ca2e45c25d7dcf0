#!/bin/bash
# The installer in a real terminal, run from a copy of the distribution
# diskette: the universal edition (text files converted: the same text with
# the Czech letters code page 437 lacks turned into base letters, written as
# fresh numbers) and the Czech edition (every file copied as it is), each
# installed game starting in its directory; the cancel key; the three sound
# answers giving one installation; Enter alone installing below $HOME; a
# missing source file named on the screen, the closing screen still shown,
# and exit code 1.
source "$(dirname "$0")/../lib.sh"
disk="$QXB_DIST_DIR/disk"
[ -x "$disk/install" ] || e2e_fail "installer not built: $disk/install"
: "${QXB_SOURCE_DIR:=$(cd "$(dirname "$0")/../../.." && pwd)}"
table_header="$QXB_SOURCE_DIR/textfiles/transliterate.h"
[ -f "$table_header" ] || e2e_fail "no transliteration table at $table_header"

text_files="STORY LOKACE10 LOKACE0 LOKACE1 LOKACE2 LOKACE3"

# --- the encoded text files, decoded in the shell --------------------------------

# Prints one line per word of the encoded text file $1: the character code,
# or "end" for a line end (the word 30000).
decode()
{
    od -An -v -w2 -tu2 --endian=little "$1" |
        awk '{ w = $1 + 0; if (w == 30000) print "end"; else print ((int(w / 10) % 100) + 100 * int(w / 10000)) % 256 }'
}

# The transliteration table as "code base-letter-code" lines, read from the
# header both programs are built with.
sed -n "s/.*case 0x\([0-9a-f][0-9a-f]\): return '\(.\)';.*/\1 \2/p" "$table_header" |
    while read -r hex letter; do printf '%d %d\n' "0x$hex" "'$letter"; done >"$E2E_TMP/table"
[ "$(wc -l <"$E2E_TMP/table")" -ge 20 ] || e2e_fail "could not read the transliteration table from $table_header"

# Reads decoded lines and prints them with the table applied.
transliterate()
{
    awk 'NR == FNR { to[$1] = $2; next } { print (($1 in to) ? to[$1] : $1) }' "$E2E_TMP/table" -
}

# How many decoded characters of file $1 the table would change.
czech_letters()
{
    decode "$1" | awk 'NR == FNR { to[$1] = 1; next } ($1 in to) { n++ } END { print n + 0 }' "$E2E_TMP/table" -
}

# --- running the installer ------------------------------------------------------

# A fresh copy of the diskette; prints its path.
fresh_disk()
{
    local copy
    copy=$(mktemp -d "$E2E_TMP/disk.XXXXXX")
    cp -p "$disk"/* "$copy/" || e2e_fail "could not copy $disk"
    printf '%s\n' "$copy"
}

# install_through DISK KEY TARGET ANSWER... [-- ENV...]: runs the installer in
# DISK with the environment ENV, presses KEY at the edition screen, types
# TARGET (empty: Enter alone), passes the joke screen and gives the sound
# menu the ANSWERs in turn (every answer but the last must show the menu
# again). Waits for the closing screen's first line.
install_through()
{
    local copy="$1" key="$2" target="$3"
    shift 3
    local answers=() env=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do answers+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    env=("$@")
    e2e_start "$copy" env "${env[@]+"${env[@]}"}" ./install
    e2e_wait_for "Pro zruseni instalace stisknete jakoukoli jinou klavesu." 15 "edition screen"
    e2e_send_text "$key"
    e2e_wait_for "Zadej cestu [Enter pro navolenou]:" 10 "target screen"
    e2e_assert_contains "Nainstalovat do: C:\\ORNAVEX\\QXB" "target screen"
    [ -n "$target" ] && e2e_send_text "$target"
    e2e_send_keys Enter
    e2e_wait_for "  ted..." 10 "joke screen"
    e2e_send_keys Space
    local i last=$((${#answers[@]} - 1))
    for i in "${!answers[@]}"; do
        e2e_wait_for "'3': PC beeper" 10 "sound menu before answer '${answers[$i]}'"
        # The answer field right behind the question is empty again.
        e2e_assert_eq "30 3 1" "$(e2e_cursor)" "cursor at the sound question before answer '${answers[$i]}'"
        e2e_send_text "${answers[$i]}"
        e2e_send_keys Enter
        if [ "$i" -lt "$last" ]; then
            e2e_wait_for "'3': PC beeper" 10 "sound menu after answer '${answers[$i]}'"
            local deadline=$((SECONDS + 10))
            until [ "$(e2e_cursor)" = "30 3 1" ]; do
                [ "$SECONDS" -ge "$deadline" ] && e2e_fail "answer '${answers[$i]}' did not show the sound menu again"
                sleep 0.05
            done
        fi
    done
    e2e_wait_for "  Instalace Operation Tarvosk II - Pelvard Droskel ukoncena." 60 "closing screen"
}

# Ends the closing screen with a key and expects exit code $1.
close_installer()
{
    e2e_assert_contains "        rychlejsi harddisk a v klidu nadavej dal." "closing screen"
    e2e_send_keys Space
    e2e_expect_exit "$1" 10
    e2e_expect_cooked
}

# check_czech DIR: the Czech edition in DIR, every file as on the diskette.
check_czech()
{
    local dir="$1" name
    cmp -s "$disk/QXB-C.EX_" "$dir/QXB.EXE" || e2e_fail "$dir/QXB.EXE is not QXB-C.EX_"
    [ -x "$dir/QXB.EXE" ] || e2e_fail "$dir/QXB.EXE is not executable"
    for name in $text_files; do
        cmp -s "$disk/$name.TE_" "$dir/$name.TEX" || e2e_fail "$dir/$name.TEX differs from $name.TE_"
    done
}

# check_universal DIR: the universal edition in DIR; every text file has as
# many words as its source, line ends where they were, and decodes to the
# source's text transliterated, while its numbers differ from the source's.
check_universal()
{
    local dir="$1" name
    cmp -s "$disk/QXB-U.EX_" "$dir/QXB.EXE" || e2e_fail "$dir/QXB.EXE is not QXB-U.EX_"
    [ -x "$dir/QXB.EXE" ] || e2e_fail "$dir/QXB.EXE is not executable"
    local letters_before=0
    for name in $text_files; do
        local src="$disk/$name.TE_" out="$dir/$name.TEX"
        [ -f "$out" ] || e2e_fail "$out was not written"
        [ "$(stat -c %s "$src")" = "$(stat -c %s "$out")" ] || e2e_fail "$out is not as long as $name.TE_"
        decode "$src" | transliterate >"$E2E_TMP/want"
        decode "$out" >"$E2E_TMP/got"
        cmp -s "$E2E_TMP/want" "$E2E_TMP/got" ||
            e2e_fail "$out does not decode to the transliterated text of $name.TE_: $(diff "$E2E_TMP/want" "$E2E_TMP/got" | head -5 | tr '\n' ' ')"
        cmp -s "$src" "$out" && e2e_fail "$out holds the same numbers as $name.TE_"
        [ "$(czech_letters "$out")" = 0 ] || e2e_fail "$out still holds letters code page 437 lacks"
        letters_before=$((letters_before + $(czech_letters "$src")))
    done
    # The comparison means something only if the sources held such letters.
    [ "$letters_before" -gt 100 ] || e2e_fail "the diskette's text files hold only $letters_before Czech letters"
}

# play_installed DIR TEXT: the installed game starts in DIR and shows its
# first location, whose first line holds TEXT; F10 ends it.
play_installed()
{
    e2e_start "$1" ./QXB.EXE
    e2e_wait_for "Zbastlila Ornavex Corporation roku 1996" 30 "title of the game in $1"
    e2e_send_keys Space
    e2e_wait_for "'Y' to yes" 30 "intro question of the game in $1"
    e2e_send_text n
    e2e_wait_for "Points: 0 of 255" 15 "first location of the game in $1"
    e2e_wait_for "$2" 5 "first location of the game in $1"
    e2e_send_keys F10
    e2e_expect_exit 0 10
}

# --- the universal edition ------------------------------------------------------

# Short paths, so the closing screen's line naming them fits on its row.
targets=$(mktemp -d /tmp/qxbi.XXXXXX)
e2e_on_exit rm -rf "$targets"
universal="$targets/a/b/QXB"
copy=$(fresh_disk)
start=$SECONDS
# Not a number and a number out of range show the menu again.
install_through "$copy" u "$universal" abc 7 1
e2e_wait_for "  Program byl nainstalovan do $universal." 5 "closing screen"
close_installer 0
check_universal "$universal"
e2e_log "universal edition installed and converted ($((SECONDS - start)) s)"
play_installed "$universal" "  Stojís na tramvajové zastávce kousek od Gymnázia Bradlavská."
e2e_log "installed universal edition starts"

# --- the Czech edition ----------------------------------------------------------

czech="$targets/c/QXB"
copy=$(fresh_disk)
# A typed directory that ends in a backslash.
install_through "$copy" C "$czech\\" 2
e2e_wait_for "  Program byl nainstalovan do $czech." 5 "closing screen"
close_installer 0
check_czech "$czech"
[ "$(ls "$czech" | sort | tr '\n' ' ')" = "LOKACE0.TEX LOKACE1.TEX LOKACE10.TEX LOKACE2.TEX LOKACE3.TEX QXB.EXE STORY.TEX " ] ||
    e2e_fail "the Czech installation holds: $(ls "$czech" | tr '\n' ' ')"
e2e_log "Czech edition installed"
play_installed "$czech" "  Stojíš na tramvajové zastávce kousek od Gymnázia Bradlavská."
e2e_log "installed Czech edition starts"

# Answers 3 and 1 give the same installation as answer 2; the second of them
# goes over an existing installation and replaces its files.
czech3="$targets/c3"
install_through "$copy" c "$czech3" 3
close_installer 0
diff -r "$czech" "$czech3" >/dev/null || e2e_fail "answers 2 and 3 gave different Czech installations"
printf 'stale\n' >"$czech3/STORY.TEX"
install_through "$copy" c "$czech3" 1
close_installer 0
diff -r "$czech" "$czech3" >/dev/null || e2e_fail "answer 1 did not install the same files over an installation"
e2e_log "sound answers 1, 2 and 3 install the same files"

# --- Enter alone: the default C:\ORNAVEX\QXB, the drive standing for $HOME -------

home="$E2E_TMP/home"
mkdir -p "$home"
copy=$(fresh_disk)
install_through "$copy" U "" 3 -- HOME="$home"
e2e_wait_for "  Program byl nainstalovan do C:\\ORNAVEX\\QXB." 5 "closing screen of the default target"
close_installer 0
check_universal "$home/ORNAVEX/QXB"
[ "$(ls -A "$home")" = "ORNAVEX" ] || e2e_fail "the home directory holds: $(ls -A "$home" | tr '\n' ' ')"
e2e_log "Enter alone installs into \$HOME/ORNAVEX/QXB"

# --- cancel: nothing written ----------------------------------------------------

copy=$(fresh_disk)
(cd "$copy" && ls -lA --time-style=full-iso && stat -c "%y" . && md5sum ./*) >"$E2E_TMP/disk_before"
home2="$E2E_TMP/home2"
mkdir -p "$home2"
for key in x Escape F1; do
    e2e_start "$copy" env HOME="$home2" ./install
    e2e_wait_for "Pro zruseni instalace stisknete jakoukoli jinou klavesu." 15 "edition screen"
    if [ "$key" = x ]; then e2e_send_text x; else e2e_send_keys "$key"; fi
    if [ "$key" = F1 ]; then
        # An extended key: its second code answers the cancel screen's key wait.
        e2e_expect_exit 0 10
        e2e_assert_contains "  Instalace zrusena uzivatelem." "after F1"
    else
        e2e_wait_for "  Instalace zrusena uzivatelem." 10 "cancel screen after $key"
        e2e_assert_not_contains "Zadej cestu" "cancel screen after $key"
        e2e_send_keys Space
        e2e_expect_exit 0 10
    fi
    e2e_expect_cooked
done
(cd "$copy" && ls -lA --time-style=full-iso && stat -c "%y" . && md5sum ./*) >"$E2E_TMP/disk_after"
cmp -s "$E2E_TMP/disk_before" "$E2E_TMP/disk_after" || e2e_fail "cancelling changed the diskette: $(diff "$E2E_TMP/disk_before" "$E2E_TMP/disk_after")"
[ -z "$(ls -A "$home2")" ] || e2e_fail "cancelling wrote into HOME: $(ls -A "$home2")"
e2e_log "x, Escape and F1 cancel and write nothing"

# --- a failing copy --------------------------------------------------------------

# LOKACE2.TE_ is missing; LOKACE3.TE_, the last copy, is a FIFO that holds the
# copying screen until the test feeds it, so the screen can be read.
copy=$(fresh_disk)
rm "$copy/LOKACE2.TE_"
cp "$copy/LOKACE3.TE_" "$E2E_TMP/LOKACE3.real"
rm "$copy/LOKACE3.TE_"
mkfifo "$copy/LOKACE3.TE_"
feeder=""
e2e_on_exit '[ -n "$feeder" ] && kill "$feeder" 2>/dev/null'
broken="$targets/broken"
e2e_start "$copy" ./install
e2e_wait_for "Pro zruseni instalace stisknete jakoukoli jinou klavesu." 15 "edition screen"
e2e_send_text c
e2e_wait_for "Zadej cestu [Enter pro navolenou]:" 10 "target screen"
e2e_send_text "$broken"
e2e_send_keys Enter
e2e_wait_for "  ted..." 10 "joke screen"
e2e_send_keys Space
e2e_wait_for "'3': PC beeper" 10 "sound menu"
e2e_send_text 2
e2e_send_keys Enter
# The copying screen must be on the terminal while the copies run (they are
# messages for the user, and the last copy is still waiting).
copying_shown=""
deadline=$((SECONDS + 15))
while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_screen | grep -qF "LOKACE2.TE_" && { copying_shown=yes; break; }
    sleep 0.1
done
if [ -n "$copying_shown" ]; then
    line=$(e2e_screen | grep -F "LOKACE2.TE_")
    case "$line" in
    *"soubor nenalezen"*) ;;
    *) e2e_fail "the failed copy's line gives no reason: \"$line\"" ;;
    esac
    # The five copies before it each showed their line.
    [ "$(e2e_screen | grep -cF "1 soubor(u) zkopirovano.")" = 5 ] || e2e_fail "not five lines of successful copies"
    e2e_assert_not_contains "ukoncena." "copying screen"
else
    late_failure="while the last copy waited, the terminal did not show the copying screen with the line of the failed LOKACE2.TE_"
    e2e_screen >"$E2E_TMP/late_pane"
    e2e_log "FAILING (checked on): $late_failure"
fi
cat "$E2E_TMP/LOKACE3.real" >"$copy/LOKACE3.TE_" &
feeder=$!
e2e_wait_for "  Instalace Operation Tarvosk II - Pelvard Droskel ukoncena." 30 "closing screen after a failed copy"
e2e_assert_contains "  Program byl nainstalovan do $broken." "closing screen after a failed copy"
e2e_assert_contains "  Pokud doslo k chybe, zkus uvolnit pamet a zpustit instalaci znovu." "closing screen after a failed copy"
close_installer 1
wait "$feeder" 2>/dev/null
feeder=""
cmp -s "$disk/QXB-C.EX_" "$broken/QXB.EXE" || e2e_fail "QXB.EXE was not copied beside the failed copy"
for name in STORY LOKACE10 LOKACE0 LOKACE1 LOKACE3; do
    cmp -s "$disk/$name.TE_" "$broken/$name.TEX" || e2e_fail "$name.TEX was not copied beside the failed one"
done
[ -e "$broken/LOKACE2.TEX" ] && e2e_fail "a LOKACE2.TEX was written without a source"
e2e_log "after a failed copy the closing screen follows, exit code 1"

# The universal edition converts its text files: a missing one ends the
# installer with the run-time error report.
copy=$(fresh_disk)
rm "$copy/LOKACE1.TE_"
e2e_start "$copy" ./install
e2e_wait_for "Pro zruseni instalace stisknete jakoukoli jinou klavesu." 15 "edition screen"
e2e_send_text u
e2e_wait_for "Zadej cestu [Enter pro navolenou]:" 10 "target screen"
e2e_send_text "$targets/broken_u"
e2e_send_keys Enter
e2e_wait_for "  ted..." 10 "joke screen"
e2e_send_keys Space
e2e_wait_for "'3': PC beeper" 10 "sound menu"
e2e_send_text 1
e2e_send_keys Enter
e2e_expect_exit 2 60
e2e_expect_cooked
e2e_assert_contains "Runtime error 2: LOKACE1.TE_" "after a missing file in the conversion"
e2e_assert_not_contains "ukoncena." "after a missing file in the conversion"
cmp -s "$disk/QXB-U.EX_" "$targets/broken_u/QXB.EXE" || e2e_fail "QXB.EXE was not copied before the conversion failed"
e2e_log "a missing text file stops the conversion with Runtime error 2"

# A file where a directory level should be made: the run-time error report
# naming it, exit code 5 (access denied), nothing copied.
copy=$(fresh_disk)
printf 'in the way\n' >"$targets/afile"
e2e_start "$copy" ./install
e2e_wait_for "Pro zruseni instalace stisknete jakoukoli jinou klavesu." 15 "edition screen"
e2e_send_text c
e2e_wait_for "Zadej cestu [Enter pro navolenou]:" 10 "target screen"
e2e_send_text "$targets/afile/QXB"
e2e_send_keys Enter
e2e_expect_exit 5 15
e2e_expect_cooked
e2e_assert_contains "Runtime error 5: $targets/afile" "after a file in the way of the target"
e2e_assert_not_contains "  ted..." "after a file in the way of the target"
[ "$(cat "$targets/afile")" = "in the way" ] || e2e_fail "the file in the way was changed"
e2e_log "a directory that cannot be made ends the installer with Runtime error 5"

if [ -n "${late_failure:-}" ]; then
    # The pane of that moment, not of the last run.
    e2e_stop
    printf -- '--- pane while the last copy waited ---\n%s\n------------\n' "$(cat "$E2E_TMP/late_pane")" >&2
    e2e_fail "$late_failure"
fi
e2e_pass "universal and Czech installations, defaults, cancel and failed copies"
