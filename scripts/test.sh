#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite: the debug build under
# AddressSanitizer + UndefinedBehaviorSanitizer (assertions on), the ThreadSanitizer build of the
# suites labelled "tsan", the libFuzzer targets for a bounded time each when clang is present, and
# the release build the run command starts (optimised builds see warnings and timings the others do
# not). Last, the browser build: the site in headless Chromium, and the wasm headless game under
# node against the native one. Its wasm libraries build once into a cache outside the tree; on a
# cold cache that build (mostly single-threaded configure steps) runs beside the native builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
start=$SECONDS
mark=$SECONDS
step() {  # prints how long the step before took, then names the next one
  echo "== ($(( SECONDS - mark )) s) $1"
  mark=$SECONDS
}

mkdir -p build
libs_log=build/web-libs.log
scripts/web.sh --libs >"$libs_log" 2>&1 &
libs_pid=$!

step "asan: build"
scripts/build.sh asan
step "asan: test"
ctest --preset asan -j "$jobs"

step "tsan: build"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target rsd_tsan_tests
step "tsan: test"
ctest --preset tsan -j "$jobs" -L tsan --no-tests=error

if command -v clang++ >/dev/null 2>&1; then
  step "fuzz: build"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  step "fuzz: run (each target about 20 s, in parallel)"
  ctest --preset fuzz -j 4
else
  step "fuzz: SKIPPED, clang++ not found (scripts/install-deps.sh installs it)"
fi

step "release: build"
scripts/build.sh release
step "release: test"
ctest --preset release -j "$jobs"

step "web: the wasm libraries (started at the beginning)"
# A failure here is not final: web.sh --test tries again, and says SKIPPED where the tools cannot be had.
wait "$libs_pid" || echo "web: the first build of the wasm libraries failed (log below); web.sh --test tries again"
cat "$libs_log"
step "web: build the site, test it in headless Chromium and against the native game"
scripts/web.sh --test
step "done in $(( SECONDS - start )) s"
