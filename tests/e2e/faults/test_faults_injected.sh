#!/bin/bash
# System calls made to fail under strace, in plain mode: every message names
# what really happened. A failed sync of the folder after the rename is a
# failed save that never claims the earlier one is safe (it is gone); a
# folder that cannot be opened is a failed save that lost nothing; a save
# killed half-way leaves a temporary file that the next start (or the next
# save) removes, and only that; a data file that is there but cannot be
# opened is named with its cause, not called missing; a failing disk under
# an existing save is not called read-only.
source "$(dirname "$0")/../lib.sh"
command -v strace >/dev/null || e2e_fail "strace is not installed"
dir=$(e2e_game_copy)
cd "$dir" || e2e_fail "no game folder"

# play INPUT [STRACE-ARGS...]: the game in plain mode on the lines of
# INPUT, under strace when arguments are given; the output goes to
# $E2E_TMP/out, the exit code to $rc.
play()
{
    local input="$1"
    shift
    if [ $# -gt 0 ]; then
        printf "$input" | strace -f -o "$E2E_TMP/strace" "$@" ./qxb --plain >"$E2E_TMP/out" 2>&1
    else
        printf "$input" | ./qxb --plain >"$E2E_TMP/out" 2>&1
    fi
    rc=$?
}
shows() { grep -qF -- "$1" "$E2E_TMP/out" || { cat "$E2E_TMP/out"; e2e_fail "$2: no \"$1\""; }; }
shows_not() { ! grep -qF -- "$1" "$E2E_TMP/out" || { cat "$E2E_TMP/out"; e2e_fail "$2: \"$1\" shown"; }; }

opening='\nn\n'
play "${opening}F5\nhra\n\nF10\n"
shows "Proces byl úspěšně ukončen" "the first save"
cp hra.sav "$E2E_TMP/tram.sav"

# The second fsync of a save is the folder's, after the rename.
play "${opening}v\nF5\nhra\ny\n\nF10\n" -e trace=fsync -e inject=fsync:error=EIO:when=2
shows "Hru se uložit nepodařilo!" "a failed sync of the folder"
shows "Starou hru už pod tím jménem možná nemáš; ulož to radši znovu." "a failed sync of the folder"
shows_not "Nic se neztratilo" "a failed sync of the folder"
! cmp -s hra.sav "$E2E_TMP/tram.sav" || e2e_fail "hra.sav should hold the new record after the rename"
e2e_log "failed folder sync: the earlier save is gone, the message does not say nothing was lost"

# The folder cannot be opened (too many files open): the save fails whole.
cp "$E2E_TMP/tram.sav" hra.sav
play "${opening}v\nF5\nhra\ny\n\nF10\n" -P . -e trace=openat -e inject=openat:error=EMFILE
shows "Hru se uložit nepodařilo!" "the folder not opened"
shows "Počítač má otevřených souborů nad hlavu, další už nevezme." "the folder not opened"
shows "Nic se neztratilo" "the folder not opened"
cmp -s hra.sav "$E2E_TMP/tram.sav" || e2e_fail "the earlier save changed though the save failed"
[ -z "$(ls -A | grep '^\.qxb-save-')" ] || e2e_fail "a temporary file stayed"
e2e_log "folder not opened: a failed save, the earlier one intact"

# Killed at the rename: the temporary file stays, and goes at the next start
# once it is older than the game; what is not exactly one of ours stays.
play "${opening}v\nF5\nnova\n\nF10\n" -e trace=rename,renameat,renameat2 -e inject=rename,renameat,renameat2:signal=SIGKILL
stale=$(ls -A | grep '^\.qxb-save-......$')
[ -n "$stale" ] || e2e_fail "no temporary file left by the kill (the test needs one)"
touch .qxb-save-abc .qxb-save-abcdefg notes.txt
touch -d '+1 minute' .qxb-save-Fresh1  # newer than the next game: another game's, being written
other=""
if id nobody >/dev/null 2>&1 && cp "$stale" .qxb-save-Other1 && chown nobody .qxb-save-Other1; then
    other=.qxb-save-Other1
fi
sleep 1.2  # older than the next game by its clock's second
play "${opening}F10\n"
[ ! -e "$stale" ] || e2e_fail "the stale temporary $stale stayed after a start"
for kept in .qxb-save-abc .qxb-save-abcdefg notes.txt .qxb-save-Fresh1 $other; do
    [ -e "$kept" ] || e2e_fail "$kept is not ours and was removed"
done
rm -f .qxb-save-abc .qxb-save-abcdefg notes.txt .qxb-save-Other1 .qxb-save-Fresh1
e2e_log "a killed save's temporary goes at the next start, nothing else does"

# One left while the game runs (by another game killed meanwhile) goes
# before the next save.
{
    printf "${opening}"
    sleep 0.5
    touch -d '-1 hour' .qxb-save-Stale1
    sleep 0.2
    printf 'F5\nhra\ny\n\nF10\n'
} | ./qxb --plain >"$E2E_TMP/out" 2>&1
shows "Proces byl úspěšně ukončen" "the save after a stale temporary"
[ ! -e .qxb-save-Stale1 ] || e2e_fail "a stale temporary stayed after a save"
e2e_log "a stale temporary goes before a save"

# A data file there but not to be opened: its cause, its DOS number.
play "\n" -P lokace3.tex -e trace=openat -e inject=openat:error=EMFILE
shows "nemůže otevřít file 'lokace3.tex'" "lokace3.tex not opened"
shows "Počítač má otevřených souborů nad hlavu, další už nevezme." "lokace3.tex not opened"
shows_not "chybí file" "lokace3.tex not opened"
e2e_assert_eq 4 "$rc" "the exit code of too many open files"
e2e_log "a data file not opened is named with its cause"

# A failing disk under an existing save is no read-only file.
play "${opening}F5\nhra\n\nF10\n" -e trace=access,faccessat,faccessat2 -e inject=access,faccessat,faccessat2:error=EIO
shows "Disk chrčí a nechce spolupracovat (chyba vstupu a výstupu)." "access failing with EIO"
shows_not "jen pro čtení" "access failing with EIO"
e2e_pass
