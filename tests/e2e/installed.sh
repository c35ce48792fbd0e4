#!/bin/bash
# The program as one installs it: --help, --version and a wrong option
# without a terminal; `cmake --install` into a temporary prefix, then the
# installed program started from another directory finds its reference; a
# directory named on the command line opens the file dialog on it; and,
# where cpack can build it, the Debian package holds the same layout and
# lintian, where installed, finds nothing wrong with it.
# Usage: installed.sh BUILD_DIR PROGRAM
set -u
BUILD=$1
PROGRAM=$2
. "$(dirname "$0")/lib.sh"
e2e_require_tmux

WORK=$(mktemp -d "${TMPDIR:-/tmp}/installed.XXXXXX")
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $1" >&2; exit 1; }

# Options without a terminal.
out=$("$PROGRAM" --help </dev/null 2>&1) || fail "--help exit status $?"
grep -qF -- "--version" <<<"$out" || fail "--help does not list --version: $out"
out=$(LANG=ru_RU.UTF-8 LC_ALL= LC_MESSAGES= "$PROGRAM" -h </dev/null 2>&1) || fail "-h exit status $?"
grep -qF "Использование" <<<"$out" || fail "-h under a Russian locale is not Russian: $out"
out=$("$PROGRAM" -V </dev/null) || fail "-V exit status $?"
[ "$out" = "marvolin 1.0" ] || fail "-V printed '$out'"
"$PROGRAM" --bogus </dev/null >"$WORK/out" 2>"$WORK/err"
status=$?
[ "$status" = 2 ] || fail "an unknown option exits $status, not 2"
[ -s "$WORK/out" ] && fail "an unknown option printed on standard output"
grep -qF -- "--bogus" "$WORK/err" || fail "the error does not name the option"

# The installed layout, in a prefix and in the package under /usr alike.
LAYOUT=(bin/marvolin lib/marvolin/marvolin.vwr share/marvolin/MARVOLIN.HLP share/marvolin/marvolin.emb
        share/marvolin/marvolin.ill share/marvolin/marvolin.nbr share/man/man1/marvolin.1.gz
        share/man/ru/man1/marvolin.1.gz share/doc/marvolin/copyright share/doc/marvolin/changelog.Debian.gz)
check_layout() {
    for f in "${LAYOUT[@]}"; do
        [ -f "$1/$f" ] || fail "$2 lacks $f"
    done
    gzip -t "$1"/share/man/man1/marvolin.1.gz "$1"/share/doc/marvolin/changelog.Debian.gz || fail "$2: a bad .gz"
    [ -e "$1/share/marvolin/marvolin.vwr" ] && fail "$2 still has the viewer under share"
    return 0
}

# Installed into a prefix of its own.
cmake --install "$BUILD" --prefix "$WORK/prefix" >/dev/null || fail "cmake --install failed"
check_layout "$WORK/prefix" "the installed tree"

# Started from elsewhere, the installed program opens its reference.
mkdir -p "$WORK/elsewhere/texts"
echo "hello" >"$WORK/elsewhere/texts/zz-listed.txt"
cd "$WORK/elsewhere" || fail "cd"
e2e_start 80 25 "$WORK/prefix/bin/marvolin"
e2e_wait_for "Alt-X Выход" || e2e_fail "the installed program did not start"
e2e_keys F1
e2e_wait_for "Help" || e2e_fail "F1 opened no help window"
e2e_screen | grep -qF "открыть файл помощи" && e2e_fail "the installed program did not find its reference"
e2e_keys Escape
e2e_wait_gone "Help" || e2e_fail "Esc did not close help"
# The emblem through the installed viewer, run where it lies: nothing renamed there.
e2e_keys M-f
e2e_wait_for "Эмблема FidoNet" || e2e_fail "Alt-F did not open the FidoNet menu"
e2e_type "м"
e2e_wait_for "любая клавиша" || e2e_fail "the installed viewer did not show the emblem"
e2e_keys Space
e2e_wait_for "Alt-X Выход" || e2e_fail "the desktop did not come back after the picture"
[ -f "$WORK/prefix/lib/marvolin/marvolin.vwr" ] && [ ! -e "$WORK/prefix/lib/marvolin/bitmap.exe" ] ||
    e2e_fail "the installed viewer was renamed"
e2e_keys M-x
[ "$(e2e_wait_exit 5)" = 0 ] || e2e_fail "Alt-X did not end the installed program with 0"
e2e_cleanup

# A directory on the command line lists that directory in the file dialog.
e2e_start 80 25 "$WORK/prefix/bin/marvolin" texts
e2e_wait_for "zz-listed.txt" || e2e_fail "the dialog does not list the named directory"
e2e_keys Escape
e2e_wait_gone "zz-listed.txt" || e2e_fail "Esc did not close the dialog"
e2e_keys M-x
[ "$(e2e_wait_exit 5)" = 0 ] || e2e_fail "Alt-X did not end with 0"
e2e_cleanup

# The Debian package has the same files under /usr.
if command -v cpack >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
    (cd "$WORK" && cpack -G DEB -B "$WORK/pkg" --config "$BUILD/CPackConfig.cmake" >/dev/null) ||
        fail "cpack -G DEB failed"
    deb=$(echo "$WORK"/pkg/marvolin_*.deb)
    dpkg-deb -x "$deb" "$WORK/deb" || fail "the package does not unpack"
    check_layout "$WORK/deb/usr" "the package"
    [ "$("$WORK/deb/usr/bin/marvolin" -V </dev/null)" = "marvolin 1.0" ] || fail "the packaged program does not run"
    if command -v lintian >/dev/null; then
        out=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian on the package: $out"
    fi
    # The terminal library the program is linked with (libtinfo alone for
    # terminfo, libncursesw as well where a build pulls it in) is among the
    # package's dependencies, under its Debian name: libtinfo.so.6 -> libtinfo6.
    depends=$(dpkg-deb -f "$deb" Depends)
    terminal_libs=$(objdump -p "$WORK/deb/usr/bin/marvolin" | awk '$1 == "NEEDED" && $2 ~ /^lib(tinfo|ncursesw?)\.so\./ {print $2}')
    [ -n "$terminal_libs" ] || fail "the program is linked with no terminal library"
    for lib in $terminal_libs; do
        package=${lib/.so./}
        grep -qE "(^|[ ,])$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package ($lib): $depends"
    done
fi
echo "ok: options, installed layout, reference found from another directory, directory argument"
