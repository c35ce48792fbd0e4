#!/bin/bash
# The viewer under a KOI8-R locale: its caption and its messages in KOI8-R,
# the picture drawn only with the blocks KOI8-R has (▀▄█▌▐░▒▓), no UTF-8 at
# all. The locale is generated here; script(1) records the bytes written.
# Usage: picture_locale.sh DIST   (the build's dist directory)
set -u
DIST=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
require_tools script

WORK=$(mktemp -d "${TMPDIR:-/tmp}/e2e-picture-locale.XXXXXX")
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
e2e_make_locale "$WORK" KOI8-R
cp "$DIST"/marvolin.vwr "$DIST"/marvolin.emb "$WORK"/
head -c 300 "$DIST"/marvolin.emb >"$WORK"/broken.png
cd "$WORK" || exit 1

# Runs the viewer on a picture in symbols until a key; the bytes it wrote,
# in hex, each with a blank before it.
viewer_bytes() {
    rm -f log viewer.status
    e2e_start 80 25 env LOCPATH="$WORK" LANG=ru_RU.KOI8-R LC_ALL=ru_RU.KOI8-R MARVOLIN_PICTURE=symbols \
        script -q -c "./marvolin.vwr $1; echo \$? >viewer.status" log
    e2e_wait_format '#{mouse_any_flag}' 1 || e2e_fail "$1: the viewer did not start"
    sleep 0.3
    e2e_keys q
    e2e_wait_exit 5 >/dev/null || e2e_fail "$1: the viewer did not end after a key"
    hex <log
    e2e_cleanup
}
hex() { od -An -v -tx1 | tr -s ' \n' '  ' | sed 's/ *$//'; }
koi8() { printf '%s' "$1" | iconv -f UTF-8 -t KOI8-R | hex; }

bytes=$(viewer_bytes marvolin.emb)
grep -qF "$(koi8 'Эмблема FidoNet - любая клавиша - выход')" <<<"$bytes" || e2e_fail "no caption in KOI8-R"
# KOI8-R's ▀▄█▌▐ are 8b-8f, its shades 90-92
grep -qE ' (8[b-f]|9[0-2])( |$)' <<<"$bytes" || e2e_fail "no KOI8-R blocks"
grep -qE ' (e2 96|f0 9f ac|d0 [89ab][0-9a-f]|d1 8[0-9a-f]) ' <<<"$bytes" && e2e_fail "UTF-8 was written"
[ "$(cat viewer.status)" = 0 ] || e2e_fail "status $(cat viewer.status) after the picture"

bytes=$(viewer_bytes broken.png)
grep -qF "$(koi8 'Картинка "broken.png" повреждена или не в формате PNG.')" <<<"$bytes" ||
    e2e_fail "no message in KOI8-R"
[ "$(cat viewer.status)" = 1 ] || e2e_fail "status $(cat viewer.status) after a damaged picture"
echo "picture_locale: all passed"
