#!/usr/bin/env bash
# Installs what is missing, builds the app and its run-time assets (no test or benchmark program)
# and starts it. Extra arguments go to the app as given: a relative path in them is read from the
# folder this is started in.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Only the window needs a display. Without one, say so now rather than after the install and build.
windowed=1
for arg in "$@"; do
  case "$arg" in
    --headless | --help | -h | --version | --dump-store) windowed=0 ;;
  esac
done
if [ "$windowed" = 1 ] && [ "$(uname -s)" = Linux ] &&
   [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  cat >&2 <<'MSG'
No display available (neither DISPLAY nor WAYLAND_DISPLAY is set): the game's window cannot open.
Without a window the game runs on a script, e.g. scripts/run.sh --headless --script FILE
(README.md, "Scripts", has a worked example); scripts/run.sh --help lists every option.
MSG
  exit 3  # the app's own status for "no display"
fi

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release rsd_app
exec "$root/build/release/app/riichi-score-drill" "$@"
