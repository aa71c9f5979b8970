#!/usr/bin/env bash
# The headless game built for wasm (run by node) against the native build: the same script, seed and
# start time must give byte-identical dumps and stored values, and each build must read the other's
# store. Usage: compare-headless.sh NATIVE_EXE WASM_JS RESOURCES SCRIPT OUT_DIR
set -euo pipefail
native=$1 wasm=$2 resources=$3 script=$4 out=$5
rm -rf "$out/native-data" "$out/wasm-data"
mkdir -p "$out/native-data" "$out/wasm-data"
node_run() { node --no-experimental-fetch "$wasm" "$@"; }  # emcc 3.1.6's loader breaks on node's fetch
args=(--headless --script "$script" --now 2026-12-23T09:00:00 --seed 7 --resources "$resources")
"$native" "${args[@]}" --data-dir "$out/native-data" >"$out/native-dump.txt"
node_run "${args[@]}" --data-dir "$out/wasm-data" >"$out/wasm-dump.txt"
# The first line of a store dump names its file.
"$native" --dump-store --data-dir "$out/native-data" | tail -n +2 >"$out/native-store.txt"
node_run --dump-store --data-dir "$out/wasm-data" | tail -n +2 >"$out/wasm-store.txt"
"$native" --dump-store --data-dir "$out/wasm-data" | tail -n +2 >"$out/wasm-store-read-natively.txt"
status=0
for pair in "native-dump wasm-dump" "native-store wasm-store" "native-store wasm-store-read-natively"; do
  set -- $pair
  if cmp -s "$out/$1.txt" "$out/$2.txt" && [ -s "$out/$1.txt" ]; then
    echo "ok - $1 and $2 are identical ($(wc -l <"$out/$1.txt") lines)"
  else
    echo "FAILED - $1 and $2 differ:"; diff "$out/$1.txt" "$out/$2.txt" | head -20 || true; status=1
  fi
done
exit $status
