#!/bin/bash
# Killed with unsaved text (SIGTERM, a hang-up when the terminal goes away,
# or any other signal that ends a program from outside), the real program keeps each modified text in "NAME.save" beside its
# file (an untitled one in "marvolin.save" here), leaves the file itself
# alone, gives the terminal back and says where the texts went.
set -u
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

WORK=$(mktemp -d "${TMPDIR:-/tmp}/e2e-termination.XXXXXX")
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
for sig in TERM HUP INT QUIT ALRM USR1 USR2 XCPU VTALRM PROF; do
    rm -rf "${WORK:?}"/*
    printf 'FidoNet\n' >"$WORK/note.txt"
    cd "$WORK" || exit 1
    e2e_start 80 25 "$PROGRAM" note.txt
    e2e_wait_for "FidoNet" || e2e_fail "the file's text is not shown"
    e2e_type "Привет, "
    e2e_wait_for "Привет, FidoNet" || e2e_fail "the typed word is not shown"
    e2e_keys S-F4
    e2e_wait_for "без имени" || e2e_fail "no untitled window"
    e2e_type "черновик"
    e2e_wait_for "черновик" || e2e_fail "the untitled text is not shown"

    shell_pid=$(e2e_format '#{pane_pid}')
    program_pid=$(pgrep -P "$shell_pid" | head -n 1)
    [ -n "$program_pid" ] || e2e_fail "the program's process is not found"
    kill -s "$sig" "$program_pid"
    status=$(e2e_wait_exit 5) || e2e_fail "SIG$sig did not end the program"
    [ "$status" -gt 128 ] || e2e_fail "SIG$sig: exit status $status"

    [ "$(cat note.txt)" = "FidoNet" ] || e2e_fail "SIG$sig: note.txt changed: $(cat note.txt)"
    [ "$(cat note.txt.save)" = "Привет, FidoNet" ] || e2e_fail "SIG$sig: note.txt.save holds: $(cat note.txt.save 2>&1)"
    [ "$(cat marvolin.save)" = "черновик" ] || e2e_fail "SIG$sig: marvolin.save holds: $(cat marvolin.save 2>&1)"
    e2e_screen | tr -d '\n' | grep -qF "note.txt kept in $WORK/note.txt.save" ||
        e2e_fail "SIG$sig: no line about note.txt.save"
    [ "$(e2e_format '#{alternate_on}')" = 0 ] || e2e_fail "SIG$sig: the terminal is still in the program's screen"
    e2e_cleanup
    E2E_SOCK=""
done
# With the hang-up signal ignored (nohup), the terminal closing still ends
# the program, and the text is kept all the same.
rm -rf "${WORK:?}"/*
printf 'FidoNet\n' >"$WORK/note.txt"
e2e_start 80 25 sh -c 'trap "" HUP; exec "$0" note.txt' "$PROGRAM"
e2e_wait_for "FidoNet" || e2e_fail "nohup: the file's text is not shown"
e2e_type "Привет, "
e2e_wait_for "Привет, FidoNet" || e2e_fail "nohup: the typed word is not shown"
program_pid=$(pgrep -P "$(e2e_format '#{pane_pid}')" | head -n 1)
[ -n "$program_pid" ] || program_pid=$(e2e_format '#{pane_pid}')
tmux -S "$E2E_SOCK" kill-server
E2E_SOCK=""
for _ in $(seq 250); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.02
done
kill -0 "$program_pid" 2>/dev/null && { kill -KILL "$program_pid"; echo "FAIL: nohup: the program outlived its terminal" >&2; exit 1; }
[ "$(cat note.txt.save 2>&1)" = "Привет, FidoNet" ] || { echo "FAIL: nohup: note.txt.save holds: $(cat note.txt.save 2>&1)" >&2; exit 1; }
# A save past the file size limit fails like one on a full disk: the error
# box, the file as it was, the program still running.
rm -rf "${WORK:?}"/*
head -c 3000 /dev/zero | tr '\0' 'F' >"$WORK/note.txt"
cp "$WORK/note.txt" "$WORK/note.orig"
e2e_start 80 25 sh -c 'ulimit -f 2; exec "$0" note.txt' "$PROGRAM"
e2e_wait_for "FFFF" || e2e_fail "file size limit: the file's text is not shown"
e2e_type "x"
e2e_keys F2
e2e_wait_for "Ошибка записи файла" || e2e_fail "file size limit: no write error"
cmp -s note.txt note.orig || e2e_fail "file size limit: note.txt changed"
[ "$(ls)" = "$(printf 'note.orig\nnote.txt')" ] || e2e_fail "file size limit: files left: $(ls)"
e2e_keys Enter
e2e_wait_gone "Ошибка записи файла" || e2e_fail "file size limit: the error box stayed"
e2e_cleanup
E2E_SOCK=""
echo "PASS: unsaved texts kept on every terminating signal and a closed terminal with SIGHUP ignored; a save past the size limit reported"
