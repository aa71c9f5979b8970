#!/bin/sh
# Runs the window check under a virtual X display; exit 77 (skipped) when Xvfb is not installed.
# usage: run_xvfb_check.sh <check program> <resources dir> <output png>
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed: skipped"; exit 77; }
rm -f "$3"
exec xvfb-run -a -s "-screen 0 1080x1920x24" "$1" "$2" "$3" 40
