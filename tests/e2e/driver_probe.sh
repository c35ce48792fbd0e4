#!/bin/bash
# The terminal driver on a real terminal: output glyphs and colours, decoded
# keys, a clean exit that gives the terminal back, and the refusals when
# there is no usable terminal.
set -u
PROBE=$(realpath "$1")
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

# Refusals: exactly one line on stderr, nothing else, a non-zero status.
check_refusal() {
    local what=$1 status=$2 err=$3
    [ "$status" -ne 0 ] || { echo "FAIL: $what: exit status 0"; exit 1; }
    [ "$(wc -l <"$err")" -eq 1 ] || { echo "FAIL: $what: stderr is not one line:"; cat "$err"; exit 1; }
    grep -q '^driver_probe: ' "$err" || { echo "FAIL: $what: not the probe's message:"; cat "$err"; exit 1; }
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
# A terminal that terminfo knows but that cannot move its cursor.
script -qec "env TERM=dumb $(printf %q "$PROBE") 2>$scratch/err3" /dev/null >"$scratch/tty"
check_refusal "TERM=dumb" $? "$scratch/err3"
[ ! -s "$scratch/tty" ] || { echo "FAIL: TERM=dumb: wrote to the terminal:"; cat -v "$scratch/tty"; exit 1; }
rm -rf "$scratch"

e2e_start 80 25 "$PROBE"
e2e_wait_for "size 80x25" || e2e_fail "probe did not start"

screen=$(e2e_screen)
grep -qF "║ Привет, ФИДО! Ёё №         ║" <<<"$screen" || e2e_fail "Cyrillic line"
grep -qF "╔════════════════════════════╗" <<<"$screen" || e2e_fail "box top"
grep -qF "░▒▓  ─│┌┐└┘ ▲▼►◄" <<<"$screen" || e2e_fail "glyphs"
# The full block shows only its colour (light green, DOS 10): it is sent as a
# blank on that colour.
line=$(e2e_screen_colours | grep -F "░▒▓")
grep -qF $'▓\e[102m \e[44m ' <<<"$line" || e2e_fail "the full block: $(cat -v <<<"$line")"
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
e2e_wait_for "last: paste 1 bytes: q" || e2e_fail "pasted q"
# 48 KB of Cyrillic lines: many reads, letters cut between them, one event
# with every byte (tmux sends each line end as CR, which becomes "\n").
big=$E2E_DIR/paste.txt
for i in $(seq 1 1000); do printf 'Строка номер %04d: съешь ещё\n' "$i"; done >"$big"
tmux -S "$E2E_SOCK" load-buffer "$big"
tmux -S "$E2E_SOCK" paste-buffer -p -t "$E2E_TARGET"
e2e_wait_for "last: paste $(wc -c <"$big") bytes: Строка номер 0001" ||
    e2e_fail "a 48 KB paste: $(e2e_screen | grep last:)"
e2e_keys F1
e2e_wait_for "last: key 3B00" || e2e_fail "a key after the paste"
# A lone Esc is decided by the driver's own short timeout.
e2e_hex 1b
e2e_wait_for "last: key 011B" 1 || e2e_fail "lone Esc"
e2e_resize 100 30
e2e_wait_for "size 100x30" || e2e_fail "resize"

e2e_keys M-x
status=$(e2e_wait_exit) || e2e_fail "probe did not exit on Alt-X"
[ "$status" = 0 ] || e2e_fail "exit status $status"
# Out of the alternate screen: what the probe drew is gone.
if e2e_screen | grep -qF "Привет"; then e2e_fail "alternate screen not left"; fi
echo "ok: keys, glyphs, colours, mouse, paste, resize, exit"
e2e_cleanup

# A terminal that tells no size (a pty of its own, 0 x 0, inside the pane),
# and an environment that claims a huge one: the screen is cut to 4096 x
# 4096 cells, and a line on stderr says so. xterm's TERM lets REP repeat the
# blanks; blanks written out would be 16 million bytes a frame.
claims=$(mktemp)
e2e_start 80 25 script -qec "stty rows 0 cols 0; env -u TMUX TERM=xterm-256color COLUMNS=100000 LINES=100000 \
    $(printf %q "$PROBE") 2>$claims; echo \"after: exit \$?\"; exec sleep 60" /dev/null
e2e_wait_for "size 4096x4096" || e2e_fail "the claimed size is not cut"
e2e_keys M-x
e2e_wait_for "after: exit 0" || e2e_fail "no clean exit after the claimed size"
grep -qxF "driver_probe: the terminal claims 100000 x 100000 cells; the screen is cut to 4096 x 4096" "$claims" ||
    e2e_fail "stderr: $(cat "$claims")"
rm -f "$claims"
echo "ok: a claimed size beyond 4096 x 4096 is cut"
e2e_cleanup

# However the probe ends, the terminal is given back: the shell that started
# it finds its terminal settings unchanged, the alternate screen left, mouse
# reporting off and the cursor visible. MODES: alternate screen, any-motion
# mouse, SGR mouse, cursor shown.
MODES='#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag} #{cursor_flag}'
end_probe_and_check() {
    local what=$1 expected_exit=$2 stop=$3
    e2e_start 80 25 bash -c \
        's=$(stty -g); "$0"; rc=$?; [ "$(stty -g)" = "$s" ] && t=same || t=changed; echo "after: exit $rc tty $t"; exec sleep 60' \
        "$PROBE"
    e2e_wait_for "size 80x25" || e2e_fail "$what: probe did not start"
    [ "$(e2e_format "$MODES")" = "1 1 1 0" ] || e2e_fail "$what: modes while running: $(e2e_format "$MODES")"
    if [ "$stop" = keys ]; then
        e2e_keys M-x
    else
        # The pane runs lib.sh's status shell, then bash, then the probe.
        local bash_pid probe_pid
        bash_pid=$(ps -o pid= --ppid "$(e2e_format '#{pane_pid}')" | tr -d ' ')
        probe_pid=$(ps -o pid= --ppid "$bash_pid" | tr -d ' ')
        kill -s "$stop" "$probe_pid"
    fi
    e2e_wait_for "after: exit $expected_exit tty same" ||
        e2e_fail "$what: terminal not restored or wrong exit status"
    [ "$(e2e_format "$MODES")" = "0 0 0 1" ] || e2e_fail "$what: modes after: $(e2e_format "$MODES")"
    echo "ok: terminal restored after $what"
    e2e_cleanup
}
# Inside GNU screen a lone Esc answers at once: the mouse stays off there,
# since screen holds Esc while mouse reporting is on.
if command -v screen >/dev/null; then
    e2e_start 80 25 screen -c /dev/null -q "$PROBE"
    e2e_wait_for "size 80x25" || e2e_fail "screen: probe did not start"
    [ "$(e2e_format '#{mouse_any_flag}')" = 0 ] || e2e_fail "screen: mouse reporting is on"
    e2e_hex 1b
    e2e_wait_for "last: key 011B" 1 || e2e_fail "screen: lone Esc held"
    e2e_keys F1
    e2e_wait_for "last: key 3B00" || e2e_fail "screen: F1"
    e2e_keys M-x
    [ "$(e2e_wait_exit)" = 0 ] || e2e_fail "screen: exit"
    echo "ok: a lone Esc inside GNU screen"
    e2e_cleanup
else
    echo "skipped: GNU screen is not installed"
fi

# Display modes and colour depths.
check_mode() {
    local what=$1 expected=$2
    shift 2
    e2e_start 80 25 env "$@" "$PROBE"
    e2e_wait_for "mode $expected" || e2e_fail "$what: expected mode $expected"
    # Without colour the terminal keeps its own colours: no colour is ever sent.
    if e2e_screen_colours | grep -qE $'\e\\[([0-9]+;)*(3[0-7]|4[0-7]|9[0-7]|10[0-7])m'; then
        e2e_fail "$what: colours sent: $(e2e_screen_colours | head -3 | cat -v)"
    fi
    e2e_keys M-x
    [ "$(e2e_wait_exit)" = 0 ] || e2e_fail "$what: exit"
    echo "ok: $what -> mode $expected"
    e2e_cleanup
}
check_mode "NO_COLOR" bw NO_COLOR=1
check_mode "no colours (vt100)" mono TERM=vt100
e2e_start 80 25 env TERM=screen "$PROBE"
e2e_wait_for "mode color" || e2e_fail "8 colours: mode"
# Eight colours: yellow is bold brown (ANSI 33 with bold) on blue. tmux
# carries attributes over from line to line, so bold may have been set on an
# earlier line: it must still be on, not reset since.
upto=$(e2e_screen_colours | sed -n '1,/Привет/p')
grep -qF $'\e[33mПривет' <<<"$upto" || e2e_fail "8 colours: not brown: $(cat -v <<<"$upto")"
since_bold=${upto##*$'\e[1m'}
if [ "$since_bold" = "$upto" ] || grep -qE $'\e\\[(0|22)?m' <<<"$since_bold"; then
    e2e_fail "8 colours: not bold: $(cat -v <<<"$upto")"
fi
echo "ok: 8 colours use bold for bright foregrounds"
e2e_cleanup

# Any size works, from a single cell to a very large terminal.
for size in "1 1" "2 3" "300 100"; do
    set -- $size
    e2e_start "$1" "$2" "$PROBE"
    # Nothing readable fits: the mouse mode shows that the driver is up.
    e2e_wait_format '#{mouse_any_flag}' 1 || e2e_fail "size $1x$2: did not start"
    e2e_keys M-x
    status=$(e2e_wait_exit) || e2e_fail "size $1x$2: no exit"
    [ "$status" = 0 ] || e2e_fail "size $1x$2: exit status $status"
    e2e_cleanup
done
echo "ok: 1x1, 2x3 and 300x100 terminals"

# A child program gets the terminal in its ordinary state and gives it back.
viewer_dir=$(mktemp -d)
cat >"$viewer_dir/bitmap.exe" <<'VIEWER'
#!/bin/sh
echo "viewer shows $1"
read answer
exit 5
VIEWER
chmod +x "$viewer_dir/bitmap.exe"
e2e_start 80 25 env -u COMSPEC -C "$viewer_dir" "$PROBE"
e2e_wait_for "size 80x25" || e2e_fail "child: probe did not start"
e2e_keys M-r
e2e_wait_for "viewer shows marvolin.emb" || e2e_fail "child did not run"
[ "$(e2e_format "$MODES")" = "0 0 0 1" ] || e2e_fail "child: modes while it runs: $(e2e_format "$MODES")"
e2e_type "typed back"
e2e_wait_for "typed back" || e2e_fail "child: no echo in its terminal"
e2e_keys Enter
e2e_wait_for "last: child exit 5" || e2e_fail "child: probe did not come back"
e2e_wait_for "Привет, ФИДО!" || e2e_fail "child: screen not repainted"
[ "$(e2e_format "$MODES")" = "1 1 1 0" ] || e2e_fail "child: modes after: $(e2e_format "$MODES")"
e2e_keys F1
e2e_wait_for "last: key 3B00" || e2e_fail "child: keys after return"
e2e_keys M-x
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "child: exit"
e2e_cleanup
rm -rf "$viewer_dir"
echo "ok: suspend, child with the terminal, resume"

end_probe_and_check "Alt-X" 0 keys
end_probe_and_check "SIGTERM" 143 TERM
end_probe_and_check "SIGHUP" 129 HUP
end_probe_and_check "SIGSEGV" 139 SEGV
