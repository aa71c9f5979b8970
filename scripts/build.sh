#!/usr/bin/env bash
# Configures and builds one preset (default: release), all of it or only the given targets.
# Usage: scripts/build.sh [preset [target...]]   e.g. scripts/build.sh release rsd_app
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
[ $# -gt 0 ] && shift
jobs="$(nproc)"
cmake --preset "$preset" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" -j "$jobs" --target "$@"
else
  cmake --build --preset "$preset" -j "$jobs"
fi
