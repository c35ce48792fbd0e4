#!/bin/bash
# What the screen writer sends, played into tmux, is what the application
# drew: the start screen, a menu, a help page, an editor and a dialog, in
# colour, eight colours, black-and-white and monochrome, cell for cell.
# Usage: writer_replay.sh WRITER_REPLAY DIST_DIR
set -u
TOOL=$1
DIST=$2
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

WORK=$(mktemp -d "${TMPDIR:-/tmp}/writer_replay.XXXXXX")
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
cd "$DIST" || exit 1  # the reference, for the help page

for scene in start menu help editor dialog; do
    for mode in colour colour8 bw mono; do
        dir="$WORK/$scene-$mode"
        mkdir -p "$dir"
        "$TOOL" render "$scene" "$mode" "$dir" || { echo "FAIL: render $scene $mode"; exit 1; }
        # Raw output, as the program sets it: a line feed only goes down.
        e2e_start 80 25 sh -c 'stty -opost; cat "$1"; exec sleep 600' replay "$dir/out.bin"
        e2e_wait_for "Alt-X" || e2e_fail "$scene $mode: nothing arrived"
        sleep 0.1
        tmux -S "$E2E_SOCK" capture-pane -p -e -N -t "$E2E_TARGET" >"$dir/capture.txt"
        "$TOOL" check "$mode" "$dir" "$dir/capture.txt" || e2e_fail "$scene $mode: the terminal shows another screen"
        e2e_cleanup
        trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
    done
done
echo "ok: five scenes in four modes arrive cell for cell"
