#!/usr/bin/env bash
# The worked CRAM-MD5 example of the binkp session topic holds: its digest is
# HMAC-MD5 of the challenge's bytes keyed with the password, as FTS-1027 has
# it, and the M_PWD frame the topic shows carries that digest.
# Usage: cram_example.sh REFERENCE_DIR
REFERENCE=$1
. "$(dirname "$0")/lib.sh"
require_tools python3

topic=$(sed -n '/^@topic f5-21$/,/^@topic /p' "$REFERENCE"/05-sessions.txt)
field() { sed -n "s/^  $1: *\([^ ]*\)\$/\1/p" <<<"$topic"; }
challenge=$(field "вызов")
password=$(field "пароль")
digest=$(field "HMAC-MD5")
[ -n "$challenge" ] && [ -n "$password" ] && [ -n "$digest" ] || ftn_fail "no worked CRAM-MD5 example in topic f5-21"

expected=$(ftn_hmac_md5 "$password" "$challenge")
[ "$digest" = "$expected" ] || ftn_fail "the example's digest $digest is not HMAC-MD5 $expected"

# The frames are cut in two lines to fit the window: join them back.
frames=$(tr -d '\n ' <<<"$topic")
grep -qF "M_NUL\"OPTCRAM-MD5-$challenge\"" <<<"$frames" || ftn_fail "the session's challenge frame differs from the example"
grep -qF "M_PWD\"CRAM-MD5-$digest\"" <<<"$frames" || ftn_fail "the session's M_PWD frame differs from the example"
echo "PASS: CRAM-MD5-$digest"
