#!/usr/bin/env bash
# A background job of the scripts ends with every process it started, one that ignores TERM too:
# when the script ends it, and when it outlives its bound. Argument: scripts/taches_de_fond.sh.
set -euo pipefail
source "$1"
work=$(mktemp -d)
# Every process of the job bears this mark in its command line (a zombie bears none).
marque="tache-de-fond-$$-$RANDOM"
restants() { pgrep -f -- "$marque" || true; }
finir() {
    local r
    r=$(restants)
    [ -z "$r" ] || kill -KILL $r 2>/dev/null || true
    rm -rf "$work"
}
trap finir EXIT

# The job: two children that outlive their parent's wait unless they are ended, and one that
# ignores TERM (ready once it says so: it ignores TERM from then on, past its exec too).
tache() {
    lancer_en_fond "$1" "$work/sortie" bash -c '
        (exec -a "$0" sleep 300) &
        (exec -a "$0" sleep 300) &
        (trap "" TERM; touch "$1/sourd"; exec -a "$0" sleep 300) &
        wait' "$marque" "$work"
}
attendre_enfants() {
    for _ in $(seq 100); do
        [ -e "$work/sourd" ] && [ "$(restants | wc -l)" -ge 4 ] && return
        sleep 0.1
    done
    echo "the job did not start its children"
    exit 1
}
# Nothing of the job may be left once the call that ends it, or waits for it, returns.
verifier_fin() {
    local r
    r=$(restants)
    [ -z "$r" ] && return
    echo "$1: processes of the job still running:"
    ps -o pid,stat,args -p "$(echo $r | tr ' ' ,)" || true
    exit 1
}

tache 60
job=$!
attendre_enfants
arreter_en_fond "$job"
verifier_fin "ended by the script"

rm -f "$work/sourd"
tache 2
job=$!
attendre_enfants
code=0
wait "$job" || code=$?
[ "$code" = 124 ] || { echo "past its bound: the job ended with $code, not 124"; exit 1; }
verifier_fin "past its bound"
echo "a background job ends with its children, by the script and at its bound"
