#!/usr/bin/env bash
# Builds the browser (WebAssembly) version of the game as a static site in build/web/site/.
#   scripts/web.sh           install what is missing, build the wasm libraries (once), the game, the site
#   scripts/web.sh --serve   the same, then serve the site on 127.0.0.1 and print its address
#   scripts/web.sh --libs    only the wasm libraries
#   scripts/web.sh --test    the same as without, then the browser test (headless Chromium, on a copy
#                            of the site whose page has the test's hooks: build/web/test-site) and the
#                            node-run headless game against the native one; output in build/web/test-output
# Everything comes from Debian's archive: emscripten, and the libraries' Debian source packages at
# the versions pinned below, built with emcc once into a cache outside the tree (keyed by the pins and
# the emcc version, shared by every clone; RSD_CACHE_DIR moves it) and linked as build/web-libs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
mode="${1:-}"
jobs=$(nproc); [ "$jobs" -gt 8 ] && jobs=8  # the machine is shared: the emscripten builds stay at 8 jobs at most

export DEBIAN_FRONTEND=noninteractive
# emcc's JavaScript optimiser loads its modules from Debian's node path, which a node from
# another source does not search.
export NODE_PATH=/usr/share/nodejs

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# --- Tools ---------------------------------------------------------------------------------------
scripts/install-deps.sh
tools=(emscripten fonttools ninja-build tcl dpkg-dev python3 xz-utils vorbis-tools pngquant zopfli)
if [ "${RSD_WEB_NO_BROWSER:-}" != 1 ]; then
  tools+=(chromium)
  command -v npm >/dev/null || tools+=(npm)  # puppeteer-core, which drives the browser, comes from npm
fi
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; }; then
    # The test command reports itself skipped where the browser tools cannot be had.
    if [ "$mode" = --test ]; then echo "SKIPPED: the web build needs ${missing[*]}, which could not be installed"; exit 0; fi
    echo "web.sh: could not install ${missing[*]}" >&2
    exit 1
  fi
fi

