#!/usr/bin/env bash
# Installs what the browser edition's build and tests need on Debian 12:
# the Debian packages through `scripts/setup.sh web` (as root; otherwise it
# names the exact commands). Nothing comes from npm. Does nothing when all
# is there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh" web
