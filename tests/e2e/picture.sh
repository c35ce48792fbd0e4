#!/bin/bash
# The emblem on a real terminal: chosen from the FidoNet menu, shown by the
# real viewer in symbols, a key brings the desktop back with the viewer under
# its own name. Then the program is ended while the picture shows, by SIGTERM
# and by closing the terminal: the viewer ends too and gets its name back.
# Then the viewer alone: a live resize, the terminal's settings as they were
# after a key and after SIGTERM, and a damaged picture; the viewer stopped
# from outside; and the viewer's name got back after a SIGKILL.
# Usage: picture.sh DIST   (the build's dist directory)
set -u
DIST=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
export LC_ALL=C.UTF-8

WORK=$(mktemp -d "${TMPDIR:-/tmp}/e2e-picture.XXXXXX")
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
cp "$DIST"/marvolin "$DIST"/MARVOLIN.HLP "$DIST"/marvolin.vwr "$DIST"/marvolin.emb "$WORK"/
cd "$WORK" || exit 1

CAPTION="Эмблема FidoNet - любая клавиша - выход"

expect_named_back() {
    [ -x marvolin.vwr ] || e2e_fail "$1: marvolin.vwr is missing"
    [ ! -e bitmap.exe ] || e2e_fail "$1: bitmap.exe is left"
}

# The reader's process: the one child of the pane's shell.
reader_pid() { ps -o pid= --ppid "$(e2e_format '#{pane_pid}')" | tr -d ' '; }
# A process and all its descendants.
process_tree() {
    local p
    echo "$1"
    for p in $(ps -o pid= --ppid "$1"); do process_tree "$p"; done
}

show_emblem() {
    e2e_start 80 25 ./marvolin
    e2e_wait_for "Alt-X Выход" || e2e_fail "$1: no status line"
    e2e_keys M-f
    e2e_wait_for "Эмблема FidoNet" || e2e_fail "$1: the FidoNet menu did not open"
    e2e_keys Down Down Enter
    e2e_wait_for "$CAPTION" || e2e_fail "$1: no picture"
    [ -e bitmap.exe ] && [ ! -e marvolin.vwr ] || e2e_fail "$1: the viewer does not run as bitmap.exe"
}

# Until every process named has ended (a zombie not yet reaped counts as ended).
alive() { ps -o stat= -p "$1" 2>/dev/null | grep -qv Z; }
wait_gone() {
    local p tries=250
    while [ "$tries" -gt 0 ]; do
        for p in $1; do alive "$p" && break; p=""; done
        [ -z "$p" ] && return 0
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}

# 1. Shown in symbols, in the alternate screen, ended by a key.
show_emblem "menu"
[ "$(e2e_format '#{alternate_on}')" = 1 ] || e2e_fail "the picture is not on the alternate screen"
e2e_screen | grep -qE '▀|▄|█|▌|▐|🬀|🬂|🬭' || e2e_fail "the picture has no block symbols"
e2e_screen_colours | grep -qF $'\e[38;5;' || e2e_fail "the picture has no 256-colour symbols"
e2e_keys Space
e2e_wait_for "Alt-X Выход" || e2e_fail "the desktop did not come back after a key"
e2e_wait_gone "$CAPTION" || e2e_fail "the picture stayed after a key"
expect_named_back "after the picture"
e2e_keys M-x
status=$(e2e_wait_exit 5) || e2e_fail "did not end after Alt-X"
[ "$status" = 0 ] || e2e_fail "exit status $status"
e2e_cleanup

# 2. SIGTERM to the reader while the picture shows.
show_emblem "SIGTERM"
reader=$(reader_pid)
tree=$(process_tree "$reader")
kill -TERM "$reader"
status=$(e2e_wait_exit 5) || e2e_fail "SIGTERM did not end the reader"
[ "$status" = 143 ] || e2e_fail "SIGTERM: exit status $status"
wait_gone "$tree" || e2e_fail "SIGTERM: the viewer still runs"
expect_named_back "SIGTERM"
e2e_wait_format '#{alternate_on}' 0 || e2e_fail "SIGTERM: the terminal was left on the alternate screen"
e2e_cleanup

# 3. The terminal closed while the picture shows.
show_emblem "closed terminal"
tree=$(process_tree "$(reader_pid)")
tmux -S "$E2E_SOCK" kill-server
wait_gone "$tree" || e2e_fail "closed terminal: the reader or the viewer still runs"
expect_named_back "closed terminal"

# 4. The viewer alone, named in another case: the caption follows a resize,
#    and the terminal comes back as it was (the shell waits for a line, so
#    that the pane is still alive to be looked at).
e2e_start 80 25 sh -c 'echo before the picture; stty -g >before
    ./marvolin.vwr MARVOLIN.EMB; echo $? >viewer.status; stty -g >after; read line'
e2e_wait_for "$CAPTION" || e2e_fail "the viewer alone showed nothing"
e2e_screen | sed -n 25p | grep -qF "$CAPTION" || e2e_fail "the caption is not on the bottom line"
e2e_resize 100 30
tries=250
until e2e_screen | sed -n 30p | grep -qF "$CAPTION"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "the picture was not drawn again at 100 x 30"
    sleep 0.02