# --- WebAssembly libraries -----------------------------------------------------------------------
# Source package versions (Debian 12). A change here rebuilds the libraries.
pins=(
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
  freetype=2.12.1+dfsg-5+deb12u4
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  sqlite3=3.40.1-2+deb12u2
)
# Waits for the given jobs (all, without arguments) and fails if any failed.
wait_all() {
  local ok=0 p
  if [ $# -eq 0 ]; then for p in $(jobs -p); do wait "$p" || ok=1; done; else for p in "$@"; do wait "$p" || ok=1; done; fi
  [ $ok -eq 0 ] || exit 1
}

build_libs() {
  local src="$libs/src" work="$libs/build"
  rm -rf "$libs"
  mkdir -p "$src" "$work" "$prefix/lib" "$prefix/include"
  # Source packages need a deb-src twin of the system's own Debian sources.
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list 2>/dev/null; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    else
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    fi
    $sudo apt-get update -qq
  fi
  echo "Fetching the library sources: ${pins[*]}"
  (cd "$src"
   for p in "${pins[@]}"; do
     # A .dsc from the security archive may be gone while its tarballs remain; the tarball is checked below.
     apt-get source --download-only "$p" >fetch.log 2>&1 || true
   done
   for f in libsdl2_*.orig.tar.gz libsdl2-ttf_*.orig.tar.xz libsdl2-image_*.orig.tar.gz libsdl2-mixer_*.orig.tar.xz \
            freetype_*dfsg.orig.tar.xz libpng1.6_*.orig.tar.gz zlib_*.orig.tar.* sqlite3_*[0-9].orig.tar.xz; do
     [ -f "$f" ] || { echo "web.sh: a library source is missing ($f); see $src/fetch.log" >&2; exit 1; }
     tar xf "$f"
   done)
  # FreeType with the modules one OpenType (CFF) font needs, and no others: the list of modules
  # is what links them in.
  cat >"$src"/freetype-2.12.1/include/freetype/config/ftmodule.h <<'H'
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
H
  # ...and without the options for other kinds of font (bitmap strikes, colour layers, variations,
  # SVG glyphs, Type 1 glyph names, Mac resource forks, compressed PCF).
  local o
  for o in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS \
           FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG \
           TT_CONFIG_OPTION_EMBEDDED_BITMAPS TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF; do
    sed -i "s|^#define $o\b.*|/* #undef $o */|" "$src"/freetype-2.12.1/include/freetype/config/ftoption.h
  done
  # Built for size: the libraries' hot paths (blits, glyph rasters) keep -Os, measured to cost no
  # frame time; SQLite runs a few statements an answer and takes -Oz.
  local C="-DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX=$prefix -DBUILD_SHARED_LIBS=OFF -DCMAKE_FIND_ROOT_PATH=$prefix"
  b() {
    local name=$1 dir=$2 t0=$SECONDS t1; shift 2; mkdir -p "$work/$name"
    (cd "$work/$name" && emcmake cmake -G Ninja "$src/$dir" $C "$@" >cfg.log 2>&1) \
      || { echo "web.sh: $name failed to configure, see $work/$name" >&2; exit 1; }
    t1=$SECONDS
    (cd "$work/$name" && ninja -j $jobs >build.log 2>&1 && ninja install >install.log 2>&1) \
      || { echo "web.sh: $name failed to build, see $work/$name" >&2; exit 1; }
    echo "  $name (configured in $(( t1 - t0 )) s, built in $(( SECONDS - t1 )) s)"
  }
  # Configure steps are slow and single-threaded under emcc: independent libraries build side by
  # side, each taking its share of the jobs.
  local pids=()
  # SDL without the subsystems the page never uses, and its own small iconv (UTF-8/16/32 and
  # Latin-1: all it converts) in place of the C library's, whose CJK tables weigh 300 KB.
  b sdl2 SDL2-2.26.5 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_SYSTEM_ICONV=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
    -DSDL_FILESYSTEM=OFF -DSDL_DISKAUDIO=OFF & pids+=($!)
  (
  # zlib's CMakeLists needs the win32/ folder that Debian's tarball leaves out: compiled by hand.
  mkdir -p "$work/zlib"
  (cd "$work/zlib" && cp "$src"/zlib-*/zconf.h.in zconf.h
   for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
     emcc -Os -DHAVE_UNISTD_H -DHAVE_STDARG_H -I. -c "$src"/zlib-*/$f.c -o $f.o & done; wait
   emar rcs "$prefix/lib/libz.a" ./*.o && cp "$src"/zlib-*/zlib.h zconf.h "$prefix/include/") && echo "  zlib"
  Z="-DZLIB_INCLUDE_DIR=$prefix/include -DZLIB_LIBRARY=$prefix/lib/libz.a"
  b libpng libpng-1.6.39 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF $Z &
  b freetype freetype-2.12.1 -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON $Z &
  wait_all
  ) & pids+=($!)
  (
  # SQLite: the amalgamation generated from Debian's source with the host's tclsh, without threads
  # and without the features no statement of ours uses (given to configure too, since some of them
  # change the generated parser).
  local omit="-DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED
    -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_UTF16
    -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_EXPLAIN
    -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_DESERIALIZE -DSQLITE_OMIT_JSON -DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_ANALYZE
    -DSQLITE_OMIT_REINDEX -DSQLITE_MAX_EXPR_DEPTH=0 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS"
  mkdir -p "$work/sqlite"
  cd "$work/sqlite" && CFLAGS="$(echo $omit)" "$src"/sqlite3-3.40.1/configure >cfg.log 2>&1 && make sqlite3.c >make.log 2>&1 &&
   emcc -Oz $omit -c sqlite3.c -o sqlite3.o &&
   emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/" &&
   printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: SQLite\nDescription: SQL database engine\nVersion: 3.40.1\nLibs: ${libdir}/libsqlite3.a\nCflags: -I${includedir}\n' \
     "$prefix" >"$prefix/lib/pkgconfig/sqlite3.pc" || { echo "web.sh: sqlite failed, see $work/sqlite" >&2; exit 1; }
  echo "  sqlite"
  ) & pids+=($!)
  wait_all "${pids[@]}"
  local Z="-DZLIB_INCLUDE_DIR=$prefix/include -DZLIB_LIBRARY=$prefix/lib/libz.a"
  local S="-DSDL2_DIR=$prefix/lib/cmake/SDL2"
  pids=()
  b ttf SDL2_ttf-2.20.1 $S -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_INCLUDE_DIRS=$prefix/include/freetype2 -DFREETYPE_LIBRARY=$prefix/lib/libfreetype.a & pids+=($!)
  b image SDL2_image-2.6.3 $S -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_BMP=OFF \
    -DPNG_PNG_INCLUDE_DIR=$prefix/include -DPNG_LIBRARY=$prefix/lib/libpng16.a $Z & pids+=($!)
  b mixer SDL2_mixer-2.6.2 $S -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB & pids+=($!)
  wait_all "${pids[@]}"
  rm -rf "$src" "$work"  # the sources and objects are not needed once installed
  printf '%s\n' "$want" >"$stamp"
}

# The installed CMake and pkg-config files name the prefix, so the cache's path is fixed by its key,
# which holds the recipe too (build_libs above): a changed flag or option rebuilds the libraries.
key="$(printf '%s\n' "${pins[@]}"; emcc --version 2>/dev/null | head -1; declare -f build_libs | sha256sum | cut -c1-16)"
cache="${RSD_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/riichi-score-drill}"
libs="$cache/web-libs-$(printf '%s' "$key" | sha256sum | cut -c1-16)"
prefix="$libs/prefix"
stamp="$libs/built.stamp"
want="$key"$'\n'"$prefix"
mkdir -p "$cache" "$root/build"
# An earlier tree kept its libraries in build/web-libs itself.
[ -d "$root/build/web-libs" ] && [ ! -L "$root/build/web-libs" ] && rm -rf "$root/build/web-libs"
ln -sfn "$libs" "$root/build/web-libs"

# One build at a time per cache, whichever clone asks first; the others wait and then find it built.
exec 9>"$cache/web-libs.lock"
flock 9
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ]; then
  start=$(date +%s)
  echo "Building the WebAssembly libraries into $libs"
  (build_libs)
  echo "WebAssembly libraries built in $(( $(date +%s) - start )) s"
