#!/bin/bash
# The terminal driver on a real terminal: output glyphs and colours, decoded
# keys, a clean exit that gives the terminal back, and the refusals when
# there is no usable terminal.
set -u
PROBE=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

# Refusals: exactly one line on stderr, nothing else, a non-zero status.
check_refusal() {
    local what=$1 status=$2 err=$3
    [ "$status" -ne 0 ] || { echo "FAIL: $what: exit status 0"; exit 1; }
    [ "$(wc -l <"$err")" -eq 1 ] || { echo "FAIL: $what: stderr is not one line:"; cat "$err"; exit 1; }
    echo "ok: $what -> $(cat "$err")"
}
scratch=$(mktemp -d)
"$PROBE" </dev/null >"$scratch/out" 2>"$scratch/err"
check_refusal "stdin not a terminal" $? "$scratch/err"
[ ! -s "$scratch/out" ] || { echo "FAIL: wrote to stdout"; exit 1; }
# A real terminal (script gives one) with a TERM that terminfo does not know.
script -qec "env TERM=nonexistent-term $(printf %q "$PROBE") 2>$scratch/err2" /dev/null >"$scratch/tty"
check_refusal "unknown TERM" $? "$scratch/err2"
[ ! -s "$scratch/tty" ] || { echo "FAIL: unknown TERM: wrote to the terminal:"; cat -v "$scratch/tty"; exit 1; }
rm -rf "$scratch"

e2e_start 80 25 "$PROBE"
e2e_wait_for "size 80x25" || e2e_fail "probe did not start"

screen=$(e2e_screen)
grep -qF "║ Привет, ФИДО! Ёё №         ║" <<<"$screen" || e2e_fail "Cyrillic line"
grep -qF "╔════════════════════════════╗" <<<"$screen" || e2e_fail "box top"
grep -qF "░▒▓█ ─│┌┐└┘ ▲▼►◄" <<<"$screen" || e2e_fail "glyphs"
# Yellow (DOS 14 -> bright ANSI 3) on blue (DOS 1 -> ANSI 4); tmux sends
# only the changes, so the background was set earlier on the line.
line=$(e2e_screen_colours | grep -F "Привет")
grep -qF $'\e[44m' <<<"$line" && grep -qF $'\e[93mПривет' <<<"$line" ||
    e2e_fail "colours of the Cyrillic line: $(cat -v <<<"$line")"

expect_key() {
    local code=$1
    shift
    e2e_keys "$@"
    e2e_wait_for "last: key $code" || e2e_fail "key $* should decode as $code"
}
expect_key 3B00 F1
expect_key 6800 M-F1
expect_key 5700 S-F4
expect_key 6200 C-F5
expect_key 0F00 BTab
expect_key 7300 C-Left
expect_key 8400 C-PPage
expect_key 0400 C-IC
expect_key 0800 M-BSpace
expect_key 0200 M-Space
expect_key 1C0D Enter
tmux -S "$E2E_SOCK" send-keys -t t -l $'\e'"ф"
e2e_wait_for "last: key 1E00 state 0008" || e2e_fail "Alt+ф should be Alt-A"
e2e_type "ж"
e2e_wait_for "last: key 00A6 state 0000" || e2e_fail "typed ж"
e2e_hex 1b 5b 3c 30 3b 31 30 3b 35 4d
e2e_wait_for "last: mouse 0001 at 9,4 buttons 0001" || e2e_fail "SGR mouse press"
e2e_paste "q"
e2e_wait_for "last: key 1071 state 0000" || e2e_fail "pasted q"
e2e_resize 100 30
e2e_wait_for "size 100x30" || e2e_fail "resize"

e2e_keys M-x
status=$(e2e_wait_exit) || e2e_fail "probe did not exit on Alt-X"
[ "$status" = 0 ] || e2e_fail "exit status $status"
# Out of the alternate screen: what the probe drew is gone.
if e2e_screen | grep -qF "Привет"; then e2e_fail "alternate screen not left"; fi
echo "ok: keys, glyphs, colours, mouse, paste, resize, exit"
