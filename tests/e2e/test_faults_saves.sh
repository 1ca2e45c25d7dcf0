#!/bin/bash
# Saving where it cannot work: onto a full disk and into a read-only
# directory. The earlier save of that name stays as it was, the dialog says
# clearly what went wrong, no half-written file is left, and the game goes on
# (the earlier save still loads).
#
# The disks are small tmpfs mounts over two subdirectories of the game's
# directory, made in a private mount namespace (unshare -m) so nothing leaks
# out of the test; the test reaches them through /proc/PID/root. Without
# the right to mount, the test says so and falls back to a directory without
# write permission (which only works for a user other than root).
source "$(dirname "$0")/lib.sh"
game="$QXB_DIST_DIR/cs"
[ -x "$game/qxb" ] || e2e_fail "game not built: $game/qxb"

dir=$(mktemp -d "$E2E_TMP/game.XXXXXX")
cp -p "$game"/* "$dir/" || e2e_fail "could not copy $game"
mkdir "$dir/full" "$dir/ro"

mounts=""
if unshare -m --propagation private sh -c "mount -t tmpfs -o size=16k qxbtest '$dir/full'" 2>"$E2E_TMP/unshare.err"; then
    mounts=yes
else
    e2e_log "NOTE: no private mount namespace with tmpfs ($(head -1 "$E2E_TMP/unshare.err")): the full disk is not tested, the read-only directory is one without write permission"
fi

# Starts the game and plays up to the first prompt at the tram stop.
start_at_tram_stop()
{
    e2e_open_game
}

tram_stop="  Stojíš na tramvajové zastávce"
pavement="  Jdeš po rozbitém chodníku"

# The game's screen is back at the prompt, showing the location $1.
back_in_game()
{
    e2e_wait_for "Points: 0 of 255" 10 "$2: the game screen after the dialog"
    e2e_wait_for "$1" 5 "$2: the location after the dialog"
    e2e_assert_eq "1" "$(e2e_cursor | cut -d' ' -f3)" "$2: cursor shown at the prompt"
}

# save NAME [OVERWRITE]: opens the save dialog and types NAME; OVERWRITE is
# the key for the overwrite question, if one is expected.
save()
{
    e2e_send_keys F5
    e2e_wait_for "* S A V E *" 10 "save dialog for $1"
    e2e_wait_for "Název souboru:" 10 "save dialog for $1"
    e2e_send_text "$1"
    e2e_send_keys Enter
    if [ -n "${2:-}" ]; then
        e2e_wait_for "already exist. Overwrite ('N'-->No)?" 10 "overwrite question for $1"
        e2e_send_text "$2"
    fi
}

# The failure screen of a save: the headline, the reason $1, nothing lost.
save_failed()
{
    e2e_wait_for "Hru se uložit nepodařilo!" 10 "$2: failure headline"
    e2e_assert_contains "$1" "$2: the reason"
    e2e_assert_contains "Nic se neztratilo a hraje se dál, ty nešiko." "$2"
    e2e_assert_not_contains "Proces byl úspěšně ukončen" "$2"
    e2e_log "$2: \"$1\""
    e2e_send_keys Space
}

# No temporary file of a failed save stays behind in directory $1.
no_leftovers()
{
    local left
    left=$(ls -A "$1" | grep -v -e '^hra\.sav$' -e '^filler$' | tr '\n' ' ')
    [ -z "$left" ] || e2e_fail "files left behind in $1: $left"
}

if [ -n "$mounts" ]; then
    e2e_start "$dir" unshare -m --propagation private bash -c \
        'mount -t tmpfs -o size=16k qxbfull full && mount -t tmpfs -o size=64k qxbro ro && exec ./qxb'
    start_at_tram_stop
    pid=$(e2e_pane_pid)
    inside="/proc/$pid/root$dir"
    [ "$(stat -f -c %T "$inside/full")" = tmpfs ] || e2e_fail "no tmpfs on $inside/full"
else
    e2e_start "$dir" ./qxb
    start_at_tram_stop
    inside="$dir"
fi

# The saves of the tram stop, made while both disks take them.
save full/hra
e2e_wait_for "Proces byl úspěšně ukončen" 10 "first save on the small disk"
e2e_send_keys Space
back_in_game "$tram_stop" "first save"
save ro/hra
e2e_wait_for "Proces byl úspěšně ukončen" 10 "first save in the directory to be made read-only"
e2e_send_keys Space
back_in_game "$tram_stop" "second save"
[ "$(stat -c %s "$inside/full/hra.sav")" = 547 ] || e2e_fail "full/hra.sav is not 547 bytes"
cp "$inside/full/hra.sav" "$E2E_TMP/full_before.sav"
cp "$inside/ro/hra.sav" "$E2E_TMP/ro_before.sav"

# Somewhere else: a save now would hold the pavement.
e2e_send_text v
e2e_send_keys Enter
e2e_wait_for "$pavement" 10 "the pavement"

if [ -n "$mounts" ]; then
    # Fill the small disk to the last block.
    dd if=/dev/zero of="$inside/full/filler" bs=1k 2>/dev/null
    [ "$(stat -f -c %a "$inside/full")" = 0 ] || e2e_fail "the small disk is not full"
    save full/hra y
    save_failed "Disk je plný až po okraj, tvoje hra se tam nevejde." "overwriting a save on a full disk"
    back_in_game "$pavement" "full disk"
    save full/nova
    save_failed "Disk je plný až po okraj, tvoje hra se tam nevejde." "a new save on a full disk"
    back_in_game "$pavement" "full disk, new name"
    cmp -s "$E2E_TMP/full_before.sav" "$inside/full/hra.sav" || e2e_fail "the save on the full disk changed"
    no_leftovers "$inside/full"

    nsenter -t "$pid" -m mount -o remount,ro "$dir/ro" || e2e_fail "could not make the second disk read-only"
    ro_reason="Disk je jen pro čtení, na ten nic nenačmáráš."
    ro_overwrite=""  # a read-only disk asks no overwrite question
else
    chmod a-w "$dir/ro"
    e2e_on_exit chmod u+w "$dir/ro"
    ro_reason="Přístup odepřen: sem ti sahat nedovolí, ty pako."
    ro_overwrite=y  # the file itself is writable, its directory is not
fi
if [ -n "$mounts" ] || [ "$(id -u)" != 0 ]; then
    save ro/hra $ro_overwrite
    save_failed "$ro_reason" "overwriting a save in a read-only directory"
    back_in_game "$pavement" "read-only directory"
    save ro/nova
    save_failed "$ro_reason" "a new save in a read-only directory"
    back_in_game "$pavement" "read-only directory, new name"
    cmp -s "$E2E_TMP/ro_before.sav" "$inside/ro/hra.sav" || e2e_fail "the save in the read-only directory changed"
    no_leftovers "$inside/ro"
else
    e2e_log "NOTE: root ignores permission bits and mounts are not allowed: the read-only directory is not tested"
fi

# The game goes on: both earlier saves load and give back the tram stop.
for name in full/hra ro/hra; do
    e2e_send_text v
    e2e_send_keys Enter
    e2e_wait_for "  Stojíš na plácku před samoobsluhou Union" 10 "walking on before loading $name"
    e2e_send_keys F7
    e2e_wait_for "* L O A D *" 10 "load dialog"
    e2e_wait_for "Název souboru:" 10 "load dialog"
    e2e_send_text "$name"
    e2e_send_keys Enter
    e2e_wait_for "Proces byl úspěšně ukončen" 10 "loading $name"
    e2e_send_keys Space
    back_in_game "$tram_stop" "after loading $name"
    e2e_send_text v
    e2e_send_keys Enter
    e2e_wait_for "$pavement" 10 "walking after loading $name"
done
e2e_send_keys F10
e2e_expect_exit 0 10
e2e_expect_cooked
e2e_pass "full disk and read-only directory: message, earlier save intact, the game goes on"
