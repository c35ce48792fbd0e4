#!/bin/bash
# The terminal's bytes follow the locale's codeset: Russian text and box
# drawing in KOI8-R, CP866, ISO-8859-5 and CP1251 (ASCII stand-ins where the
# codeset has no box drawing), UTF-8 otherwise. The locales are generated
# here; the bytes the program writes are recorded by script(1).
# Usage: locale_bytes.sh PROBE
set -u
PROBE=$1
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
require_tools script

LOCALES=$(mktemp -d "${TMPDIR:-/tmp}/locales.XXXXXX")
trap 'e2e_cleanup; rm -rf "$LOCALES"' EXIT

# codeset  hex of "Привет"  hex of the box's top left corner (╔) and top edge (═)
check() {
    local codeset=$1 privet=$2 corner=$3 locale=ru_RU.$1
    [ "$codeset" = UTF-8 ] || e2e_make_locale "$LOCALES" "$codeset"
    local log="$LOCALES/$codeset.log"
    e2e_start 80 25 env LOCPATH="$LOCALES" LANG="$locale" LC_ALL="$locale" \
        script -q -c "$PROBE" "$log"
    e2e_wait_format '#{mouse_any_flag}' 1 || e2e_fail "$codeset: the probe did not start"
    sleep 0.2
    e2e_keys M-x
    e2e_wait_exit >/dev/null || e2e_fail "$codeset: the probe did not end"
    local bytes
    bytes=$(od -An -v -tx1 "$log" | tr -d ' \n')
    grep -q "$privet" <<<"$bytes" || e2e_fail "$codeset: no \"Привет\" as $privet"
    grep -q "$corner" <<<"$bytes" || e2e_fail "$codeset: no box corner and edge as $corner"
    if [ "$codeset" != UTF-8 ] && grep -q "d09fd180" <<<"$bytes"; then
        e2e_fail "$codeset: UTF-8 text was written"
    fi
    e2e_cleanup
    echo "ok: $codeset"
}

check UTF-8 d09fd180d0b8d0b2d0b5d182 e29594e29590
check KOI8-R f0d2c9d7c5d4 a5a0
check IBM866 8fe0a8a2a5e2 c9cd
check ISO-8859-5 bfe0d8d2d5e2 2b3d
check CP1251 cff0e8e2e5f2 2b3d
echo "ok: the locale's codeset decides the terminal's bytes"
