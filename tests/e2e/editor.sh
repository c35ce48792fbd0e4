#!/bin/bash
# The real program on a real terminal: a file named on the command line
# opens in an editor window, a typed Cyrillic word goes into it (with typed
# characters that CP866 lacks, kept whole), F2 saves it
# (keeping the old text as ".bak"), terminal replies change nothing, and after Alt-X the file on disk holds
# the word in UTF-8, with the file's own line ends; a copy reaches the
# terminal's clipboard.
set -u
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

WORK=$(mktemp -d "${TMPDIR:-/tmp}/e2e-editor.XXXXXX")
printf 'FidoNet\r\nnode list\r\n' >"$WORK/note.txt"
cd "$WORK" || exit 1
e2e_start 80 25 "$PROGRAM" note.txt
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

e2e_wait_for "note.txt" || e2e_fail "the file's window did not open"
e2e_wait_for "FidoNet" || e2e_fail "the file's text is not shown"
e2e_type "Привет «é», "
e2e_wait_for "Привет ■■■, FidoNet" || e2e_fail "the typed words are not shown (« é » as placeholders)"
e2e_wait_for "☼" || e2e_fail "no modified mark after typing"
e2e_keys F2
e2e_wait_gone "☼" || e2e_fail "F2 did not save (the modified mark stayed)"

# Terminal replies nobody asked for are no keys: a cursor position report
# (of the form of Alt-F3, which would close the window) and a PM string
# (whose text would be typed). The copy below finds the window and its text
# unchanged.
e2e_hex 1b 5b 31 32 3b 33 52
e2e_hex 1b 5e 68 69 1b 5c

# Select all and copy: the text reaches the terminal's clipboard (OSC 52,
# which tmux takes into its paste buffer).
tmux -S "$E2E_SOCK" set -g set-clipboard on
e2e_keys C-a C-IC
tries=100
while [ "$tries" -gt 0 ] && [ "$(tmux -S "$E2E_SOCK" show-buffer 2>/dev/null)" != "$(printf 'Привет «é», FidoNet\r\nnode list\r')" ]; do
    sleep 0.05
    tries=$((tries - 1))
done
[ "$tries" -gt 0 ] || e2e_fail "the copy did not reach the terminal's clipboard: $(tmux -S "$E2E_SOCK" show-buffer 2>&1 | od -c | head -3)"

e2e_keys M-x
status=$(e2e_wait_exit 5) || e2e_fail "did not end after Alt-X"
[ "$status" = 0 ] || e2e_fail "exit status $status"

expected=$(printf 'Привет «é», FidoNet\r\nnode list\r\n' | od -An -tx1)
actual=$(od -An -tx1 <"$WORK/note.txt")
[ "$actual" = "$expected" ] || e2e_fail "note.txt holds: $actual"
backup=$(od -An -tx1 <"$WORK/note.bak")
[ "$backup" = "$(printf 'FidoNet\r\nnode list\r\n' | od -An -tx1)" ] || e2e_fail "note.bak holds: $backup"
echo "PASS: editor end to end"
