#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long fuzzing campaign: each target in turn (one process at a time) for SECONDS or
# RUNS new inputs, then what it found that reaches new code is merged into its corpus in
# fuzz/corpus/ (review and commit it). Faults leave their input in
# BUILD/fuzz/campagne/<target>/ and make the script fail at the end. The table gives each
# target's runs, speed, new corpus files, faults and coverage at the end (edges, features).
#
# Usage: scripts/fuzz-campaign.sh [-b BUILD] [-t SECONDS | -r RUNS] [TARGET...]
#   BUILD   a build configured with -DPIONCODE_FUZZ=ON and clang (default: build-fuzz)
#   SECONDS per target (default 600)
#   RUNS    new inputs per target, however long they take
#   TARGET  formatprefs, chemincolon, ... (default: every fuzz_* target built)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-fuzz"
SECONDES=600
RUNS=""
while getopts "b:t:r:" option; do
    case "$option" in
        b) BUILD="$(cd "$OPTARG" && pwd)" ;;
        t) SECONDES="$OPTARG" ;;
        r) RUNS="$OPTARG" ;;
        *) sed -n '3,13p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

cmake --build "$BUILD" --target pioncode_fuzz -j2 >/dev/null
cibles=("$@")
if ((${#cibles[@]} == 0)); then
    for f in "$BUILD"/fuzz/fuzz_*; do
        nom="$(basename "$f")"
        [ -x "$f" ] && [ "$nom" != fuzz_graines ] && [ -d "$ROOT/fuzz/corpus/${nom#fuzz_}" ] && cibles+=("${nom#fuzz_}")
    done
fi

# A smaller quarantine and shorter allocation stacks than the defaults: several times
# the executions per second on these allocation-heavy targets, use-after-free still
# caught for recent frees. Set ASAN_OPTIONS to choose otherwise.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=10}"

fautes=0
total=0
printf '%-16s %12s %10s %8s %7s %7s %7s\n' target runs exec/s new faults edges features
for nom in "${cibles[@]}"; do
    cible="$BUILD/fuzz/fuzz_$nom"
    corpus="$ROOT/fuzz/corpus/$nom"
    travail="$BUILD/fuzz/campagne/$nom"
    rm -rf "$travail" && mkdir -p "$travail/nouveaux"
    options=(-timeout=10 -print_final_stats=1 -artifact_prefix="$travail/")
    if [ -n "$RUNS" ]; then options+=(-runs="$RUNS"); else options+=(-max_total_time="$SECONDES"); fi
    [ -f "$ROOT/fuzz/$nom.dict" ] && options+=(-dict="$ROOT/fuzz/$nom.dict")
    # New inputs go to a folder of their own first: only those that reach new code are
    # merged into the committed corpus.
    "$cible" "${options[@]}" "$travail/nouveaux" "$corpus" >"$travail/journal.txt" 2>&1 || true
    "$cible" -merge=1 "$corpus" "$travail/nouveaux" >"$travail/fusion.txt" 2>&1 || true
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$travail/journal.txt" | tail -1)
    parSeconde=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$travail/journal.txt" | tail -1)
    ajoutes=$(sed -n 's/.*MERGE-OUTER: \([0-9]*\) new files.*/\1/p' "$travail/fusion.txt" | tail -1)
    trouvees=$(find "$travail" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
    couverture=$(grep -E '^#[0-9]+.*cov: ' "$travail/journal.txt" | tail -1 || true)
    aretes=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$couverture")
    traits=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$couverture")
    printf '%-16s %12s %10s %8s %7s %7s %7s\n' "$nom" "${runs:-?}" "${parSeconde:-?}" "${ajoutes:-0}" "$trouvees" \
        "${aretes:-?}" "${traits:-?}"
    total=$((total + ${runs:-0}))
    fautes=$((fautes + trouvees))
done
echo "runs in all: $total"
if ((fautes > 0)); then
    echo "$fautes fault(s): their inputs are in $BUILD/fuzz/campagne/<target>/ (journal.txt tells)"
    exit 1
fi
