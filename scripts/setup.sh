#!/usr/bin/env bash
# Makes sure the Debian packages the build and the tests need are installed.
# As root it installs what is missing; otherwise it prints the command to run.
set -euo pipefail

# The picture viewer needs libchafa (whose pkg-config file needs GLib's) and libpng.
# The reference search stems words with libstemmer.
runtime=(cmake ninja-build g++ pkg-config libncurses-dev libchafa-dev libglib2.0-dev libpng-dev libstemmer-dev)
# binkd and crashmail check the reference's examples against the real programs.
packages=("${runtime[@]}" libgtest-dev libgmock-dev libbenchmark-dev tmux screen clang libclang-rt-14-dev dpkg-dev lintian
          locales python3 binkd crashmail)
if [ "${1:-}" = "--runtime-only" ]; then
    packages=("${runtime[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >&2
    # binkd comes for the tests only: its package would start a mailer
    # listening on every interface. No service starts during this install
    # (unless the machine has a policy of its own), and binkd stays off.
    policy=/usr/sbin/policy-rc.d
    own_policy=false
    if [ ! -e "$policy" ]; then
        printf '#!/bin/sh\nexit 101\n' >"$policy" && chmod 755 "$policy" && own_policy=true
    fi
    status=0
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || status=$?
    if $own_policy; then rm -f "$policy"; fi
    [ "$status" -eq 0 ] || exit "$status"
    if [[ " ${missing[*]} " == *" binkd "* ]] && command -v systemctl >/dev/null; then
        systemctl disable binkd.service >/dev/null 2>&1 || true
        echo "binkd is installed for the tests and left disabled (systemctl enable --now binkd to run it)" >&2
    fi
else
    echo "Missing Debian packages. Run as root:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
fi
