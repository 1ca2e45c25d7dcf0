#!/usr/bin/env bash
# The renderer against the PC's own screen: a .COM of ours (vga_reference.asm,
# assembled by nasm) writes every code, every colour pair and every kind of
# frame line into the text memory of DOSBox's VGA (machine=vgaonly: 720x400,
# 9-dot cells, the VGA's built-in font), on an Xvfb display of its own.
# DOSBox's screenshot of it is compared, colour number by colour number,
# with the renderer's frame (qxb_vgaframe) of the same text memory
# (vga_reference.py): every glyph of code page 437 and every ninth column
# must be the same pixel for pixel. Skipped (exit code 77) where dosbox,
# nasm or the X server cannot run.
source "$(dirname "$0")/../lib.sh"

skip() { echo "skipped: $*"; exit 77; }
for tool in dosbox nasm Xvfb xdotool convert python3; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/setup.sh test installs it)"
done
vgaframe=$(e2e_binary tools/vgaframe/qxb_vgaframe)
here="$(cd "$(dirname "$0")" && pwd)"
dir="$E2E_TMP/c"
mkdir -p "$dir" "$E2E_TMP/captures" "$E2E_TMP/home"

python3 "$here/vga_reference.py" screen "$dir/screen.bin" "$E2E_TMP/screen.txt" || e2e_fail "no reference screen"
cp "$here/vga_reference.asm" "$dir/"
(cd "$dir" && nasm -f bin -o ref.com vga_reference.asm) >"$E2E_TMP/nasm.log" 2>&1 ||
    skip "nasm cannot assemble the reference program: $(cat "$E2E_TMP/nasm.log")"

e2e_start_xvfb 1024x768x24 || skip "no Xvfb display could be started: $(cat "$E2E_TMP/xvfb.log")"
export DISPLAY=$E2E_DISPLAY
# A loaded machine can leave the new server a moment behind its number.
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || e2e_fail "the Xvfb display $DISPLAY does not answer"

# The screenshot key is F12 alone (SDL 1.2's key 293): xdotool's Ctrl+F5,
# DOSBox's own binding, does not reach it.
echo 'hand_scrshot "key 293"' >"$E2E_TMP/mapper.map"
cat >"$E2E_TMP/dosbox.conf" <<CONF
[sdl]
fullscreen=false
output=surface
mapperfile=$E2E_TMP/mapper.map
[dosbox]
machine=vgaonly
captures=$E2E_TMP/captures
memsize=1
[render]
frameskip=0
aspect=false
scaler=none
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
disney=false
[sblaster]
sbtype=none
[gus]
gus=false
[midi]
mpu401=none
mididevice=none
[dos]
xms=false
ems=false
umb=false
[autoexec]
mount c "$dir"
c:
ref.com
exit
CONF
# The program has written the screen when READY appears; a frame later
# DOSBox has drawn it. A DOSBox that ends before (its display not open yet
# on a loaded machine) is started once more before the test gives up on it.
for try in 1 2 3; do
    HOME="$E2E_TMP/home" SDL_AUDIODRIVER=dummy dosbox -conf "$E2E_TMP/dosbox.conf" -noconsole \
        >"$E2E_TMP/dosbox.log" 2>&1 &
    dosbox=$!
    e2e_on_exit "kill $dosbox 2>/dev/null"
    for _ in $(seq 100); do
        [ -e "$dir/READY" ] && break
        kill -0 "$dosbox" 2>/dev/null || break
        sleep 0.1
    done
    [ -e "$dir/READY" ] && break
    kill -0 "$dosbox" 2>/dev/null && break
    [ "$try" = 3 ] && skip "dosbox cannot run here: $(tail -3 "$E2E_TMP/dosbox.log")"
    sleep 1
done
[ -e "$dir/READY" ] || e2e_fail "the reference program did not run in DOSBox: $(tail -3 "$E2E_TMP/dosbox.log")"
sleep 0.2
shot=""
for _ in $(seq 3); do
    window=$(xdotool search --class dosbox 2>/dev/null | head -1)
    [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key F12
    for _ in $(seq 30); do
        shot=$(find "$E2E_TMP/captures" -name '*.png' | head -1)
        [ -n "$shot" ] && break
        sleep 0.1
    done
    [ -n "$shot" ] && break
done
[ -n "$shot" ] || e2e_fail "DOSBox took no screenshot: $(tail -3 "$E2E_TMP/dosbox.log")"
sleep 0.2  # the file written whole
size=$(convert "$shot" -format '%wx%h' info:) || e2e_fail "the screenshot cannot be read"
[ "$size" = 720x400 ] || e2e_fail "DOSBox's screenshot is $size, not the VGA's 720x400"

convert "$shot" -depth 8 rgb:"$E2E_TMP/dosbox.rgb" || e2e_fail "the screenshot cannot be read"
"$vgaframe" frame cp437 <"$E2E_TMP/screen.txt" >"$E2E_TMP/renderer.rgba" || e2e_fail "qxb_vgaframe failed"
python3 "$here/vga_reference.py" compare "$dir/screen.bin" "$E2E_TMP/dosbox.rgb" "$E2E_TMP/renderer.rgba" ||
    e2e_fail "the renderer's frame is not DOSBox's VGA"
e2e_pass "every code page 437 glyph and ninth column is the VGA's"
