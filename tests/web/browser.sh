#!/bin/bash
# The page in headless chromium (browser.js), with puppeteer-core installed
# from npm at the version tests/web/package-lock.json pins, into the build
# folder. Usage: browser.sh WEB_BUILD NODE_FOLDER SHOTS_DIR VORLAKIN
set -eu
here=$(cd "$(dirname "$0")" && pwd)
web=$1 modules=$2 shots=$3 vorlakin=$4
[ -f "$web/vorlakin.js" ] || { echo "missing $web/vorlakin.js: run make web"; exit 1; }
command -v chromium >/dev/null || { echo "chromium is not installed (make deps)"; exit 1; }
mkdir -p "$modules"
if ! cmp -s "$here/package-lock.json" "$modules/package-lock.json" || [ ! -d "$modules/node_modules/puppeteer-core" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$modules/"
    (cd "$modules" && npm ci --no-audit --no-fund --silent)
fi
NODE_PATH=$modules/node_modules exec node "$here/browser.js" "$web" "$shots" "$vorlakin"
