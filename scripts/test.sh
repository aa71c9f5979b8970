#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite twice:
# a debug build, and an AddressSanitizer + UndefinedBehaviorSanitizer build.
# The ThreadSanitizer build runs the tests labelled "tsan". The release build is the one the run
# command starts, so it is built here too (optimised builds see warnings the others do not).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

for preset in debug asan; do
  echo "== ${preset}: build"
  scripts/build.sh "$preset"
  echo "== ${preset}: test"
  ctest --preset "$preset" -j "$jobs"
done

echo "== tsan: build"
scripts/build.sh tsan
echo "== tsan: test"
ctest --preset tsan -j "$jobs" -L tsan --no-tests=ignore

echo "== release: build"
scripts/build.sh release
