#!/usr/bin/env bash
# Every configuration of binkd and crashmail that the reference shows is taken
# by the real program: binkd dumps it without an error, crashmail tosses an
# empty inbound with it. Usage: config_examples.sh REFERENCE_DIR
REFERENCE=$1
. "$(dirname "$0")/lib.sh"
require_tools binkd crashmail
ftn_workdir

ftn_configs binkd "$FTN_DIR/binkd"
ftn_configs crashmail "$FTN_DIR/crashmail"
[ -e "$FTN_DIR/binkd/1.conf" ] || ftn_fail "the reference shows no binkd configuration marked config:binkd"
[ -e "$FTN_DIR/crashmail/1.conf" ] || ftn_fail "the reference shows no crashmail configuration marked config:crashmail"

for conf in "$FTN_DIR"/binkd/*.conf; do
    ftn_localise "$conf" "$FTN_DIR/root"
    # binkd marks its complaints on the console with "?" and "!".
    if ! out=$(binkd -d "$conf" 2>&1) || grep -qE '^ *[?!] ' <<<"$out"; then
        cat "$conf"
        ftn_fail "binkd refuses the reference's configuration $(basename "$conf"): $out"
    fi
done

for conf in "$FTN_DIR"/crashmail/*.conf; do
    ftn_localise "$conf" "$FTN_DIR/root"
    out=$(cd "$FTN_DIR" && crashmail SETTINGS "$conf" TOSS 2>&1)
    if [ $? -ne 0 ] || ! grep -q "started successfully" <<<"$out" || grep -qi "error" <<<"$out"; then
        cat "$conf"
        ftn_fail "crashmail refuses the reference's configuration $(basename "$conf"): $out"
    fi
done
echo "PASS: $(ls "$FTN_DIR"/binkd | wc -l) binkd and $(ls "$FTN_DIR"/crashmail | wc -l) crashmail configurations"
