#!/bin/bash
# The real program with the real reference on a real terminal: F1 on the
# desktop opens the contents in a centred window titled Help, two
# cross-references are followed, Alt-F1 twice comes back to the contents
# with the followed reference selected, Esc closes help, Alt-X ends with 0.
# Then the window's place on a second screen size.
# Usage: help.sh PROGRAM   (MARVOLIN.HLP lies beside the program)
set -u
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
export LC_ALL=C.UTF-8  # substrings below count characters, not bytes

# The first text row of a help window of the initial size at 80 x 25.
TOP_ROW=5
row() { e2e_screen | sed -n "${1}p"; }

# Poll until the top text row differs from $1; prints the new row.
wait_row_change() {
    local before=$1 tries=250 now
    while [ "$tries" -gt 0 ]; do
        now=$(row "$TOP_ROW")
        if [ "$now" != "$before" ]; then
            echo "$now"
            return 0
        fi
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}
wait_row_is() {
    local want=$1 tries=250
    while [ "$tries" -gt 0 ]; do
        [ "$(row "$TOP_ROW")" = "$want" ] && return 0
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}
# Yellow on blue: the selected cross-reference.
selected_starts_with() { e2e_screen_colours | grep -qF -- $'\e[93m\e[44m'"$1"; }

quit_and_check() {
    e2e_keys M-x
    local status
    status=$(e2e_wait_exit 5) || e2e_fail "did not end after Alt-X"
    [ "$status" = 0 ] || e2e_fail "exit status $status"
}

e2e_start 80 25 "$PROGRAM"
e2e_wait_for "Alt-X Выход" || e2e_fail "no status line"

e2e_keys F1
e2e_wait_for " Help " || e2e_fail "F1 opened no help window"
e2e_wait_for "Содержание" && [[ "$(row "$TOP_ROW")" == *"║ Содержание "* ]] ||
    e2e_fail "F1 on the desktop did not show the contents"
line=$(row 4)
[ "${line:15:1}" = "╔" ] && [ "${line:64:1}" = "╗" ] || e2e_fail "the window is not 50 wide and centred"
[ "${line:37:6}" = " Help " ] || e2e_fail "the title is not Help"
contents=$(row "$TOP_ROW")

# The contents' second reference, then the first reference of that topic.
e2e_keys Tab
e2e_wait_for "Знакомство" || e2e_fail "no second reference on the contents"
selected_starts_with "Знакомство" || e2e_fail "Tab did not select the second reference"
e2e_keys Enter
first=$(wait_row_change "$contents") || e2e_fail "Enter did not follow the reference"
e2e_keys Enter
second=$(wait_row_change "$first") || e2e_fail "Enter did not follow the second reference"

e2e_keys M-F1
wait_row_is "$first" || e2e_fail "the first Alt-F1 did not come back one topic"
e2e_keys M-F1
wait_row_is "$contents" || e2e_fail "the second Alt-F1 did not come back to the contents"
selected_starts_with "Знакомство" || e2e_fail "back on the contents, the followed reference is not selected"

e2e_keys Escape
e2e_wait_gone " Help " || e2e_fail "Esc did not close help"
e2e_screen | sed -n 4,21p | grep -q '[╔║╚]' && e2e_fail "part of the help window is left on the screen"
quit_and_check
e2e_cleanup
trap - EXIT

# Centred on the whole screen at another size: (132 - 50) / 2, (43 - 18) / 2.
e2e_start 132 43 "$PROGRAM"
e2e_wait_for "Alt-X Выход" || e2e_fail "132x43: no status line"
e2e_keys F1
e2e_wait_for " Help " || e2e_fail "132x43: F1 opened no help window"
line=$(row 13)
[ "${line:41:1}" = "╔" ] && [ "${line:90:1}" = "╗" ] || e2e_fail "132x43: the window is not centred"
e2e_keys Escape
quit_and_check
echo "ok: help opened, two cross-references followed, back twice, closed; centred at 132x43"
