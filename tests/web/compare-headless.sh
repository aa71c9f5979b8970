#!/usr/bin/env bash
# The headless game built for wasm (run by node) against the native build: the same script, seed and
# start time must give byte-identical dumps and stored values, and each build must read the other's
# store. Then the export file between the page and the desktop app, from what the browser test left
# in OUT_DIR: the page's export imports natively with the same stored values (--dump-store) and
# exports back byte for byte (every history row), and the desktop's export (desktop-export.txt,
# made by scripts/web.sh) gave the page the same values and the same file back.
# Usage: compare-headless.sh NATIVE_EXE WASM_JS RESOURCES SCRIPT OUT_DIR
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

same() {  # same WHAT FILE_A FILE_B
  if cmp -s "$2" "$3" && [ -s "$2" ]; then
    echo "ok - $1 ($(wc -l <"$2") lines)"
  else
    echo "FAILED - $1:"; diff "$2" "$3" | head -20 || true; status=1
  fi
}
if [ -s "$out/web-export.txt" ]; then
  rm -rf "$out/web-import-data"
  "$native" --import "$out/web-export.txt" --data-dir "$out/web-import-data" >/dev/null
  "$native" --dump-store --data-dir "$out/web-import-data" | tail -n +2 >"$out/web-import-store.txt"
  same "the page's export imports on the desktop with the page's stored values" "$out/web-export-store.txt" "$out/web-import-store.txt"
  "$native" --export "$out/web-import-exported.txt" --data-dir "$out/web-import-data" >/dev/null
  same "the desktop exports the page's file back byte for byte, history rows included" "$out/web-export.txt" "$out/web-import-exported.txt"
else
  echo "# no export from the browser test: the page-to-desktop exchange is not checked"
fi
if [ -s "$out/web-imported-desktop-store.txt" ]; then
  "$native" --dump-store --data-dir "$out/desktop-export-data" | tail -n +2 >"$out/desktop-export-store.txt"
  same "the desktop's export imports in the page with the desktop's stored values" "$out/desktop-export-store.txt" "$out/web-imported-desktop-store.txt"
  same "the page exports the desktop's file back byte for byte, history rows included" "$out/desktop-export.txt" "$out/web-reexport-of-desktop.txt"
fi
exit $status
