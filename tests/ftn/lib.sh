# Shared steps of the tests that hand the reference's examples to real FidoNet
# programs. Source it with the reference directory in REFERENCE, then:
#   require_tools PROGRAM...        skip (exit 77) unless every program is installed
#   ftn_workdir                     a private directory in FTN_DIR, removed on exit
#   ftn_configs PROGRAM DIR         write each "@pre config:PROGRAM" block of the
#                                   reference into DIR/1.conf, DIR/2.conf, ...
#                                   (blank lines inside a block are dropped)
#   ftn_localise FILE ROOT          move the example's /var/spool/ftn and /var/ftn
#                                   paths under ROOT and create their directories
#   ftn_free_port                   a TCP port on 127.0.0.1 that nobody listens on
#   ftn_hmac_md5 KEY HEX            HMAC-MD5 of the bytes HEX spells, keyed with KEY
#   ftn_fail MESSAGE                print MESSAGE and fail
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../support/require.sh"

FTN_DIR=""
FTN_PIDS=()

ftn_cleanup() {
    local pid
    for pid in "${FTN_PIDS[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    [ -n "$FTN_DIR" ] && rm -rf "$FTN_DIR"
}

ftn_workdir() {
    FTN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/ftn.XXXXXX")
    trap ftn_cleanup EXIT
}

ftn_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

ftn_configs() {
    local program=$1 dir=$2
    mkdir -p "$dir"
    # The block's lines lose the two spaces of its indent; a line indented
    # further continues the line before it, cut to fit the window.
    awk -v want="config:$program" -v dir="$dir" '
        function flush() { if (line != "") print line > out; line = "" }
        /^@pre( |$)/ { n = split($0, w, /[ \t]+/); inside = 0
                       for (i = 2; i <= n; i++) if (w[i] == want) { inside = 1; ++count; out = dir "/" count ".conf" }
                       next }
        inside && /^[ \t]*@end[ \t]*$/ { flush(); close(out); inside = 0; next }
        inside { sub(/^  /, "")
                 if ($0 ~ /^[ \t]/ && line != "") { sub(/^[ \t]+/, ""); line = line " " $0 } else { flush(); line = $0 } }
    ' "$REFERENCE"/*.txt
}

ftn_localise() {
    local file=$1 root=$2 keyword path
    sed -i -e "s|/var/spool/ftn|$root/spool|g" -e "s|/var/ftn|$root/ftn|g" -e "s|/etc/ftn|$root/etc|g" "$file"
    # Paths after a keyword naming a file (log, LOGFILE, DUPEFILE) and
    # patterns such as %l need their directory; all the others are
    # directories themselves.
    while read -r keyword path; do
        case "${keyword,,}:$path" in
            log:*|*file:*|*%*) mkdir -p "$(dirname "$path")" ;;
            *) mkdir -p "$path" ;;
        esac
    done < <(grep -o "^[A-Za-z-]*\|$root/[^ \"]*" "$file" | awk -v root="$root" \
                 'index($0, root) == 1 { print keyword, $0; next } { keyword = $0 }')
}

ftn_free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

ftn_hmac_md5() {
    python3 -c 'import hmac, hashlib, sys
print(hmac.new(sys.argv[1].encode(), bytes.fromhex(sys.argv[2]), hashlib.md5).hexdigest())' "$1" "$2"
}
