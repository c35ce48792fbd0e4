#!/usr/bin/env bash
# The practical chapter followed literally: the boss's and the point's binkd
# configurations from the reference, on 127.0.0.1. The point polls as the
# reference says, a file attached in its outbound under the name the BSO topic
# gives arrives in the boss's inbound, the session passes CRAM-MD5 with the
# reference's password, and the frames are those the binkp topics list.
# Usage: point_poll.sh REFERENCE_DIR
REFERENCE=$1
. "$(dirname "$0")/lib.sh"
require_tools binkd python3
ftn_workdir

ftn_configs binkd "$FTN_DIR/conf"
boss="" point=""
for conf in "$FTN_DIR"/conf/*.conf; do
    case "$(grep '^address ' "$conf")" in
        "address 2:5020/9999.1@fidonet") point=$conf ;;
        "address 2:5020/9999@fidonet") boss=$conf ;;
    esac
done
[ -n "$boss" ] && [ -n "$point" ] || ftn_fail "the reference lacks the boss's or the point's binkd.conf"
grep -q '^node 2:5020/9999@fidonet \* ' "$point" || ftn_fail "the point's node line does not look the boss up by DNS"

port=$(ftn_free_port)
ftn_localise "$boss" "$FTN_DIR/boss"
ftn_localise "$point" "$FTN_DIR/point"
# Only the listening address and the port are the test's own; the boss's host
# comes from DNS in the reference and is 127.0.0.1 here.
printf 'iport %s\nbindaddr 127.0.0.1\nlog %s\nloglevel 6\nconlog 0\n' "$port" "$FTN_DIR/boss.log" >>"$boss"
sed -i "s|^node 2:5020/9999@fidonet \* |node 2:5020/9999@fidonet 127.0.0.1:$port |" "$point"
printf 'log %s\nloglevel 6\nconlog 0\n' "$FTN_DIR/point.log" >>"$point"

outbound=$(awk '$1 == "domain" { print $3 }' "$point")
mkdir -p "$FTN_DIR/files"
echo "a file for the boss" >"$FTN_DIR/files/hello.txt"
echo "^$FTN_DIR/files/hello.txt" >"$outbound/139c270f.flo"

timeout 30 binkd -s "$boss" >"$FTN_DIR/boss.out" 2>&1 &
FTN_PIDS+=($!)
for _ in $(seq 100); do
    grep -q "listen on" "$FTN_DIR/boss.log" 2>/dev/null && break
    sleep 0.1
done
timeout 30 binkd -p -P 2:5020/9999 "$point" >"$FTN_DIR/point.out" 2>&1 || {
    cat "$FTN_DIR/point.out" "$FTN_DIR/point.log"
    ftn_fail "the point's poll failed"
}

inbound=$(awk '$1 == "inbound" { print $2 }' "$boss")
[ "$(cat "$inbound/hello.txt" 2>/dev/null)" = "a file for the boss" ] || {
    cat "$FTN_DIR/boss.log"
    ftn_fail "the attached file did not arrive in the boss's inbound"
}
[ -e "$outbound/139c270f.flo" ] && ftn_fail "the point kept its .flo after sending"
[ -e "$FTN_DIR/files/hello.txt" ] && ftn_fail "the file marked ^ in the .flo was kept after sending"

log="$FTN_DIR/boss.log"
for frame in "send message NUL SYS " "send message NUL ZYZ " "send message NUL LOC " "send message NUL NDL " \
             "send message NUL TIME " "send message NUL VER " "send message ADR  2:5020/9999@fidonet" \
             "rcvd msg ADR  2:5020/9999.1@fidonet" "send message OK secure" "pwd protected session (MD5)"; do
    grep -qF "$frame" "$log" || { cat "$log"; ftn_fail "no \"$frame\" in the boss's log"; }
done
# The challenge must come in the boss's first M_NUL, and the point's answer is
# HMAC-MD5 of its bytes keyed with the reference's password.
first=$(grep -m1 "send message NUL" "$log")
challenge=$(sed -n 's/.*send message NUL OPT CRAM-MD5-\([0-9a-f]*\).*/\1/p' <<<"$first")
[ -n "$challenge" ] || ftn_fail "the boss's first M_NUL is not the CRAM-MD5 challenge: $first"
answer=$(sed -n 's/.*rcvd msg PWD CRAM-MD5-\([0-9a-f]*\).*/\1/p' "$log")
password=$(awk '$1 == "node" { print $4 }' "$boss")
expected=$(ftn_hmac_md5 "$password" "$challenge")
[ "$answer" = "$expected" ] || ftn_fail "the CRAM-MD5 answer $answer is not HMAC-MD5 $expected"
# The M_NUL lines binkd sent are those the binkp commands topic lists.
commands=$(sed -n '/^@topic f5-15$/,/^@topic /p' "$REFERENCE"/05-sessions.txt)
for word in SYS ZYZ LOC NDL TIME VER; do
    grep -qw "$word" <<<"$commands" || ftn_fail "the binkp commands topic does not list M_NUL $word"
done
echo "PASS: the point's file reached the boss in a CRAM-MD5 session on port $port"
