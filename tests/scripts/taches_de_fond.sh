#!/usr/bin/env bash
# A background job of the scripts ends with every process it started: when the script ends it, and
# when it outlives its bound. Argument: scripts/taches_de_fond.sh.
set -euo pipefail
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The job: two children that outlive their parent's wait unless they are ended.
tache() {
    lancer_en_fond "$1" "$work/sortie" bash -c 'sleep 300 & echo $! >"$0/enfants.tmp"
        sleep 300 & echo $! >>"$0/enfants.tmp"; mv "$0/enfants.tmp" "$0/enfants"; wait' "$work"
}
attendre_enfants() {
    for _ in $(seq 100); do [ -e "$work/enfants" ] && return; sleep 0.1; done
    echo "the job did not start its children"
    exit 1
}
# Whether a process still runs (an ended one may stay a zombie until its new parent reaps it).
vivant() {
    [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]
}
verifier_fin() {
    local cas=$1 p restants
    for _ in $(seq 50); do
        restants=""
        for p in $(cat "$work/enfants"); do vivant "$p" && restants="$restants $p"; done
        [ -z "$restants" ] && return
        sleep 0.1
    done
    echo "$cas: children still running:$restants"
    kill $restants 2>/dev/null || true
    exit 1
}

tache 60
job=$!
attendre_enfants
arreter_en_fond "$job"
verifier_fin "ended by the script"

rm -f "$work/enfants"
tache 2
job=$!
attendre_enfants
code=0
wait "$job" || code=$?
[ "$code" = 124 ] || { echo "past its bound: the job ended with $code, not timeout's 124"; exit 1; }
verifier_fin "past its bound"
echo "a background job ends with its children, by the script and at its bound"
