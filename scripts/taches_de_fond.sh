# Background jobs of the scripts (sourced). Each runs in a process group of its own under a bound
# (coreutils' timeout leads the group), so that ending it ends every process it started, compilers
# and emulators too, and a job that hangs ends at its bound.

# lancer_en_fond SECONDS OUTPUT COMMAND...: starts COMMAND, its output into OUTPUT; its id is $!.
# Past SECONDS the job's group is sent TERM, and KILL 30 s later.
lancer_en_fond() {
    local borne=$1 sortie=$2
    shift 2
    timeout --kill-after=30 "$borne" "$@" </dev/null >"$sortie" 2>&1 &
}

# arreter_en_fond ID: ends the job and every process of its group, then waits for it (30 s at
# most: the group gets KILL then).
arreter_en_fond() {
    kill -TERM -- "-$1" 2>/dev/null || kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
