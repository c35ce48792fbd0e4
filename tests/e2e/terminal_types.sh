#!/bin/bash
# Terminals whose terminfo entry says less than they do, or that lack an
# alternate screen: on TERM=vt100 the program leaves a clean screen, so that
# the shell's next line stands on its own; under tmux, with screen's TERM
# too (no Ss, no Ms), it sets the cursor shape, gives the user's own shape
# back on exit and copies to tmux's buffer. The application keypad's keys
# (rxvt-unicode and st with Num Lock off) move the cursor in an editor.
set -u
PROGRAM=$(realpath "$1")
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
command -v script >/dev/null || { echo "SKIP: script(1) is missing"; exit 77; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/e2e-terminals.XXXXXX")
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

e2e_start 80 25 sh -c 'TERM=vt100 "$0"; echo "after: $?"; exec sleep 60' "$PROGRAM"
e2e_wait_for "Alt-X" || e2e_fail "vt100: the program did not start"
e2e_keys M-x
e2e_wait_for "after: 0" || e2e_fail "vt100: no exit"
e2e_screen | grep -qx "after: 0" || e2e_fail "vt100: the shell's line is not a line of its own"
if e2e_screen | grep -qF "Alt-X"; then e2e_fail "vt100: the last frame stayed"; fi
echo "ok: vt100 (no alternate screen) leaves a clean screen"
e2e_cleanup

printf 'FidoNet\n' >note.txt
# The editor's underline cursor is set, OSC 52 reaches tmux's buffer, and the
# last shape sent is the user's own (0), not terminfo's Se (a steady block).
check_under_tmux() {
    local term=$1
    # script(1) records the bytes the program writes.
    e2e_start 80 25 env TERM="$term" script -q -c "$(printf %q "$PROGRAM") note.txt" "$WORK/bytes"
    tmux -S "$E2E_SOCK" set -g set-clipboard on
    e2e_wait_for "FidoNet" || e2e_fail "$term: the file's window did not open"
    e2e_keys C-a C-IC
    local tries=100
    until [ "$(tmux -S "$E2E_SOCK" show-buffer 2>/dev/null)" = FidoNet ] || [ "$tries" -eq 0 ]; do
        sleep 0.05
        tries=$((tries - 1))
    done
    [ "$tries" -gt 0 ] || e2e_fail "$term: the copy did not reach tmux's buffer"
    e2e_keys M-x
    [ "$(e2e_wait_exit)" = 0 ] || e2e_fail "$term: exit"
    local bytes last
    bytes=$(cat -v "$WORK/bytes")
    grep -qF '^[[4 q' <<<"$bytes" || e2e_fail "$term: no underline cursor: $bytes"
    last=$(grep -oE '\^\[\[[0-9] q' <<<"$bytes" | tail -1)
    [ "$last" = '^[[0 q' ] || e2e_fail "$term: the last cursor shape sent is $last"
    e2e_cleanup
    echo "ok: tmux with TERM=$term: cursor shape, OSC 52, the user's cursor shape on exit"
}
check_under_tmux screen-256color  # no Ss, no Ms in terminfo
check_under_tmux tmux-256color

# End, Left, Left as the application keypad sends them (ESC O q, ESC O t).
printf 'FidoNet\n' >keypad.txt
e2e_start 80 25 "$PROGRAM" keypad.txt
e2e_wait_for "FidoNet" || e2e_fail "keypad: the file's window did not open"
e2e_hex 1b 4f 71
e2e_type "!"
e2e_hex 1b 4f 74 1b 4f 74
e2e_type "?"
e2e_wait_for "FidoNe?t!" || e2e_fail "keypad: the keys did not move the cursor"
e2e_keys F2 M-x
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "keypad: exit"
e2e_cleanup
echo "ok: the application keypad's End and Left in an editor"
