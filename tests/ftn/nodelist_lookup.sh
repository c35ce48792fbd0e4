#!/usr/bin/env bash
# A small nodelist in the format of the nodelist topics (zone, region, net,
# hub, an -Unpublished- IBN node, Pvt and Down) set up as the reference says:
# its cmnodelist.prefs beside it, compiled with crashlist, looked up with
# crashgetnode. Usage: nodelist_lookup.sh REFERENCE_DIR
REFERENCE=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
require_tools crashlist crashgetnode
ftn_workdir

ftn_configs crashlist "$FTN_DIR/conf"
[ -e "$FTN_DIR/conf/1.conf" ] || ftn_fail "the reference shows no cmnodelist.prefs marked config:crashlist"
nodelist="$FTN_DIR/nodelist"
mkdir -p "$nodelist"
cp "$FTN_DIR/conf/1.conf" "$nodelist/cmnodelist.prefs"
cp "$here/NODELIST.001" "$nodelist/"
crashlist "$nodelist" >"$FTN_DIR/crashlist.out" 2>&1 || { cat "$FTN_DIR/crashlist.out"; ftn_fail "crashlist failed"; }

# Address, then lines crashgetnode must print for it.
expect() {
    local address=$1 out line
    shift
    out=$(crashgetnode "$address" "$nodelist" 2>&1) || ftn_fail "crashgetnode does not find $address: $out"
    for line in "$@"; do
        grep -qxF "$line" <<<"$out" || ftn_fail "crashgetnode $address lacks \"$line\":
$out"
    done
}
expect 2:2/0 "Node is listed as a Zone" "Sysop: Zone_Coordinator" "Flags: CM,IBN,INA:zc.example.net"
expect 2:50/0 "Node is listed as a Region" "Name: Russia"
expect 2:5020/0 "Node is listed as a Host" "Name: Moscow_Net" "Phone: 7-495-555-0100" "Baud: 9600" \
    "Flags: CM,XA,V34,IBN:nc.example.ru"
expect 2:5020/100 "Node is listed as a Hub" "Region 50, Hub 100"
expect 2:5020/9999 "Node is listed as a Node" "Region 50, Hub 100" "Name: Station" "Sysop: Sergey_Sidorov" \
    "Phone: -Unpublished-" "Flags: CM,INA:f.example.ru,IBN"
expect 2:5020/9998 "Node is listed as a Pvt" "Flags: MO"
# The nodelist topic's worked example shows crashgetnode's own answer.
shown=$(sed -n '/^@topic f2-29$/,/^@topic /p' "$REFERENCE"/02-addressing.txt | sed -n '/^  Node 2:5020\/9999.0$/,/^@end$/p' |
        sed -e '/^@end$/d' -e 's/^  //')
[ -n "$shown" ] || ftn_fail "the nodelist topic shows no crashgetnode answer for 2:5020/9999"
[ "$shown" = "$(crashgetnode 2:5020/9999 "$nodelist")" ] || ftn_fail "crashgetnode answers otherwise than the topic shows"
# Mail must not be sent to a Down node, so the index leaves it out.
for address in 2:5020/9997 2:5020/1234; do
    crashgetnode "$address" "$nodelist" >/dev/null 2>&1 && ftn_fail "crashgetnode gives an address for $address"
done
echo "PASS: crashlist and crashgetnode read the nodelist"