fi
# The satellite libraries' CMake builds install no pkg-config files when static: written here.
for lib in SDL2_ttf SDL2_image SDL2_mixer; do
  pc="$prefix/lib/pkgconfig/$lib.pc"
  [ -f "$pc" ] || printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: %s\nDescription: %s for WebAssembly\nVersion: 2\nRequires: sdl2\nLibs: -L${libdir} -l%s\nCflags: -I${includedir}/SDL2\n' \
    "$prefix" "$lib" "$lib" "$lib" >"$pc"
done
exec 9>&-
[ "$mode" = --libs ] && exit 0

# --- Pictures, sounds and bank: made by the desktop build's asset step ---------------------------
cmake --preset release >/dev/null
cmake --build --preset release --target rsd_assets -j $jobs >/dev/null
resources="$root/build/release/resources"

# --- Font: the characters the app can show, cut from Noto Sans CJK JP ---------------------------
fonts="$root/build/web/fonts"
mkdir -p "$fonts"
chars="$fonts/characters.txt"
# What a player reads: the catalogs' texts in every language, the bank's and the screens' marks
# (scripts/web-glyphs.py says which), so a new text brings its own characters.
python3 scripts/web-glyphs.py list "$chars"
# No layout tables: SDL_ttf is built without HarfBuzz and shapes nothing (a third of the size).
# No hints either (a sixth of the rest): FreeType draws the strokes unhinted, at the sizes the
# page uses as sharp to the eye (compared in screenshots).
subset=(--layout-features= --desubroutinize --no-hinting)
[ "$(cat "$fonts/subset-options.txt" 2>/dev/null)" = "${subset[*]}" ] || { rm -f "$fonts"/*.otf; printf '%s' "${subset[*]}" >"$fonts/subset-options.txt"; }
for weight in Regular Bold; do
  out="$fonts/NotoSansCJKjp-$weight.otf"
  if [ ! -f "$out" ] || [ "$chars" -nt "$out" ]; then
    pyftsubset "/usr/share/fonts/opentype/noto/NotoSansCJK-$weight.ttc" --font-number=0 --text-file="$chars" \
      "${subset[@]}" --output-file="$out.tmp" && mv "$out.tmp" "$out"
  fi
done
# Every character a catalog or the bank shows must be in the cut font (a missing one draws as a
# box; the source font may lack one). Debian's python: fonttools is a Debian package.
/usr/bin/python3 scripts/web-glyphs.py check "$fonts"/NotoSansCJKjp-*.otf

# --- The game ------------------------------------------------------------------------------------
# {fmt} serves the page header-only: Debian's own headers (libfmt-dev, installed with the desktop's
# dependencies), seen through a folder that holds nothing else, so no host header leaks in.
mkdir -p "$root/build/web/fmt-include"
ln -sfn /usr/include/fmt "$root/build/web/fmt-include/fmt"
cmake --preset web -DRSD_FMT_INCLUDE_DIR="$root/build/web/fmt-include" >/dev/null
pages=(riichi-score-drill-web riichi-score-drill)
[ "$mode" = --test ] && pages+=(riichi-score-drill-web-test)
cmake --build --preset web -j $jobs --target "${pages[@]}"

# --- The site ------------------------------------------------------------------------------------
site="$root/build/web/site"
stage="$root/build/web/stage"
rm -rf "$stage" && mkdir -p "$stage/resources" "$site"
# The bank compressed (the page inflates it as it reads it): a sixth of its size on any host.
# zopfli's deflate is a fifteenth smaller than gzip -9's and inflates the same; kept between runs.
mkdir -p "$stage/resources/QuestionData" "$root/build/web/bank"
for f in "$resources"/QuestionData/*.txt; do
  gz="$root/build/web/bank/$(basename "$f").gz"
  if [ ! -f "$gz" ] || [ "$f" -nt "$gz" ]; then zopfli --gzip --i5 -c "$f" >"$gz.tmp" && mv "$gz.tmp" "$gz"; fi
  cp "$gz" "$stage/resources/QuestionData/"
done
# The clips at half the desktop's rate (they have nothing above 5.6 kHz), as Ogg Vorbis where
# that is smaller (SDL_mixer plays both; the shortest clips are smaller as WAV).
build/release/tools/sfxgen/sfxgen --rate 22050 "$stage/resources/sounds"
for f in "$stage"/resources/sounds/*.wav; do
  oggenc -Q -q 3 -o "${f%.wav}.ogg" "$f"
  if [ "$(stat -c %s "${f%.wav}.ogg")" -lt "$(stat -c %s "$f")" ]; then rm "$f"; else rm "${f%.wav}.ogg"; fi
done
# The @2x tiles only: the renderer takes @4x just above two pixels per canvas unit (a large
# high-density desktop screen), and they would add a fifth to the download. Quantised to a
# palette where that keeps them near the original (a third of the size, no visible change); a
# tile pngquant cannot keep that close ships as it is.
mkdir -p "$stage/resources/tiles"
for f in "$resources"/tiles/*@2x.png; do
  pngquant --quality=80-98 --speed 1 --strip --output "$stage/resources/tiles/$(basename "$f")" "$f" 2>/dev/null ||
    cp "$f" "$stage/resources/tiles/"
done
cp "$fonts"/NotoSansCJKjp-*.otf "$stage/"
(cd "$stage" && python3 /usr/share/emscripten/tools/file_packager.py "$site/game.data" \
   --preload resources@/resources NotoSansCJKjp-Regular.otf@/fonts/NotoSansCJKjp-Regular.otf \
   NotoSansCJKjp-Bold.otf@/fonts/NotoSansCJKjp-Bold.otf --js-output="$site/game.data.js" >/dev/null 2>&1)
cp build/web/app/game.js "$site/game.js"
cp build/web/app/game.wasm "$site/game.wasm"
cp src/platform/web/index.html src/platform/web/manifest.webmanifest "$site/"
cp build/web/src/text/gen/web-texts.js "$site/web-texts.js"
# The home-screen icons: the red dragon tile on the screens' background, drawn from our own art.
python3 scripts/web-icons.py "$resources/tiles/hai_36@4x.png" "$site" 180 192 512
# The offline copy: the worker lists every file of the site, and its version is their contents'
# hash, so any change to the site is a new version the browser installs.
write_worker() {
  local dir=$1 files version
  files=$(cd "$dir" && ls | grep -vx 'sw.js' | sort)
  version=$(cd "$dir" && cat $files | sha256sum | cut -c1-16)
  python3 - "$dir/sw.js" "$version" $files <<'PY'
import json, sys
out, version, files = sys.argv[1], sys.argv[2], sys.argv[3:]
text = open("src/platform/web/sw.js", encoding="utf-8").read()
text = text.replace("@VERSION@", version).replace("@FILES@", json.dumps(files))
open(out, "w", encoding="utf-8").write(text)
PY
}
write_worker "$site"
total=$(du -cb "$site"/* | tail -1 | cut -f1)
echo "Site in build/web/site: $(ls "$site" | tr '\n' ' ')($(( total / 1024 )) KiB)"

if [ "$mode" = --test ]; then
  out="$root/build/web/test-output"
  rm -rf "$out" && mkdir -p "$out"
  start=$(date +%s)
  # The shipped page answers no page script; the test's copy of the site has the hooks.
  hooks=(rsd_locate rsd_answer_button rsd_quiz_cell rsd_label rsd_key_hints rsd_scene rsd_history rsd_dump_store rsd_frame_ms_mean rsd_frames_drawn rsd_time_attack_seconds)
  for hook in "${hooks[@]}"; do
    if grep -qa "$hook" "$site/game.js" "$site/game.wasm"; then echo "FAILED - the shipped page carries the test hook $hook"; fi
  done | tee "$out/site-check.txt"
  grep -q . "$out/site-check.txt" || echo "ok - the shipped page carries none of the test hooks (${hooks[*]})" | tee "$out/site-check.txt"
  test_site="$root/build/web/test-site"
  rm -rf "$test_site" && cp -r "$site" "$test_site"
  cp build/web/app/test-hooks/game.js build/web/app/test-hooks/game.wasm "$test_site/"
  write_worker "$test_site"
  cmake --build --preset release -j $jobs --target riichi-score-drill >/dev/null
  # The README's worked example, as its own test runs it.
  python3 - README.md "$out/example.txt" <<'PY'
import sys
text = open(sys.argv[1], encoding="utf-8").read().split("<!-- example script -->", 1)[1].split("\n")[1:]
lines, started = [], False
for line in text:
    if line.startswith("    "):
        started = True
        lines.append(line[4:])
    elif started and line.strip():
        break
open(sys.argv[2], "w", encoding="utf-8").write("\n".join(lines) + "\n")
PY
  # The desktop app's export after that example, for the page to import (the page's own export goes
  # the other way in compare-headless.sh).
  native=build/release/app/riichi-score-drill
  "$native" --headless --script "$out/example.txt" --now 2026-12-23T09:00:00 --seed 7 --resources "$resources" \
    --data-dir "$out/desktop-export-data" >/dev/null
  "$native" --export "$out/desktop-export.txt" --data-dir "$out/desktop-export-data" >/dev/null
  if ! command -v chromium >/dev/null; then
    echo "SKIPPED: the browser test needs Debian's chromium (apt-get install chromium)"
  else
    npmdir="$root/build/web/npm"
    mkdir -p "$npmdir"
    if ! cmp -s tests/web/package-lock.json "$npmdir/package-lock.json" || [ ! -d "$npmdir/node_modules/puppeteer-core" ]; then
      cp tests/web/package.json tests/web/package-lock.json "$npmdir/"
      (cd "$npmdir" && npm ci --no-audit --no-fund >/dev/null) || rm -rf "$npmdir/node_modules"
    fi
    if [ ! -d "$npmdir/node_modules/puppeteer-core" ]; then
      echo "SKIPPED: the browser test needs puppeteer-core from the npm registry, which could not be reached" |
        tee "$out/browser-test.txt"
    else
      cp tests/web/browser-test.mjs "$npmdir/"
      # Its exit status counts too: a browser that never started prints no failure line.
      RSD_DESKTOP_EXPORT="$out/desktop-export.txt" node "$npmdir/browser-test.mjs" "$test_site" "$out" "$(command -v chromium)" | tee "$out/browser-test.txt" ||
        echo "FAILED: the browser test stopped with an error" | tee -a "$out/browser-test.txt"
    fi
  fi
  tests/web/compare-headless.sh build/release/app/riichi-score-drill build/web/app/riichi-score-drill.js \
    "$resources" "$out/example.txt" "$out" | tee "$out/compare.txt" || true
  echo "Web tests took $(( $(date +%s) - start )) s; pictures and logs in build/web/test-output"
  # A run that stopped early has no closing line to show for it: count the "ok" lines too.
  if grep -q '^FAILED' "$out"/*.txt || ! grep -q '^ok - native-store and wasm-store-read-natively' "$out/compare.txt"; then exit 1; fi
  exit 0
fi

if [ "$mode" = --serve ]; then
  port="${RSD_WEB_PORT:-8080}"
  echo "Serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
fi
