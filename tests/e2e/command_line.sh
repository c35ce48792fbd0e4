#!/bin/bash
# Usage, version and option errors: in the locale's codeset (here KOI8-R,
# generated for the test), exit 1 when standard output cannot take them,
# short options combined.
# Usage: command_line.sh PROGRAM
set -u
PROGRAM=$1
fail() {
    echo "FAIL: $1" >&2
    exit 1
}
. "$(dirname "$0")/lib.sh"
require_tools iconv
LOCALES=$(mktemp -d "${TMPDIR:-/tmp}/locales.XXXXXX")
trap 'rm -rf "$LOCALES"' EXIT
e2e_make_locale "$LOCALES" KOI8-R
koi8() { env LOCPATH="$LOCALES" LC_ALL=ru_RU.KOI8-R "$PROGRAM" "$@"; }

# The Russian usage, byte for byte the UTF-8 text in KOI8-R.
expected=$(env LC_ALL=ru_RU.UTF-8 "$PROGRAM" --help | iconv -f UTF-8 -t KOI8-R | od -An -v -tx1)
[ -n "$expected" ] || fail "no usage text"
actual=$(koi8 --help | od -An -v -tx1)
[ "$actual" = "$expected" ] || fail "--help under KOI8-R: $(koi8 --help | head -2 | od -c | head -4)"
# "Использование" in KOI8-R, not in UTF-8.
tr -d ' \n' <<<"$actual" | grep -q '^e9d3d0cfccd8dacfd7c1cec9c5' || fail "--help does not begin with KOI8-R text"
echo "ok: --help in KOI8-R"

# An unknown option: the message in KOI8-R, the option's own bytes kept.
option=-$(printf 'ж' | iconv -f UTF-8 -t KOI8-R)
message=$(koi8 "$option" 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "an unknown option does not exit 2"
[ "$(iconv -f KOI8-R -t UTF-8 <<<"$message" | head -1)" = 'marvolin: неизвестный параметр "-ж"' ] ||
    fail "the unknown option's message: $(od -c <<<"$message" | head -3)"
echo "ok: an unknown option in KOI8-R"

for args in --help --version "-hV"; do
    "$PROGRAM" $args >/dev/full
    [ $? -eq 1 ] || fail "$args into /dev/full does not exit 1"
done
echo "ok: a failed write exits 1"

[ "$("$PROGRAM" -hV | head -1)" = "$("$PROGRAM" --help | head -1)" ] || fail "-hV is not the help"
[ "$("$PROGRAM" -Vh)" = "$("$PROGRAM" --version)" ] || fail "-Vh is not the version"
echo "ok: short options combine"
