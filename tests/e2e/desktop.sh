#!/bin/bash
# The real program on a real terminal: two files named on the command line
# and a calendar turned to the next month, the state saved through the
# settings menu, Alt-X; started again in the same directory without arguments
# it shows the start-up picture (the viewer beside the program), brings the
# three windows back, in their order, the calendar on its month, and waits
# with the FidoNet menu dropped down.
set -u
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

WORK=$(mktemp -d "${TMPDIR:-/tmp}/e2e-desktop.XXXXXX")
printf 'FidoNet nodelist\n' >"$WORK/note.txt"
printf 'echomail areas\n' >"$WORK/todo.txt"
cd "$WORK" || exit 1
e2e_start 80 25 "$PROGRAM" note.txt todo.txt
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

e2e_wait_for "echomail areas" || e2e_fail "the second file's window did not open"
# The calendar from the system menu, one month on.
month_of() { e2e_screen | sed -n 's/.*│\([^ │]*\) *\([0-9][0-9][0-9][0-9]\) ▲.*/\1 \2/p'; }
e2e_keys M-Space
e2e_type "л"
e2e_wait_for "Вс Пн Вт Ср Чт Пт Сб" || e2e_fail "the calendar did not open"
this_month=$(month_of)
e2e_type "+"
tries=250
while [ "$tries" -gt 0 ] && [ "$(month_of)" = "$this_month" ]; do
    sleep 0.02
    tries=$((tries - 1))
done
next_month=$(month_of)
[ -n "$next_month" ] && [ "$next_month" != "$this_month" ] || e2e_fail "the calendar did not turn ($this_month)"
# Alt with the Cyrillic "н" opens "Настройки"; "з" saves the state.
e2e_hex 1b d0 bd
e2e_wait_for "Запомнить состояние" || e2e_fail "the settings menu did not open"
e2e_type "з"
e2e_wait_gone "Запомнить состояние" || e2e_fail "the menu stayed open"
e2e_keys M-x
status=$(e2e_wait_exit 5) || e2e_fail "did not end after Alt-X"
[ "$status" = 0 ] || e2e_fail "exit status $status"
[ -s "$WORK/MARVOLIN.DSK" ] || e2e_fail "no MARVOLIN.DSK was written"

e2e_cleanup
E2E_DIR="" E2E_SOCK=""
e2e_start 80 25 "$PROGRAM"
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
# The start-up picture first, from the viewer beside the program; a key ends it.
e2e_wait_for "любая клавиша" || e2e_fail "the start-up picture was not shown"
e2e_keys Space
e2e_wait_for "О Marvolin и его авторах" || e2e_fail "the FidoNet menu is not open after the start"
e2e_wait_for "Вс Пн Вт Ср Чт Пт Сб" || e2e_fail "the calendar did not come back"
[ "$(month_of)" = "$next_month" ] || e2e_fail "the calendar shows $(month_of), not $next_month"
e2e_keys Escape
e2e_wait_gone "О Marvolin и его авторах" || e2e_fail "Esc did not close the menu"
e2e_keys M-F3
e2e_wait_gone "Вс Пн Вт Ср Чт Пт Сб" || e2e_fail "Alt-F3 did not close the calendar"
e2e_wait_for "echomail areas" || e2e_fail "the window behind the calendar did not come back"
e2e_keys M-F3
e2e_wait_for "FidoNet nodelist" || e2e_fail "the window behind did not come back"
e2e_wait_for "note.txt" || e2e_fail "the window behind has lost its title"
e2e_keys M-x
status=$(e2e_wait_exit 5) || e2e_fail "did not end after Alt-X"
[ "$status" = 0 ] || e2e_fail "exit status $status"
echo "PASS: desktop file end to end"
