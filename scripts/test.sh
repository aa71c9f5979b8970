#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite three times: a debug build, an
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the release build the run command starts
# (optimised builds see warnings and timings the others do not). The ThreadSanitizer build runs the
# tests labelled "tsan". The libFuzzer targets run for a bounded time each, in parallel, when clang
# is present. Last, the browser build: the site in headless Chromium, and the wasm headless game
# under node against the native one (the wasm libraries are built once into build/web-libs).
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

if command -v clang++ >/dev/null 2>&1; then
  echo "== fuzz: build"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  echo "== fuzz: run (each target about 20 s, in parallel)"
  ctest --preset fuzz -j 4
else
  echo "== fuzz: SKIPPED, clang++ not found (scripts/install-deps.sh installs it)"
fi

echo "== release: build"
scripts/build.sh release
echo "== release: test"
ctest --preset release -j "$jobs"

echo "== web: build the site, test it in headless Chromium and against the native game"
scripts/web.sh --test
