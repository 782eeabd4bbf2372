#!/usr/bin/env bash
# Figures of the Windows build under wine beside the Linux build, measured the same way:
# the round trip of a byte through a port (port_round_trip), and a paced 19200 bit/s
# configuration read of the simulated modem by vozctl against the ideal time (the line time
# of every frame plus the engine's 100 ms between steps; the program's start-up, measured
# with --version, is taken off).
#   bench/windows_figures.sh LINUX_BUILD WINDOWS_BUILD     (both configured with VOZ_BENCH=ON)
set -euo pipefail
linux=${1:?usage: windows_figures.sh LINUX_BUILD WINDOWS_BUILD}
windows=${2:?usage: windows_figures.sh LINUX_BUILD WINDOWS_BUILD}
export WINEPREFIX=${WINEPREFIX:-$windows/wineprefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver --persistent=60 >/dev/null 2>&1

"$linux/bench/port_round_trip" "$linux/bench/port_echo"
"$linux/bench/port_round_trip" --wine "$windows/bench/port_echo.exe"

baud=19200
log=$(mktemp)
out=$(mktemp)
files=$(mktemp -d)
"$linux/src/cli/vozctl" sim modem --baud $baud --pace --memory-size 4096 --log >"$out" 2>"$log" &
sim=$!
trap 'kill $sim 2>/dev/null || true; rm -rf "$log" "$out" "$files"' EXIT
for _ in $(seq 50); do [ -s "$out" ] && break; sleep 0.1; done
pty=$(head -n1 "$out")
ln -sfn "$pty" "$WINEPREFIX/dosdevices/com201"

seconds() { date +%s.%N; }
# Line time of the logged frames ("/", two digits a byte, "!", two sum digits, CR LF at 10
# bits a character) and the steps between them, in ms.
ideal_ms() {
    awk -v baud=$baud '$1 == "request" || $1 == "answer" {
            ms += (2 * (NF - 1) + 6) * 10 * 1000 / baud
            if ($1 == "request") steps++
        }
        END { printf "%.0f", ms + 100 * (steps - 1) }' "$log"
}
timed_read() {  # label, start-up command..., then -- and the read command
    local label=$1
    shift
    local startup=()
    while [ "$1" != -- ]; do startup+=("$1"); shift; done
    shift
    local t0 t1 t2
    t0=$(seconds)
    "${startup[@]}" >/dev/null
    t1=$(seconds)
    : >"$log"
    "$@" >/dev/null 2>&1
    t2=$(seconds)
    local ideal
    ideal=$(ideal_ms)
    awk -v label="$label" -v s=$t0 -v m=$t1 -v e=$t2 -v ideal="$ideal" 'BEGIN {
        ms = ((e - m) - (m - s)) * 1000
        printf "%s: paced read %.0f ms, ideal %d ms, ratio %.3f\n", label, ms, ideal, ms / ideal }'
}
timed_read native "$linux/src/cli/vozctl" --version -- \
    "$linux/src/cli/vozctl" read -p "$pty" -b $baud -o "$files/native.voz"
timed_read wine wine "$windows/src/cli/vozctl.exe" --version -- \
    wine "$windows/src/cli/vozctl.exe" read -p COM201 -b $baud -o "Z:${files//\//\\}\\wine.voz"
rm -f "$WINEPREFIX/dosdevices/com201"
