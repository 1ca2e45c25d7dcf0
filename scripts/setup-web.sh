#!/usr/bin/env bash
# Installs what the browser edition's build and tests need on Debian 12, when
# run as root (otherwise names the exact commands): Debian's emscripten, the
# headless browser and its DevTools client, the font and the font cutter, and
# the terminal widget from web/package-lock.json. Does nothing when all is there.
#
# Node.js: emscripten needs some `node` (>= 12). A machine may have
# NodeSource's nodejs, whose package also provides npm and conflicts with
# Debian's npm package: then nothing of Node is installed from Debian. Only
# where there is no node at all do Debian's nodejs and npm come in.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

packages=(emscripten chromium python3-websocket fonts-dejavu-core python3-fonttools python3-brotli)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done

if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    echo "setup-web: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=900 update -qq
    # No recommends: emscripten's and fonttools' pull in scipy and friends.
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "setup-web: missing packages; run as root:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

# The widget, exactly as the lockfile pins it; again only when the lockfile changed.
stamp="$top/web/node_modules/.qxb-lock"
if ! cmp -s "$top/web/package-lock.json" "$stamp" 2>/dev/null; then
  echo "setup-web: npm ci (web/package-lock.json)"
  (cd "$top/web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$top/web/package-lock.json" "$stamp"
fi
