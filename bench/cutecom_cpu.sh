#!/usr/bin/env bash
# CPU time a serial terminal spends showing a 115200 bit/s stream in hexadecimal: CuteCom
# (Debian's cutecom) and the configurator's own terminal window (vozconf), each started under
# Xvfb on one end of a pseudo-terminal pair (socat) while the other end is fed 11520 bytes a
# second for STREAM_SECONDS (default 30). The figure is utime+stime of the terminal's process
# from /proc/<pid>/stat over the streaming window only. Prints both figures and their ratio.
#
# Usage: bench/cutecom_cpu.sh [BUILD_DIR]      (default build/, configured with VOZ_GUI and
#                                               VOZ_BENCH on; needs root or sudo for apt)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build}}
seconds=${STREAM_SECONDS:-30}
bytes_per_second=11520 # 115200 bit/s, 10 bits a byte

"$root/scripts/setup" xvfb xdotool cutecom socat >&2
cmake --build "$build" --target vozconf paced_writer pty_modem_lines >&2
vozconf=$build/src/app/vozconf
writer=$build/bench/paced_writer
# A pseudo-terminal has no modem lines; CuteCom closes a port whose lines it cannot read.
modem_lines=$build/bench/libpty_modem_lines.so
ticks_per_second=$(getconf CLK_TCK)

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "cutecom_cpu: $*" >&2
    exit 1
}

# Waits up to 15 s for `condition` (a command) to succeed.
wait_for() {
    for _ in $(seq 150); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

# Prints the id of the first window whose name matches, waiting for it to appear.
window_named() {
    local id
    wait_for xdotool search --name "$1" >"$work/window" 2>/dev/null || fail "no window named $1"
    id=$(head -n 1 "$work/window")
    xdotool windowfocus --sync "$id"
    echo "$id"
}

# utime+stime of a process, in clock ticks.
cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    read -r -a fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))
}

holds_open() { # PID DEVICE
    local fd
    for fd in /proc/"$1"/fd/*; do
        [ "$(readlink "$fd" 2>/dev/null)" = "$2" ] && return 0
    done
    return 1
}

start_cutecom() { # DEVICE
    local home=$work/home-cutecom
    mkdir -p "$home/.config/CuteCom"
    cat >"$home/.config/CuteCom/CuteCom5.conf" <<CONF
[sessions]
1\\BaudRate=115200
1\\DataBits=8
1\\Device=$1
1\\FlowControl=0
1\\OpenMode=3
1\\Parity=0
1\\StopBits=1
1\\autoReconnect=false
1\\name=Default
1\\showCtrlCharacters=false
1\\showTimestamp=false
size=1
CONF
    HOME=$home LD_PRELOAD=$modem_lines cutecom >"$work/terminal.log" 2>&1 &
    terminal_pid=$!
    pids+=("$terminal_pid")
    window_named "CuteCom - " >/dev/null
    xdotool key --clearmodifiers alt+x # "Hex output"
    xdotool key --clearmodifiers alt+o # "Open"
}

start_vozconf() { # DEVICE
    local home=$work/home-vozconf
    mkdir -p "$home/.config/ZE_915"
    printf '[General]\nPortName=%s\nBaudRate=115200\n' "$1" >"$home/.config/ZE_915/Raver_OR.conf"
    HOME=$home XDG_CONFIG_HOME=$home/.config LD_PRELOAD=$modem_lines "$vozconf" \
        >"$work/terminal.log" 2>&1 &
    terminal_pid=$!
    pids+=("$terminal_pid")
    local main
    main=$(window_named "DO-Dir")
    xdotool key --clearmodifiers ctrl+p # the port dialog; OK opens the port
    window_named "Port Settings" >/dev/null
    xdotool key --clearmodifiers Return
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers ctrl+t # the terminal window, always hexadecimal
    window_named "Терминал" >/dev/null
}

# Sets cpu_ms and bytes_sent: the terminal started by $1 over the streaming window.
measure() {
    local starter=$1
    socat pty,raw,echo=0,link="$work/far" pty,raw,echo=0,link="$work/near" 2>"$work/socat.log" &
    local socat_pid=$!
    pids+=("$socat_pid")
    wait_for test -e "$work/near" || fail "socat did not make the pseudo-terminals"
    local device
    device=$(readlink -f "$work/near")
    "$starter" "$device"
    wait_for holds_open "$terminal_pid" "$device" ||
        fail "$starter: the port was not opened: $(tail -n 5 "$work/terminal.log")"
    sleep 2 # start-up work settles
    local before after sent
    before=$(cpu_ticks "$terminal_pid")
    sent=$("$writer" "$work/far" "$bytes_per_second" "$seconds")
    sleep 0.3 # the last batch is shown
    after=$(cpu_ticks "$terminal_pid")
    kill "$terminal_pid" "$socat_pid"
    wait "$terminal_pid" "$socat_pid" 2>/dev/null || true
    cpu_ms=$(((after - before) * 1000 / ticks_per_second))
    bytes_sent=$sent
}

measure start_cutecom
cutecom_ms=$cpu_ms
echo "CuteCom: $cutecom_ms ms CPU / $seconds s ($bytes_sent bytes streamed, shown in hex)"
measure start_vozconf
ours_ms=$cpu_ms
echo "vozconf: $ours_ms ms CPU / $seconds s ($bytes_sent bytes streamed, shown in hex)"
awk -v ours="$ours_ms" -v theirs="$cutecom_ms" \
    'BEGIN { if (theirs > 0) printf "ratio vozconf/CuteCom: %.3f\n", ours / theirs }'
