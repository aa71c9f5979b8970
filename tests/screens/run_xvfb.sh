#!/bin/sh
# Runs a program under a virtual X display; exit 77 (skipped) when Xvfb is not installed.
# usage: run_xvfb.sh <program> [arguments...]
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed: skipped"; exit 77; }
exec xvfb-run -a -s "-screen 0 1080x1920x24" "$@"
