#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it. Extra arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
exec build/release/app/riichi-score-drill "$@"
