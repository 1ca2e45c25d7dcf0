#!/bin/bash
# Saving where it cannot work: onto a full disk and into a read-only
# directory. The earlier save of that name stays as it was, the dialog says
# clearly what went wrong, no half-written file is left, and the game goes on
# (the earlier save still loads).
#
# Each disk is a small tmpfs that is the game's own folder (its data files
# copied there, the program linked), made in a private mount namespace
# (unshare -m) so nothing leaks out of the test; the test reaches it through
# /proc/PID/root. Without the right to mount, the test says so and falls
# back to a game folder without write permission (which only works for a
# user other than root).
source "$(dirname "$0")/../lib.sh"
game="$QXB_DIST_DIR/cs"
[ -x "$game/qxb" ] || e2e_fail "game not built: $game/qxb"

dir=$(mktemp -d "$E2E_TMP/game.XXXXXX")
cp -p "$game"/* "$dir/" || e2e_fail "could not copy $game"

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


mounts=""
if unshare -m --propagation private sh -c "mount -t tmpfs -o size=16k qxbtest '$dir'" 2>"$E2E_TMP/unshare.err"; then
    mounts=yes
else
    e2e_log "NOTE: no private mount namespace with tmpfs ($(head -1 "$E2E_TMP/unshare.err")): the full disk is not tested, the read-only folder is one without write permission"
fi

# play_on DISK SIZE: starts the game in the folder DISK of its own, on a
# tmpfs of SIZE when mounts work; sets $inside to where the test sees it.
play_on()
{
    local disk="$dir/$1"
    mkdir -p "$disk"
    if [ -n "$mounts" ]; then
        e2e_start "$disk" unshare -m --propagation private bash -c \
            "mount -t tmpfs -o size=$2 qxb$1 . && cd . && cp ../*.tex . && ln -s ../qxb qxb && exec ./qxb"
        start_at_tram_stop
        pid=$(e2e_pane_pid)
        inside="/proc/$pid/root$disk"
        [ "$(stat -f -c %T "$inside")" = tmpfs ] || e2e_fail "no tmpfs on $inside"
    else
        cp "$dir"/*.tex "$disk/" && ln -sf ../qxb "$disk/qxb"
        e2e_start "$disk" ./qxb
        start_at_tram_stop
        inside="$disk"
    fi
    # The save of the tram stop, made while the disk takes it.
    save hra
    e2e_wait_for "Proces byl úspěšně ukončen" 10 "first save on $1"
    e2e_send_keys Space
    back_in_game "$tram_stop" "first save on $1"
    [ "$(stat -c %s "$inside/hra.sav")" = 547 ] || e2e_fail "$1: hra.sav is not 547 bytes"
    cp "$inside/hra.sav" "$E2E_TMP/$1_before.sav"
    # Somewhere else: a save now would hold the pavement.
    e2e_send_text v
    e2e_send_keys Enter
    e2e_wait_for "$pavement" 10 "the pavement"
}

# refused_saves DISK REASON [OVERWRITE]: saving over the earlier save and
# under a new name both fail with REASON; the earlier save stays as it was
# and nothing else is left on the disk.
refused_saves()
{
    save hra ${3:-}
    save_failed "$2" "overwriting a save on $1"
    back_in_game "$pavement" "$1"
    save nova
    save_failed "$2" "a new save on $1"
    back_in_game "$pavement" "$1, new name"
    cmp -s "$E2E_TMP/$1_before.sav" "$inside/hra.sav" || e2e_fail "the save on $1 changed"
    local left
    left=$(ls -A "$inside" | grep -v -e '\.tex$' -e '^qxb$' -e '^hra\.sav$' -e '^filler$' | tr '\n' ' ')
    [ -z "$left" ] || e2e_fail "files left behind on $1: $left"
}

# The game goes on: the earlier save loads and gives back the tram stop.
load_earlier()
{
    e2e_send_keys F7
    e2e_wait_for "* L O A D *" 10 "load dialog"
    e2e_wait_for "Název souboru:" 10 "load dialog"
    e2e_send_text hra
    e2e_send_keys Enter
    e2e_wait_for "Proces byl úspěšně ukončen" 10 "loading hra on $1"
    e2e_send_keys Space
    back_in_game "$tram_stop" "after loading hra on $1"
    e2e_send_keys F10
    e2e_expect_exit 0 10
    e2e_expect_cooked
}

if [ -n "$mounts" ]; then
    play_on full 256k
    # Fill the small disk to the last block.
    dd if=/dev/zero of="$inside/filler" bs=1k 2>/dev/null
    [ "$(stat -f -c %a "$inside")" = 0 ] || e2e_fail "the small disk is not full"
    refused_saves full "Disk je plný až po okraj, tvoje hra se tam nevejde." y
    rm -f "$inside/filler"
    load_earlier full
fi

if [ -n "$mounts" ] || [ "$(id -u)" != 0 ]; then
    play_on ro 256k
    if [ -n "$mounts" ]; then
        nsenter -t "$pid" -m mount -o remount,ro "$dir/ro" || e2e_fail "could not make the disk read-only"
        ro_reason="Disk je jen pro čtení, na ten nic nenačmáráš."
        ro_overwrite=""  # a read-only disk asks no overwrite question
    else
        chmod a-w "$dir/ro"
        e2e_on_exit chmod u+w "$dir/ro"
        ro_reason="Přístup odepřen: sem ti sahat nedovolí, ty pako."
        ro_overwrite=y  # the file itself is writable, its folder is not
    fi
    refused_saves ro "$ro_reason" $ro_overwrite
    load_earlier ro
else
    e2e_log "NOTE: root ignores permission bits and mounts are not allowed: the read-only disk is not tested"
fi
e2e_pass "full disk and read-only disk: message, earlier save intact, the game goes on"
