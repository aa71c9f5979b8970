#!/usr/bin/env bash
# CPU cost of `quizgen --check` against the reference scorer (crosscheck.js on majiang-core, under
# node) on the same random hands: each checker's CPU seconds (user + system, the median of the
# runs, taken in turns so a busy machine weighs on all alike) and how many times cheaper quizgen is.
#
#   tools/crosscheck/compare-cost.sh [--count N] [--seed N] [--runs N] [--modules DIR]
#                                    [--quizgen LABEL=BINARY]... [--hands DIR] [--goal N]
#
# --quizgen names a quizgen binary to time (several compare builds side by side; default: the
# release build's, labelled "quizgen"); the goal is checked for the last one. The hands are dealt by the release build's quizgen with
# --seed (not the bank's) and --count, unless --hands names a folder holding agari_app.txt and
# answer_app.txt. --modules is where majiang-core is installed (default: where the ctest
# crosscheck tests install it, else a fresh `npm ci` into a cache folder). Without node 18+ or
# majiang-core it says so and exits 0 ("skipped"); exit 1 when a checker fails or the last one
# misses the goal (default 100), 2 on a usage error.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
TOOL="$ROOT/tools/crosscheck"
count=7000
seed=7000
runs=3
goal=100
modules=""
hands=""
labels=()
binaries=()

usage() {
  sed -n '2,15p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
while [[ $# -gt 0 ]]; do
  case "$1" in
    --count) count="${2:?}"; shift 2 ;;
    --seed) seed="${2:?}"; shift 2 ;;
    --runs) runs="${2:?}"; shift 2 ;;
    --goal) goal="${2:?}"; shift 2 ;;
    --modules) modules="${2:?}"; shift 2 ;;
    --hands) hands="${2:?}"; shift 2 ;;
    --quizgen)
      [[ "${2:-}" == *=* ]] || usage
      labels+=("${2%%=*}"); binaries+=("${2#*=}"); shift 2 ;;
    -h|--help) usage ;;
    *) echo "compare-cost: unknown argument $1" >&2; usage ;;
  esac
done
for n in "$count" "$seed" "$runs" "$goal"; do
  [[ "$n" =~ ^[0-9]+$ ]] || { echo "compare-cost: $n is not a number" >&2; exit 2; }
done
[[ "$runs" -ge 1 ]] || { echo "compare-cost: --runs needs at least 1" >&2; exit 2; }

release_quizgen="$ROOT/build/release/tools/quizgen/quizgen"
if [[ ${#binaries[@]} -eq 0 ]]; then
  labels=(quizgen); binaries=("$release_quizgen")
fi
for b in "${binaries[@]}"; do
  [[ -x "$b" ]] || { echo "compare-cost: $b is not built (cmake --build --preset release --target quizgen)" >&2; exit 2; }
done

skip() {
  echo "compare-cost: skipped: $*"
  exit 0
}

node_bin="$(command -v node || true)"
[[ -n "$node_bin" ]] || skip "node is not installed (Debian packages nodejs and npm)"
node_major="$("$node_bin" -e 'process.stdout.write(process.versions.node.split(".")[0])' 2>/dev/null || true)"
[[ "$node_major" =~ ^[0-9]+$ && "$node_major" -ge 18 ]] || skip "node 18 or newer is needed, $node_bin is ${node_major:-unusable}"

have_reference() {
  "$node_bin" -e "require.resolve('@kobalab/majiang-core', { paths: [process.argv[1]] })" "$1" >/dev/null 2>&1
}
if [[ -z "$modules" ]]; then
  for dir in "$ROOT/build/release/tools/crosscheck/npm" "${XDG_CACHE_HOME:-$HOME/.cache}/riichi-score-drill/crosscheck-npm"; do
    if have_reference "$dir"; then modules="$dir"; break; fi
  done
fi
if [[ -z "$modules" ]]; then
  command -v npm >/dev/null || skip "majiang-core is not installed and npm is missing (Debian package npm)"
  modules="${XDG_CACHE_HOME:-$HOME/.cache}/riichi-score-drill/crosscheck-npm"
  if ! cmake -DNPM="$(command -v npm)" -DSOURCE_DIR="$TOOL" -DINSTALL_DIR="$modules" -P "$TOOL/cmake/NpmCi.cmake" >&2; then
    skip "majiang-core could not be installed (no registry and no npm cache holding it)"
  fi
fi
have_reference "$modules" || skip "majiang-core is not installed under $modules"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [[ -z "$hands" ]]; then
  [[ -x "$release_quizgen" ]] || { echo "compare-cost: $release_quizgen is needed to deal the hands" >&2; exit 2; }
  hands="$work/hands"
  mkdir -p "$hands"
  "$release_quizgen" --seed "$seed" --count "$count" --out "$hands" >/dev/null
  echo "hands: $count random quizzes dealt by quizgen from seed $seed"
else
  echo "hands: $hands"
fi
hand_file="$hands/agari_app.txt"
answer_file="$hands/answer_app.txt"
[[ -r "$hand_file" && -r "$answer_file" ]] || { echo "compare-cost: $hands lacks agari_app.txt or answer_app.txt" >&2; exit 2; }

# One timed run: prints "user+system" CPU seconds; the checker's output goes to $work/out.
cpu_of() {
  local TIMEFORMAT='%3U %3S' t status
  set +e
  t="$( { time "$@" >"$work/out" 2>&1; } 2>&1 )"
  status=$?
  set -e
  if [[ $status -ne 0 ]]; then
    echo "compare-cost: '$*' exited with $status:" >&2
    tail -5 "$work/out" >&2
    return 1
  fi
  awk '{ printf "%.3f\n", $1 + $2 }' <<<"$t"
}

names=(reference "${labels[@]}")
declare -A times
failed=0
for ((run = 1; run <= runs; ++run)); do
  times[reference]+="$(cpu_of "$node_bin" "$TOOL/crosscheck.js" --modules "$modules" "$hand_file" "$answer_file") " || failed=1
  for i in "${!binaries[@]}"; do
    times[${labels[$i]}]+="$(cpu_of "${binaries[$i]}" --check "$hand_file" "$answer_file") " || failed=1
  done
done
[[ $failed -eq 0 ]] || exit 1

median() { tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
reference="$(median "${times[reference]}")"
printf '%-24s %12s  %-28s %s\n' checker "CPU s (med)" "runs" "reference / checker"
missed=0
for name in "${names[@]}"; do
  m="$(median "${times[$name]}")"
  label="$name"
  [[ "$name" == reference ]] && label="majiang-core (node)"
  ratio="$(awk -v r="$reference" -v m="$m" 'BEGIN { if (m > 0) printf "%.0fx", r / m; else print "n/a (below the clock)" }')"
  printf '%-24s %12.3f  %-28s %s\n' "$label" "$m" "${times[$name]}" "$ratio"
  if [[ "$name" == "${labels[-1]}" ]] && awk -v r="$reference" -v m="$m" -v g="$goal" 'BEGIN { exit !(m > 0 && r / m < g) }'; then
    missed=1
  fi
done
if [[ $missed -ne 0 ]]; then
  echo "goal: ${labels[-1]} at least ${goal}x cheaper in CPU than the reference: missed"
  exit 1
fi
echo "goal: ${labels[-1]} at least ${goal}x cheaper in CPU than the reference: met"
