#!/usr/bin/env bash
# Installs the pinned ts-fsrs into a folder of the build tree (once, or when the lock changes),
# writes the random sequences with our model's results, and lets node compare them.
# Usage: run.sh CASES_PROGRAM NPM_DIR. Exits 77 (skipped) where node, npm or the registry is missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cases_program="$1"
npmdir="$2"
skip() { echo "SKIPPED: $*"; exit 77; }
command -v node >/dev/null || skip "node is not installed (scripts/install-deps.sh installs it)"
command -v npm >/dev/null || skip "npm is not installed (scripts/install-deps.sh installs it)"
mkdir -p "$npmdir"
if ! cmp -s "$here/package-lock.json" "$npmdir/package-lock.json" || [ ! -f "$npmdir/node_modules/ts-fsrs/package.json" ]; then
  rm -rf "$npmdir/node_modules"
  cp "$here/package.json" "$here/package-lock.json" "$npmdir/"
  if ! (cd "$npmdir" && timeout 120 npm ci --no-audit --no-fund >"$npmdir/npm-ci.log" 2>&1); then
    rm -rf "$npmdir/node_modules" "$npmdir/package-lock.json"
    skip "ts-fsrs could not be installed from the npm registry (see $npmdir/npm-ci.log)"
  fi
fi
cp "$here/compare.mjs" "$npmdir/"
"$cases_program" 1000 >"$npmdir/cases.json"
node "$npmdir/compare.mjs" "$npmdir/cases.json"
