# Background jobs of the scripts (sourced). A job's command runs in a process group of its own
# under a bound, watched by a shell of the job's that stands outside the group: ending the job, or
# its bound, ends every process of the group, compilers and emulators too, one that ignores TERM as
# well (KILL follows a grace), even when the command itself has already ended.

# lancer_en_fond SECONDS OUTPUT COMMAND...: starts COMMAND, its output into OUTPUT; its id is $!.
# Its status is COMMAND's, 124 past SECONDS. When it ends, by itself, past SECONDS or by
# arreter_en_fond, what is left of its group gets TERM, then KILL after the grace.
lancer_en_fond() {
    local borne=$1 sortie=$2
    shift 2
    veiller_en_fond "$borne" "$@" </dev/null >"$sortie" 2>&1 &
}

# arreter_en_fond ID: ends the job and every process of its group, then waits for it.
arreter_en_fond() {
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The job's own shell (a subshell of lancer_en_fond's): COMMAND in a group of its own, beside a
# sleep that stands for the bound. The trap does the ending itself: a TERM that arrives just before
# the wait would otherwise be seen too late.
veiller_en_fond() {
    set +eu
    local borne=$1 groupe veille fini code
    shift
    trap 'finir_en_fond; exit 143' TERM HUP
    set -m # job control: the next job leads a group of its own
    "$@" &
    groupe=$!
    set +m
    sleep "$borne" &
    veille=$!
    wait -n -p fini "$groupe" "$veille"
    code=$?
    [ "$fini" = "$veille" ] && code=124
    finir_en_fond
    exit "$code"
}

# Ends what is left of the job's group: TERM, then KILL after the grace; returns once none is left
# (or after a few more seconds, should a killed process stay unreaped).
finir_en_fond() {
    trap '' TERM HUP
    kill "$veille" 2>/dev/null
    kill -TERM -- "-$groupe" 2>/dev/null
    local i
    for ((i = 0; i < 30; i++)); do # the grace, in tenths of a second
        kill -0 -- "-$groupe" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL -- "-$groupe" 2>/dev/null
    for ((i = 0; i < 50; i++)); do
        kill -0 -- "-$groupe" 2>/dev/null || return 0
        sleep 0.1
    done
}
