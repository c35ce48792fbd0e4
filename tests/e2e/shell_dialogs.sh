#!/bin/bash
# The shell's small windows and dialogs on a real terminal: each opens from
# its menu item, shows what it is for, and closes again; Alt-X then ends the
# program with status 0.
set -u
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

e2e_start 80 25 "$PROGRAM"
e2e_wait_for "Alt-X Выход" || e2e_fail "no status line"

# The system menu: Alt+Space.
e2e_keys M-Space
e2e_wait_for "О программе" || e2e_fail "Alt+Space did not open the system menu"
e2e_keys Enter
e2e_wait_for "Version 1.0, 1997" || e2e_fail "the About box did not open"
e2e_keys Enter
e2e_wait_gone "Version 1.0, 1997" || e2e_fail "Enter did not close the About box"

e2e_keys M-Space
e2e_type "л"
e2e_wait_for "Вс Пн Вт Ср Чт Пт Сб" || e2e_fail "the calendar did not open"
month=$(e2e_screen | grep -F '▲  ▼')
e2e_type "+"
tries=250
while [ "$tries" -gt 0 ] && [ "$(e2e_screen | grep -F '▲  ▼')" = "$month" ]; do
    sleep 0.02
    tries=$((tries - 1))
done
[ "$tries" -gt 0 ] || e2e_fail "+ did not turn the month"
e2e_keys M-F3
e2e_wait_gone "Вс Пн Вт Ср Чт Пт Сб" || e2e_fail "Alt-F3 did not close the calendar"

e2e_keys M-Space
e2e_type "к"
e2e_wait_for "Калькулятор" || e2e_fail "the calculator did not open"
e2e_type "0.1+0.2"
e2e_keys Enter
e2e_wait_for " 0.3 " || e2e_fail "0.1+0.2 Enter did not show 0.3"
e2e_keys M-F3
e2e_wait_gone "Калькулятор" || e2e_fail "Alt-F3 did not close the calculator"

# The Settings menu: Alt with the key of Н.
e2e_keys M-y
e2e_wait_for "Мышь..." || e2e_fail "Alt+Н did not open the Settings menu"
e2e_type "м"
e2e_wait_for "Установки мыши" || e2e_fail "the mouse dialog did not open"
e2e_keys Escape
e2e_wait_gone "Установки мыши" || e2e_fail "Esc did not close the mouse dialog"

e2e_keys M-y
e2e_wait_for "Цвета..." || e2e_fail "Alt+Н did not open the Settings menu again"
e2e_type "ц"
e2e_wait_for "Элементы" || e2e_fail "the colour dialog did not open"
e2e_keys Escape
e2e_wait_gone "Элементы" || e2e_fail "Esc did not close the colour dialog"

e2e_keys M-x
status=$(e2e_wait_exit 5) || e2e_fail "did not end after Alt-X"
[ "$status" = 0 ] || e2e_fail "exit status $status"
echo "ok: About box, calendar, calculator, mouse and colour dialogs open from their menus and close"
