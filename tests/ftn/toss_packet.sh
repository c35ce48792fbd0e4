#!/usr/bin/env bash
# A type-2 packet written from the reference's byte tables (one netmail and
# two echomail letters, kludges, AREA, SEEN-BY, PATH, CP866 text with CHRS) is
# tossed by crashmail, set up with the reference's crashmail.prefs and
# cmnodelist.prefs, into *.MSG areas without complaint, the second echo into
# an area made from the DEFAULT one; the stored letters, read back with the
# reference's *.MSG layout, have the fields sent.
# Usage: toss_packet.sh REFERENCE_DIR
REFERENCE=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
require_tools crashmail crashlist python3
ftn_workdir

ftn_configs crashmail "$FTN_DIR/conf"
ftn_configs crashlist "$FTN_DIR/nodelist-conf"
prefs="$FTN_DIR/conf/1.conf"
[ -e "$prefs" ] && [ -e "$FTN_DIR/nodelist-conf/1.conf" ] || ftn_fail "the reference lacks crashmail.prefs or cmnodelist.prefs"
ftn_localise "$prefs" "$FTN_DIR/root"
path() { sed -n "s/^$1 \"\([^\"]*\)\".*/\1/p" "$prefs" | head -1; }

nodelist=$(path NODELIST)
cp "$FTN_DIR/nodelist-conf/1.conf" "$nodelist/cmnodelist.prefs"
cp "$here/NODELIST.001" "$nodelist/"
crashlist "$nodelist" >/dev/null || ftn_fail "crashlist failed"

python3 "$here/packet.py" write "$(path INBOUND)/0b2c3d4e.pkt"
# The byte-by-byte topic shows the start of this very packet.
shown=$(sed -n '/^@topic f4-19$/,/^@topic /p' "$REFERENCE"/04-packets.txt |
        sed -n 's/^  [0-9A-F][0-9A-F]h \(\([0-9A-F][0-9A-F] \)\{8\}\).*/\1/p' | tr -d ' \n')
written=$(od -An -tx1 -N $((${#shown} / 2)) "$(path INBOUND)/0b2c3d4e.pkt" | tr -d ' \n' | tr a-f A-F)
[ -n "$shown" ] && [ "$shown" = "$written" ] || ftn_fail "the packet topic's bytes differ from the packet: $shown"
out=$(cd "$FTN_DIR" && crashmail SETTINGS "$prefs" TOSS 2>&1) || ftn_fail "crashmail failed: $out"
log=$(cat "$(path LOGFILE)")
# crashmail marks its complaints with "%" in the log.
if grep -q '^%' <<<"$log" || ! grep -q "Bad messages: *0 *Duplicate messages: *0" <<<"$out" ||
   ! grep -q "Imported messages: *3" <<<"$out"; then
    echo "$out"
    ftn_fail "crashmail did not toss the packet cleanly"
fi
[ -z "$(ls "$(path INBOUND)")" ] || ftn_fail "the packet was left in the inbound"

netmail=$(sed -n 's/^NETMAIL "NETMAIL" [^ ]* MSG "\([^"]*\)".*/\1/p' "$prefs")
echo=$(sed -n 's/^AREA "RU.GOLDED" [^ ]* MSG "\([^"]*\)".*/\1/p' "$prefs")
# crashmail writes the area it made from DEFAULT into its settings.
created=$(sed -n 's/^AREA "SU.FIDOTECH" [^ ]* MSG "\([^"]*\)".*/\1/p' "$prefs")
[ -n "$created" ] || ftn_fail "crashmail did not add the new area to its settings"
python3 "$here/packet.py" check "$netmail" "$echo" "$created"
