# Driving a full-screen program inside a private tmux server, for end-to-end
# tests. Source it, then:
#   e2e_require_tmux                  skip (exit 77) when tmux is missing
#   require_tools TOOL...             skip (exit 77) when a tool is missing
#   e2e_make_locale DIR CODESET       ru_RU.CODESET generated into DIR (a
#                                     skip when no locale can be made)
#   e2e_start W H COMMAND...          run COMMAND in a W x H pane
#   e2e_keys KEY...                   tmux key names (F1 M-x C-Left ...)
#   e2e_type TEXT                     literal UTF-8 text
#   e2e_hex 1b 5b ...                 exact bytes
#   e2e_paste TEXT                    bracketed paste of TEXT
#   e2e_resize W H
#   e2e_screen / e2e_screen_colours   the pane as text / with SGR colours
#   e2e_format '#{alternate_on}'      a tmux format of the pane (its terminal modes)
#   e2e_wait_for TEXT [SECONDS]       poll until TEXT is on the screen
#   e2e_wait_gone TEXT [SECONDS]      poll until TEXT is no longer on the screen
#   e2e_wait_format FORMAT VALUE [SECONDS]   poll until the tmux format has VALUE
#   e2e_wait_exit [SECONDS]           poll until the program ends; prints its status
#   e2e_fail MESSAGE                  print the screen and fail
# The server is killed on exit however the test ends.

. "$(dirname "${BASH_SOURCE[0]}")/../support/require.sh"

E2E_DIR=""
E2E_SOCK=""
E2E_TARGET="t"

e2e_require_tmux() { require_tools tmux; }

# The test's own Russian locale, for LOCPATH=DIR LC_ALL=ru_RU.CODESET.
e2e_make_locale() {
    require_tools localedef
    if [ ! -f /usr/share/i18n/locales/ru_RU ]; then
        echo "SKIP: the ru_RU locale source is missing"
        exit 77
    fi
    localedef -i ru_RU -f "$2" "$1/ru_RU.$2" 2>/dev/null || { echo "FAIL: localedef for $2"; exit 1; }
}

e2e_cleanup() {
    if [ -n "$E2E_SOCK" ]; then tmux -S "$E2E_SOCK" kill-server 2>/dev/null; fi
    if [ -n "$E2E_DIR" ]; then rm -rf "$E2E_DIR"; fi
}

e2e_start() {
    local w=$1 h=$2
    shift 2
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
    E2E_SOCK="$E2E_DIR/tmux.sock"
    trap e2e_cleanup EXIT
    # Options in the configuration, so that they hold before the program runs.
    printf 'set -g status off\nset -g remain-on-exit on\nset -g default-terminal tmux-256color\n' \
        >"$E2E_DIR/tmux.conf"
    local cmd="" arg
    for arg in "$@"; do cmd+=" $(printf '%q' "$arg")"; done
    # A small shell waits for the program and writes down its exit status:
    # tmux's own pane_dead_status is sometimes left empty after a resize.
    tmux -S "$E2E_SOCK" -f "$E2E_DIR/tmux.conf" new-session -d -s "$E2E_TARGET" -x "$w" -y "$h" \
        "env TERM=tmux-256color LANG=C.UTF-8 sh -c '\"\$@\"; echo \$? >\"\$0\"' $E2E_DIR/status $cmd"
}

e2e_keys() { tmux -S "$E2E_SOCK" send-keys -t "$E2E_TARGET" "$@"; }
e2e_type() { tmux -S "$E2E_SOCK" send-keys -t "$E2E_TARGET" -l "$1"; }
e2e_hex() { tmux -S "$E2E_SOCK" send-keys -t "$E2E_TARGET" -H "$@"; }
e2e_paste() {
    tmux -S "$E2E_SOCK" set-buffer -- "$1"
    tmux -S "$E2E_SOCK" paste-buffer -p -t "$E2E_TARGET"
}
e2e_resize() { tmux -S "$E2E_SOCK" resize-window -t "$E2E_TARGET" -x "$1" -y "$2"; }
e2e_screen() { tmux -S "$E2E_SOCK" capture-pane -p -t "$E2E_TARGET"; }
e2e_screen_colours() { tmux -S "$E2E_SOCK" capture-pane -p -e -t "$E2E_TARGET"; }
e2e_format() { tmux -S "$E2E_SOCK" display -p -t "$E2E_TARGET" "$1"; }

e2e_wait_for() {
    local text=$1 seconds=${2:-5}
    local tries=$((seconds * 50))
    while [ "$tries" -gt 0 ]; do
        if e2e_screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}

e2e_wait_gone() {
    local text=$1 seconds=${2:-5}
    local tries=$((seconds * 50))
    while [ "$tries" -gt 0 ]; do
        if ! e2e_screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}

e2e_wait_format() {
    local format=$1 value=$2 seconds=${3:-5}
    local tries=$((seconds * 50))
    while [ "$tries" -gt 0 ]; do
        if [ "$(e2e_format "$format")" = "$value" ]; then return 0; fi
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}

e2e_wait_exit() {
    local seconds=${1:-5}
    local tries=$((seconds * 50))
    while [ "$tries" -gt 0 ]; do
        if [ -s "$E2E_DIR/status" ]; then
            cat "$E2E_DIR/status"
            return 0
        fi
        sleep 0.02
        tries=$((tries - 1))
    done
    return 1
}

e2e_fail() {
    echo "FAIL: $1" >&2
    if [ -n "$E2E_SOCK" ]; then
        echo "--- screen ---" >&2
        e2e_screen >&2 2>/dev/null
    fi
    exit 1
}
