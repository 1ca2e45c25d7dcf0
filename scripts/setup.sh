#!/usr/bin/env bash
# Installs what building and testing QXB needs on Debian 12, when run as
# root; otherwise names the exact apt-get line. Sourced or run by play.sh
# and test.sh; does nothing when everything is there.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libncurses-dev portaudio19-dev libasound2-dev
          libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "setup: missing packages; run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi
