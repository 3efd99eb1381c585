#!/usr/bin/env bash
# quillora-lookup beside its peers, in CPU time (user and system), which a busy machine
# inflates far less than wall time. Three runs each, alternating, and their median:
#
#   1. --tsv - on the benchmark mix of names, beside stl_lookup, the same search and output
#      written the plain way (bench/stl_lookup.cpp), checked to print the same bytes;
#   2. --tsv --names LIST - with the bundled list's own lines as LIST, beside the bundled list
#      itself, for the first 5,000 names of the mix (twenty runs in a row, to be timed at all);
#   3. --key -, the floor of reading and writing a name.
#
#   bench/lookup_throughput.sh [BUILD_DIR] [NAMES]
#
# BUILD_DIR defaults to build/release, NAMES (a multiple of 10,000) to 200,000: the mix of
# bench/query_mix.h (names of the list, one in five with one edit), repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
count="${2:-200000}"
lookup="$build/cli/quillora-lookup"
peer="$build/bench/stl_lookup"
mix="$build/bench/quillora_query_mix"
list=resources/namelist.txt

work=$(mktemp -d -t quillora-throughput.XXXXXX)
trap 'rm -rf "$work"' EXIT
"$mix" names >"$work/mix"
for ((i = 0; i < count / 10000; i++)); do cat "$work/mix"; done >"$work/names"
head -n 5000 "$work/mix" >"$work/names5000"

# CPU seconds of one run of the command, its input and output redirected.
cpu() {
    local input="$1"
    shift
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" <"$input" >/dev/null
    awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
}

# The same for twenty runs in a row, per run.
cpu20() {
    local input="$1"
    shift
    /usr/bin/time -f '%U %S' -o "$work/time" \
        sh -c 'input=$1; shift; for i in $(seq 20); do "$@" <"$input" >/dev/null; done' \
        sh "$input" "$@"
    awk '{ printf "%.4f\n", ($1 + $2) / 20 }' "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$lookup" --tsv - <"$work/names" >"$work/ours"
"$peer" "$list" <"$work/names" >"$work/theirs"
cmp -s "$work/ours" "$work/theirs" || { echo "stl_lookup prints other rows than quillora-lookup" >&2; exit 1; }

for run in 1 2 3; do
    cpu "$work/names" "$lookup" --tsv - >>"$work/lookup"
    cpu "$work/names" "$peer" "$list" >>"$work/peer"
    cpu20 "$work/names5000" "$lookup" --tsv --names "$list" - >>"$work/list"
    cpu20 "$work/names5000" "$lookup" --tsv - >>"$work/bundled"
    cpu "$work/names" "$lookup" --key - >>"$work/key"
done

report() {
    local what="$1" file="$2" names="$3"
    local runs m
    runs=$(tr '\n' ' ' <"$file")
    m=$(median <"$file")
    awk -v what="$what" -v m="$m" -v n="$names" -v runs="$runs" 'BEGIN {
        rate = m > 0 ? sprintf("%10.0f names/CPU-s", n / m) : "   (too fast to time)"
        printf "%-44s %7.4f CPU-s, median of %s%s\n", what, m, runs, rate }'
}
report "quillora-lookup --tsv - ($count)" "$work/lookup" "$count"
report "stl_lookup ($count)" "$work/peer" "$count"
report "quillora-lookup --key - ($count)" "$work/key" "$count"
report "--tsv --names $list - (5000)" "$work/list" 5000
report "--tsv - (5000)" "$work/bundled" 5000
