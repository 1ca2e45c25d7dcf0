#!/usr/bin/env bash
# Installs what the browser edition's build and tests need on Debian 12:
# the Debian packages through `scripts/setup.sh web` (as root; otherwise it
# names the exact commands), then the terminal widget from
# web/package-lock.json. Does nothing when all is there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh" web

# The widget, exactly as the lockfile pins it; again only when the lockfile changed.
stamp="$top/web/node_modules/.qxb-lock"
if ! cmp -s "$top/web/package-lock.json" "$stamp" 2>/dev/null; then
  echo "setup-web: npm ci (web/package-lock.json)"
  (cd "$top/web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$top/web/package-lock.json" "$stamp"
fi
