#!/usr/bin/env bash
# Lists the #include lines of our C++ sources that nothing is used from, as include-what-you-use
# (Debian's iwyu) finds them: the include blocks copied from file to file show up here.
#   scripts/include-check.sh            the sources changed against main (committed or not)
#   scripts/include-check.sh FILE...    those sources (a header is checked through its .cpp)
#   scripts/include-check.sh --all      every source of the release build (several minutes)
# Reads the release build's compile database (cmake --preset release makes it). Only removals are
# listed: what iwyu would add instead is its own taste (one header per symbol), not ours. Each line
# is a suggestion to check by building without it; iwyu sees only the code the release build
# compiles (no emscripten-only paths).
# Exit status: 0 nothing to remove, 1 something listed, 2 the check could not run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
db="$root/build/release"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! command -v iwyu_tool >/dev/null; then
  echo "Installing: iwyu"
  { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends iwyu >/dev/null; } \
    || { echo "include-check: iwyu could not be installed" >&2; exit 2; }
fi
[ -f "$db/compile_commands.json" ] || { echo "include-check: no $db/compile_commands.json; run cmake --preset release first" >&2; exit 2; }

# The sources to check: each named header stands for the .cpp beside it.
files=()
if [ "${1:-}" = --all ]; then
  mapfile -t files < <(python3 -c 'import json,sys; [print(e["file"]) for e in json.load(open(sys.argv[1]))]' "$db/compile_commands.json" |
                       grep -v -e '/_deps/' -e '/build/' | sort -u)
else
  if [ $# -gt 0 ]; then
    named=("$@")
  else
    base=$(git merge-base HEAD main 2>/dev/null || echo HEAD)
    mapfile -t named < <({ git diff --name-only "$base"; git ls-files --others --exclude-standard; } | grep -E '\.(cpp|h)$' | sort -u)
  fi
  for f in "${named[@]}"; do
    f="${f#./}"
    case "$f" in *.h) f="${f%.h}.cpp" ;; esac
    [ -f "$f" ] && files+=("$root/$f")
  done
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "include-check: no source to check"
  exit 0
fi

# SDL's own headers stand for <SDL.h>, which we include; engine/Engine.h stands for the engine
# headers it gathers. Some of libstdc++'s stream names are declared in <iosfwd>, defined in
# <fstream>, and its internal headers newer than this iwyu stand for the standard ones.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
map="$work/map.imp"
{
  echo "["
  for h in /usr/include/SDL2/SDL_*.h; do
    b=$(basename "$h")
    case "$b" in SDL_image.h | SDL_ttf.h | SDL_mixer.h) continue ;; esac
    printf '  { include: ["<%s>", private, "<SDL.h>", public] },\n  { include: ["\\"%s\\"", private, "<SDL.h>", public] },\n' "$b" "$b"
  done
  sed -n 's/^#include "\(engine\/[^"]*\)".*/\1/p' src/engine/Engine.h | while read -r h; do
    printf '  { include: ["\\"%s\\"", public, "\\"engine/Engine.h\\"", public] },\n' "$h"
  done
  for s in ifstream ofstream fstream; do printf '  { symbol: ["std::%s", private, "<fstream>", public] },\n' "$s"; done
  for pair in chrono:chrono std_thread:thread this_thread_sleep:thread std_mutex:mutex unique_lock:mutex \
              std_function:functional utility:utility; do
    printf '  { include: ["<bits/%s.h>", private, "<%s>", public] },\n' "${pair%%:*}" "${pair#*:}"
  done
  echo "]"
} >"$map"

# The test suites are built with GCC's precompiled headers, which clang cannot read: each reads a
# copy of its precompiled header's source instead, away from the compiled one.
python3 - "$db/compile_commands.json" "$work" <<'PY'
import json, os, shutil, sys
entries, work = json.load(open(sys.argv[1])), sys.argv[2]
for n, e in enumerate(entries):
    args = e["command"].split(" ")
    for i, a in enumerate(args):
        if a == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
            copy = os.path.join(work, "pch%d.hxx" % n)
            shutil.copyfile(args[i + 1], copy)
            args[i + 1] = copy
    e["command"] = " ".join(a for a in args if a != "-Winvalid-pch")
json.dump(entries, open(os.path.join(work, "compile_commands.json"), "w"))
PY

jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4  # the machine is shared
out=$(iwyu_tool -p "$work" -j "$jobs" "${files[@]}" -- -Wno-unknown-warning-option -Xiwyu --no_fwd_decls \
        -Xiwyu --mapping_file="$map" 2>&1) || true
# iwyu's report per file: "F should remove these lines:" then "- #include …  // lines N-N".
report=$(printf '%s\n' "$out" | awk -v root="$root/" '
  /should remove these lines:/ { file = $1; sub(root, "", file); next }
  /^- #include/ && file != "" { line = $0; sub(/^- /, "", line); n = line; sub(/.*lines /, "", n); sub(/-.*/, "", n);
                                sub(/  \/\/ lines.*/, "", line); print file ":" n ": " line }
  /The full include-list/ { file = "" }' | awk '!seen[$0]++')  # a source built into two targets is read twice
if printf '%s\n' "$out" | grep -q -e 'fatal error' -e 'Assertion failed'; then
  printf '%s\n' "$out" | grep -e 'fatal error' -e 'Assertion failed' >&2
  echo "include-check: iwyu could not read some of the sources" >&2
  exit 2
fi
if [ -z "$report" ]; then
  echo "include-check: ${#files[@]} source(s), no include to remove"
  exit 0
fi
printf '%s\n' "$report"
echo "include-check: $(printf '%s\n' "$report" | wc -l) include(s) in ${#files[@]} source(s) look unused"
exit 1