done
e2e_keys q
tries=250
until [ -s viewer.status ] && [ -s after ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "the viewer did not end after a key"
    sleep 0.02
done
[ "$(cat viewer.status)" = 0 ] || e2e_fail "the viewer's status after a picture: $(cat viewer.status)"
cmp -s before after || e2e_fail "the terminal's settings changed: $(cat before) -> $(cat after)"
[ "$(e2e_format '#{alternate_on}#{cursor_flag}#{mouse_any_flag}#{mouse_standard_flag}#{mouse_sgr_flag}')" = 01000 ] ||
    e2e_fail "the terminal's modes were not given back"
e2e_screen | grep -qF "before the picture" || e2e_fail "the screen before the picture did not come back"
e2e_screen | grep -qF "$CAPTION" && e2e_fail "the caption was left on the screen"
e2e_keys Enter
e2e_cleanup

# 5. SIGTERM to the viewer alone: it gives the terminal back before it ends.
rm -f before after viewer.status
e2e_start 80 25 sh -c 'stty -g >before; ./marvolin.vwr marvolin.emb; echo $? >viewer.status; stty -g >after; read line'
e2e_wait_for "$CAPTION" || e2e_fail "the viewer alone showed nothing (SIGTERM)"
viewer=""
for p in $(process_tree "$(e2e_format '#{pane_pid}')"); do
    [ "$(ps -o comm= -p "$p")" = marvolin.vwr ] && viewer=$p
done
[ -n "$viewer" ] || e2e_fail "the viewer's process was not found"
kill -TERM "$viewer"
tries=250
until [ -s after ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "the viewer did not end on SIGTERM"
    sleep 0.02
done
[ "$(cat viewer.status)" = 143 ] || e2e_fail "the viewer's status after SIGTERM: $(cat viewer.status)"
cmp -s before after || e2e_fail "SIGTERM: the terminal's settings changed"
[ "$(e2e_format '#{alternate_on}#{cursor_flag}#{mouse_any_flag}#{mouse_standard_flag}#{mouse_sgr_flag}')" = 01000 ] ||
    e2e_fail "SIGTERM: the terminal's modes were not given back"
e2e_keys Enter
e2e_cleanup
rm -f viewer.status

# 6. The viewer stopped from outside (SIGSTOP, which it cannot see, and
#    SIGTSTP), under a shell with job control: the reader stops with it as
#    one job and gives the terminal back to the shell; "fg" continues both,
#    the picture comes back and a key ends it.
pane_process() {
    local p
    for p in $(process_tree "$(e2e_format '#{pane_pid}')"); do
        [ "$(ps -o comm= -p "$p")" = "$1" ] && echo "$p"
    done
}
for sig in STOP TSTP; do
    e2e_start 80 25 env PS1='$ ' bash --norc --noprofile -i
    e2e_wait_for '$' || e2e_fail "SIG$sig: no shell prompt"
    e2e_type ./marvolin
    e2e_keys Enter
    e2e_wait_for "Alt-X Выход" || e2e_fail "SIG$sig: no status line"
    e2e_keys M-f
    e2e_wait_for "Эмблема FidoNet" || e2e_fail "SIG$sig: the FidoNet menu did not open"
    e2e_keys Down Down Enter
    e2e_wait_for "$CAPTION" || e2e_fail "SIG$sig: no picture"
    viewer=$(pane_process bitmap.exe) reader=$(pane_process marvolin)
    [ -n "$viewer" ] && [ -n "$reader" ] || e2e_fail "SIG$sig: the viewer's or the reader's process was not found"
    kill -s "$sig" "$viewer"
    e2e_wait_for "Stopped" || e2e_fail "SIG$sig: the shell did not see the job stop"
    [ "$(ps -o stat= -p "$reader" | cut -c1)" = T ] || e2e_fail "SIG$sig: the reader runs on"
    e2e_type 'echo "shell has it"'
    e2e_keys Enter
    e2e_wait_for "shell has it" || e2e_fail "SIG$sig: the shell did not get the terminal"
    e2e_type fg
    e2e_keys Enter
    e2e_wait_for "$CAPTION" || e2e_fail "SIG$sig: continued, the picture did not come back"
    e2e_keys Space
    e2e_wait_for "Alt-X Выход" || e2e_fail "SIG$sig: the desktop did not come back after a key"
    e2e_keys M-x
    e2e_type 'echo "exit=$?"'
    e2e_keys Enter
    e2e_wait_for "exit=0" || e2e_fail "SIG$sig: the reader did not end with status 0"
    expect_named_back "SIG$sig and continued"
    e2e_cleanup
done

# 7. A damaged picture: one line of Russian, a key, status 1.
head -c 300 marvolin.emb >broken.png
e2e_start 80 25 sh -c './marvolin.vwr broken.png; echo $? >viewer.status'
e2e_wait_for 'Картинка "broken.png" повреждена или не в формате PNG.' || e2e_fail "no message for a damaged picture"
e2e_keys Enter
e2e_wait_exit 5 >/dev/null || e2e_fail "the viewer did not end after the message"
[ "$(cat viewer.status)" = 1 ] || e2e_fail "the status after a damaged picture: $(cat viewer.status)"
# 8. Killed while the picture shows (SIGKILL leaves no chance to rename):
#    the viewer stays as bitmap.exe, and the next start names it back.
show_emblem "SIGKILL"
tree=$(process_tree "$(reader_pid)")
kill -KILL $tree
wait_gone "$tree" || e2e_fail "SIGKILL: the reader or the viewer still runs"
[ -e bitmap.exe ] && [ ! -e marvolin.vwr ] || e2e_fail "SIGKILL: the viewer is not left as bitmap.exe"
# Only the viewer carries the marker: a copy of the reader under that name
# is no viewer.
! grep -qF "marvolin.vwr: the picture viewer of the Marvolin reader" ./marvolin ||
    e2e_fail "the reader's own file carries the viewer's marker"
e2e_cleanup
e2e_start 80 25 ./marvolin
e2e_wait_for "Alt-X Выход" || e2e_fail "after SIGKILL: no status line"
expect_named_back "the start after SIGKILL"
e2e_keys M-x
e2e_wait_exit 5 >/dev/null || e2e_fail "after SIGKILL: did not end after Alt-X"
e2e_cleanup
echo "picture: all passed"
