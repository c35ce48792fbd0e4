#!/bin/bash
# The real program and its terminal's signals: stopped by SIGTSTP it gives
# the terminal back (normal screen, no mouse reporting) and on SIGCONT takes
# it again and draws the whole screen anew; started with SIGHUP ignored, it
# still ends when its terminal goes away.
set -u
PROGRAM=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

# The program's process on the pane's terminal.
program_pid() {
    ps -o pid=,comm= -t "$(e2e_format '#{pane_tty}' | sed 's|^/dev/||')" |
        awk -v name="$(basename "$PROGRAM" | cut -c1-15)" '$2 == name { print $1 }'
}
# Running or stopped, not gone (a zombie counts as gone).
alive() { local s; s=$(ps -o stat= -p "$1" 2>/dev/null) && [ -n "$s" ] && [ "${s:0:1}" != Z ]; }

# A shell with job control, as a user has it: a stopped program's process
# group is not orphaned, so SIGTSTP really stops it.
e2e_start 80 25 env PS1='$ ' bash --norc --noprofile -i
e2e_wait_for '$' || e2e_fail "no shell prompt"
e2e_type "$(printf %q "$PROGRAM")"
e2e_keys Enter
e2e_wait_for "Alt-X Выход" || e2e_fail "no status line"
e2e_wait_format '#{mouse_any_flag}' 1 || e2e_fail "mouse reporting is not on"
pid=$(program_pid)
[ -n "$pid" ] || e2e_fail "no program process"

kill -TSTP "$pid"
e2e_wait_format '#{alternate_on}' 0 || e2e_fail "stopped, it kept the alternate screen"
e2e_wait_for "Stopped" || e2e_fail "the shell did not see it stop"
for mode in mouse_any_flag mouse_button_flag mouse_standard_flag mouse_sgr_flag; do
    [ "$(e2e_format "#{$mode}")" = 0 ] || e2e_fail "stopped, it left $mode on"
done
stat=$(ps -o stat= -p "$pid")
[ "${stat:0:1}" = T ] || e2e_fail "not stopped: state $stat"
# Another program uses the alternate screen meanwhile and leaves it behind.
e2e_type "printf '\\033[?1049h\\033[2J\\033[Hsomething else\\n'"
e2e_keys Enter
e2e_wait_for "something else" || e2e_fail "the other program's screen"

e2e_type fg
e2e_keys Enter
e2e_wait_for "Alt-X Выход" || e2e_fail "continued, the screen was not drawn anew"
e2e_wait_gone "something else" || e2e_fail "continued, the other screen shows through"
e2e_wait_format '#{mouse_any_flag}' 1 || e2e_fail "continued, mouse reporting is off"
e2e_keys M-x
e2e_wait_format '#{alternate_on}' 0 || e2e_fail "did not end after Alt-X"
e2e_type 'echo "exit=$?"'
e2e_keys Enter
e2e_wait_for "exit=0" || e2e_fail "did not end with status 0"
echo "ok: stopped and continued"
e2e_cleanup

# nohup-style: the hang-up signal ignored. Closing the terminal must end it.
e2e_start 80 25 sh -c 'trap "" HUP; exec "$0"' "$PROGRAM"
e2e_wait_for "Alt-X Выход" || e2e_fail "no status line (SIGHUP ignored)"
pid=$(program_pid)
[ -n "$pid" ] || e2e_fail "no program process (SIGHUP ignored)"
tmux -S "$E2E_SOCK" kill-server
for _ in $(seq 250); do
    alive "$pid" || break
    sleep 0.02
done
if alive "$pid"; then
    kill -KILL "$pid"
    echo "FAIL: the program outlived its terminal" >&2
    exit 1
fi
echo "ok: ended with its terminal"
