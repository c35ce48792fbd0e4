#!/bin/bash
# Searching the real reference on a real terminal: F1, F7, a word typed,
# Enter opens the best topic with the match in the selected colour; Alt-F1
# goes back to the contents and Alt-F2 forward again; Ctrl-Ins copies the
# topic, which reaches the terminal's clipboard (tmux's buffer) by OSC 52.
# Usage: help_search.sh PROGRAM   (MARVOLIN.HLP lies beside the program)
set -u
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
export LC_ALL=C.UTF-8

TOP_ROW=5  # the first text row of a help window of the initial size
row() { e2e_screen | sed -n "${1}p"; }
colour_row() { e2e_screen_colours | sed -n "${1}p"; }
wait_row_has() {
    local want=$1 tries=250
    while [ "$tries" -gt 0 ]; do
        [[ "$(row "$TOP_ROW")" == *"$want"* ]] && return 0
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}

e2e_start 80 25 "$PROGRAM"
# Let the program's OSC 52 reach tmux's paste buffers.
tmux -S "$E2E_SOCK" set -g set-clipboard on
e2e_wait_for "Alt-X Выход" || e2e_fail "no status line"

e2e_keys F1
e2e_wait_for " Help " || e2e_fail "F1 opened no help window"
wait_row_has "Содержание" || e2e_fail "F1 did not show the contents"

e2e_keys F7
e2e_wait_for "Поиск в справочнике" || e2e_fail "F7 opened no search dialog"
e2e_type "нодлист"
# The best result, first in the list (the dialog is centred: its list starts
# on row 9, column 9), has the word in its title; the list shows 26
# characters of it.
e2e_wait_for "нодлист  " || e2e_fail "the dialog did not take the word"
tries=250
title=""
while [ -z "$title" ] || [ "$title" = "<пусто>" ]; do
    [ "$tries" -gt 0 ] || e2e_fail "the dialog lists no results"
    tries=$((tries - 1))
    sleep 0.02
    line=$(row 9)
    title=$(sed 's/ *$//' <<<"${line:8:26}")
done
e2e_keys Enter
e2e_wait_gone "Поиск в справочнике" || e2e_fail "Enter did not close the dialog"
wait_row_has "$title" || e2e_fail "Enter did not open the best result \"$title\""
# Blue on bright yellow: the match in the title, unlike a selected reference.
colour_row "$TOP_ROW" | grep -q -- $'\e\\[34m\e\\[103m[Нн]одлист' || e2e_fail "the match is not in its own colours"

e2e_keys M-F1
wait_row_has "Содержание" || e2e_fail "Alt-F1 did not go back to the contents"
e2e_keys M-F2
wait_row_has "$title" || e2e_fail "Alt-F2 did not go forward again"

e2e_keys C-IC
tries=250
until tmux -S "$E2E_SOCK" show-buffer 2>/dev/null | grep -qF -- "$title"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "Ctrl-Ins put nothing on the terminal's clipboard"
    sleep 0.02
done

e2e_keys Escape
e2e_wait_gone " Help " || e2e_fail "Esc did not close help"
e2e_keys M-x
status=$(e2e_wait_exit 5) || e2e_fail "did not end after Alt-X"
[ "$status" = 0 ] || e2e_fail "exit status $status"
echo "ok: searched, opened at the highlighted match, back and forward, copied through OSC 52"
