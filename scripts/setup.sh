#!/usr/bin/env bash
# Installs what QXB needs on Debian 12 for one use, when run as root;
# otherwise names the exact apt-get line. Does nothing when everything is
# there.
#
#   scripts/setup.sh play      building and playing (play.sh): the compiler,
#                              CMake, Ninja, ncursesw, PortAudio, SDL2 (the
#                              window) and zlib (the build's font and
#                              picture tools)
#   scripts/setup.sh package   play, and what dpkg-buildpackage needs
#                              (debhelper, dpkg-dev, file) (package.sh)
#   scripts/setup.sh test      everything the tests need (test.sh): package,
#                              the test frameworks, clang and its runtime for
#                              the fuzz targets, tmux, lintian, man, unzip,
#                              xmllint, time (the plain console's memory
#                              test), strace (the injected faults), the X
#                              server and tools the window's test drives and
#                              reads it with, the console fonts the VGA font
#                              is made from (console-data), DOSBox and nasm
#                              (the renderer's test against DOSBox's VGA),
#                              and the checkers of the desktop entry and the
#                              AppStream metadata
#   scripts/setup.sh web       the browser edition's build and tests
#                              (setup-web.sh): Debian's emscripten and
#                              terser (which shortens its JavaScript), the
#                              headless browser and its DevTools client, and
#                              eslint for the page's script
set -euo pipefail

play=(g++ cmake ninja-build pkg-config libncurses-dev portaudio19-dev libasound2-dev libsdl2-dev zlib1g-dev)
package=("${play[@]}" dpkg-dev debhelper file)
test=("${package[@]}" libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev
      lintian man-db unzip libxml2-utils time strace xvfb xdotool x11-apps imagemagick console-data
      dosbox nasm appstream desktop-file-utils)
# eslint's own report (its "stylish" formatter) needs chalk, strip-ansi and
# text-table, which Debian's eslint only recommends.
web=(emscripten node-terser chromium python3-websocket eslint node-chalk node-strip-ansi node-text-table)
# emscripten and the page's unit tests need some node. A machine may have
# NodeSource's nodejs, which conflicts with Debian's node packages: then
# nothing of Node comes from Debian, only where there is no node at all.
command -v node >/dev/null || web+=(nodejs)
# No recommends for those: emscripten's pull in scipy and friends.
options=()

case "${1:-}" in
  play) packages=("${play[@]}") ;;
  package) packages=("${package[@]}") ;;
  test) packages=("${test[@]}") ;;
  web) packages=("${web[@]}") options=(--no-install-recommends) ;;
  *)
    echo "usage: scripts/setup.sh play|package|test|web" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=900 update -qq
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${options[@]}" "${missing[@]}" >/dev/null
  else
    echo "setup: missing packages; run as root:" >&2
    echo "  apt-get update && apt-get install -y ${options[*]} ${missing[*]}" >&2
    exit 1
  fi
fi
