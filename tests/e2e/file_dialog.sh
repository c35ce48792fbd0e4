#!/bin/bash
# The open-file dialog on a real terminal: F3 opens it on the current
# directory, letters typed in the file list move to the name that begins
# with them (Latin and Cyrillic), Esc cancels without opening anything, and
# Alt-X still ends the program with status 0.
set -u
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

FIXTURE=$(mktemp -d "${TMPDIR:-/tmp}/e2e-files.XXXXXX")
trap 'rm -rf "$FIXTURE"; e2e_cleanup' EXIT
printf 'x' >"$FIXTURE/alpha.txt"
printf 'x' >"$FIXTURE/notes.txt"
printf 'x' >"$FIXTURE/Отчёт.doc"
mkdir "$FIXTURE/src"
cd "$FIXTURE" || exit 1

# The name line: the text between the box's left edge and the history button.
name_line() { e2e_screen | grep -F '▐↓▌' | sed 's/▐↓▌.*//; s/.*║ *//; s/ *$//'; }

wait_name() {
    local want=$1 tries=250
    while [ "$tries" -gt 0 ]; do
        [ "$(name_line)" = "$want" ] && return 0
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}

e2e_start 80 25 "$PROGRAM"
e2e_wait_for "Alt-X Выход" || e2e_fail "no status line"

e2e_keys F3
e2e_wait_for "Открыть файл" || e2e_fail "F3 did not open the file dialog"
e2e_wait_for "notes.txt" || e2e_fail "the current directory is not listed"
e2e_wait_for "src/" || e2e_fail "the subdirectory is not listed"
wait_name "*.*" || e2e_fail "the name line does not start as *.*"

e2e_keys Tab
e2e_type "no"
wait_name "notes.txt" || e2e_fail "typing 'no' in the list did not reach notes.txt"
e2e_type "q"
wait_name "notes.txt" || e2e_fail "a letter that matches nothing moved the list"
e2e_keys Home
e2e_type "от"
wait_name "Отчёт.doc" || e2e_fail "typing Cyrillic small letters did not find Отчёт.doc"

e2e_keys Escape
e2e_wait_gone "Открыть файл" || e2e_fail "Esc did not close the dialog"
if e2e_screen | grep -qF "Отчёт.doc"; then e2e_fail "a window was opened after Cancel"; fi

e2e_keys M-x
status=$(e2e_wait_exit 5) || e2e_fail "did not end after Alt-X"
[ "$status" = 0 ] || e2e_fail "exit status $status"
echo "ok: F3 opens the file dialog, typed letters find names, Esc cancels"
