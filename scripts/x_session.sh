# Sourced by the checks that run the program on an X display: a scratch folder and the processes
# started, both cleared on exit, and start_display WIDTHxHEIGHT, which starts an Xvfb display of
# its own and points DISPLAY at it.
scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
# The program's settings of this check only: no choice an earlier run kept is read, none is left.
export XDG_CONFIG_HOME=$scratch/config

start_display() {
    # Xvfb takes a free display number and writes it once it accepts connections.
    exec {displayfd}< <(exec Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp 2>"$scratch/xvfb.log")
    pids+=($!)
    if ! read -r -t 10 display <&"$displayfd"; then
        echo "Xvfb gave no display number within 10 s; it said:" >&2
        cat "$scratch/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM
}
