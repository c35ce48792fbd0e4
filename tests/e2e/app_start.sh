#!/bin/bash
# The real program on a real terminal: it starts with its bars, Alt+A drops
# the file menu down, a live resize while the menu is open is survived, and
# Alt-X ends it with status 0 and the terminal given back. Then once more at
# a second size.
set -u
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

# A terminal that cannot show a screen: one line, status 1, nothing drawn.
for term in dumb nonexistent-term; do
    out=$(mktemp) err=$(mktemp)
    script -qec "env TERM=$term $(printf %q "$PROGRAM") 2>$err" /dev/null >"$out"
    status=$?
    [ "$status" -eq 1 ] && [ "$(wc -l <"$err")" -eq 1 ] && grep -q "^marvolin: .*\"$term\"" "$err" &&
        [ ! -s "$out" ] || e2e_fail "TERM=$term: status $status, said: $(cat "$err"), drew: $(cat -v "$out")"
    echo "ok: TERM=$term -> $(cat "$err")"
    rm -f "$out" "$err"
done

# Line n (1-based) of the screen.
line() { e2e_screen | sed -n "${1}p"; }

expect_line() {
    local n=$1 text=$2 what=$3
    line "$n" | grep -qF -- "$text" || e2e_fail "$what: line $n lacks '$text'"
}

# Poll until line n shows text.
wait_line() {
    local n=$1 text=$2 tries=250
    while [ "$tries" -gt 0 ]; do
        line "$n" | grep -qF -- "$text" && return 0
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}

quit_and_check() {
    e2e_keys M-x
    local status
    status=$(e2e_wait_exit 5) || e2e_fail "did not end after Alt-X"
    [ "$status" = 0 ] || e2e_fail "exit status $status"
    # Back on the normal screen: nothing of the program is left on it.
    if e2e_screen | grep -qF "Выход"; then e2e_fail "the terminal was not given back"; fi
}

run_at() {
    local w=$1 h=$2
    e2e_start "$w" "$h" "$PROGRAM"
    e2e_wait_for "Alt-X Выход" || e2e_fail "${w}x${h}: no status line"
    expect_line 1 "  Ё  Файл  Редактор  Поиск  FidoNet  Окна  Настройки" "${w}x${h} menu bar"
    expect_line "$h" "Alt-X Выход  F1 Помощь  Alt-F1 Пред.помощь  Alt-F3 Закрыть  F10 Меню" "${w}x${h} status line"
    # The desktop's full-block pattern in blue goes to the terminal as blanks on blue.
    e2e_screen_colours | sed -n 2p | grep -qF $'\e[44m' || e2e_fail "${w}x${h} desktop: line 2 is not blue"

    e2e_keys M-a
    e2e_wait_for "Shift+F4" || e2e_fail "${w}x${h}: Alt+A did not open the file menu"
    expect_line 3 "│ Новый" "${w}x${h} file menu"
    expect_line 9 "Временный выход в DOS" "${w}x${h} file menu"
}

run_at 80 25
# Resize with the menu open: the bars follow, the menu still answers.
e2e_resize 100 30
wait_line 30 "Alt-X Выход" || e2e_fail "the status line did not follow the resize"
expect_line 1 "Настройки" "menu bar after the resize"
e2e_keys Right
e2e_wait_for "Откат" || e2e_fail "Right in the open menu after the resize"
e2e_keys Escape
e2e_wait_gone "Откат" || e2e_fail "Esc did not close the menu"
quit_and_check
e2e_cleanup
trap - EXIT

run_at 132 43
quit_and_check
echo "ok: app start, menus, resize and exit at 80x25 and 132x43"
