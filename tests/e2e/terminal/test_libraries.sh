#!/bin/bash
# The terminal game loads only what it draws with: ldd of qxb (the terminal
# and --plain) and of the installer names none of the window's libraries
# (SDL, X, xcb, Wayland, libdecor, gbm, drm, PulseAudio); qxb-window, beside
# it, is the one that links them, and it sounds the speaker through SDL's
# own audio: no PortAudio or JACK in it.
source "$(dirname "$0")/../lib.sh"
command -v ldd >/dev/null || { echo "SKIP: no ldd"; exit 77; }
window_libraries='libSDL|libX|libxcb|libwayland|libdecor|libgbm|libdrm|libpulse'

for program in "$QXB_DIST_DIR"/{cs,us,en}/qxb "$(e2e_binary installer/qxb_install)"; do
    [ -x "$program" ] || e2e_fail "not built: $program"
    libraries=$(ldd "$program") || e2e_fail "ldd $program failed"
    grep -q 'libncursesw' <<<"$libraries" || e2e_fail "ldd $program does not show its own libraries: $libraries"
    found=$(grep -E "$window_libraries" <<<"$libraries" | awk '{ print $1 }' | tr '\n' ' ')
    [ -z "$found" ] || e2e_fail "$program links the window's libraries: $found"
done
for edition in cs us en; do
    libraries=$(ldd "$QXB_DIST_DIR/$edition/qxb-window") || e2e_fail "ldd of qxb-window of $edition failed"
    grep -q libSDL2 <<<"$libraries" || e2e_fail "qxb-window of $edition links no SDL: is the window built elsewhere?"
    found=$(grep -E 'libportaudio|libjack' <<<"$libraries" | awk '{ print $1 }' | tr '\n' ' ')
    [ -z "$found" ] || e2e_fail "qxb-window of $edition links a second sound library: $found"
done
e2e_pass "qxb and the installer link no window library; qxb-window links SDL and no PortAudio"
