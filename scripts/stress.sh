#!/usr/bin/env bash
# Runs CTest tests of one build many times in a row on a few cores with two busy loops per core beside them,
# as a loaded CI machine sees them; a test that fails by chance shows itself here:
#   scripts/stress.sh [--build native|asan|win64] [--runs N] [--cores LIST] TEST...
#     --build  the build folder under build/ (default native); win64 runs under Wine on a private display
#     --runs   runs of each test (default 20)
#     --cores  the processors, as taskset takes them ("6,7", "0-3"; default 6,7): the tests, the Wine
#              environment and the busy loops (two per core) run on them only
#     TEST     a test's name as CTest knows it, or a pattern of names ("club_.*_tests", ".*_program_tests")
# Each test runs its runs one after the other; the first failure stops the whole run, and its output stays in
# build/stress/<build>-<test>-<run>.log (a passing run's output is not kept). At the end (also after a failure
# or Ctrl+C) a table gives each test's runs and the seconds of each. The busy loops are started here and are
# always stopped here. Several of these runs may go on at once on other cores (one per core pair, say): a test
# runs in one of them at a time (a lock per test and build), as the program tests of one build share the
# files they write beside the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${TISCH_BUILD_ROOT:-$root/build}
kind=native
runs=20
cores=6,7
patterns=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) kind=$2; shift ;;
    --runs) runs=$2; shift ;;
    --cores) cores=$2; shift ;;
    -h|--help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "stress.sh: unknown option $1" >&2; exit 2 ;;
    *) patterns+=("$1") ;;
  esac
  shift
done
dir=$out/$kind
if [ ${#patterns[@]} -eq 0 ]; then echo "stress.sh: name the tests to run (scripts/stress.sh --help)" >&2; exit 2; fi
if [ ! -f "$dir/CTestTestfile.cmake" ]; then echo "stress.sh: no build in $dir (scripts/build.sh $kind)" >&2; exit 2; fi
case "$runs" in ''|*[!0-9]*) echo "stress.sh: --runs takes a number" >&2; exit 2 ;; esac

# The processors of the list, one per line ("0-2,6" -> 0 1 2 6).
core_count=0
IFS=, read -r -a parts <<<"$cores"
for part in "${parts[@]}"; do
  case "$part" in
    *-*) core_count=$(( core_count + ${part#*-} - ${part%-*} + 1 )) ;;
    *[!0-9]*|'') echo "stress.sh: --cores takes a list such as 6,7 or 0-3" >&2; exit 2 ;;
    *) core_count=$(( core_count + 1 )) ;;
  esac
done
# This shell and all it starts (CTest, the tests, Wine and its servers, the busy loops) stay on those cores.
taskset -pc "$cores" $$ >/dev/null

# The tests the patterns name, in their order, each once.
tests=()
for pattern in "${patterns[@]}"; do
  found=$(ctest --test-dir "$dir" -N -R "^($pattern)\$" | sed -n 's/^ *Test *#[0-9]*: *//p')
  if [ -z "$found" ]; then echo "stress.sh: no test of $dir is named $pattern" >&2; exit 2; fi
  while read -r name; do
    case " ${tests[*]-} " in *" $name "*) ;; *) tests+=("$name") ;; esac
  done <<<"$found"
done

logs=$out/stress
mkdir -p "$logs"
table=$(mktemp)
loops=()
stop_loops() {
  local pid
  for pid in ${loops[@]+"${loops[@]}"}; do kill "$pid" 2>/dev/null || true; done
  for pid in ${loops[@]+"${loops[@]}"}; do wait "$pid" 2>/dev/null || true; done
  loops=()
}
summary() {
  local name line
  echo
  echo "stress: build $kind, cores $cores, $(( 2 * core_count )) busy loops, $runs runs asked of each test"
  printf '%-40s %5s %6s  %s\n' test runs passed "seconds of each run"
  for name in "${tests[@]}"; do
    line=$(grep "^$name " "$table" || true)
    # shellcheck disable=SC2086
    set -- $line
    [ $# -gt 0 ] && shift
    local passed=$#
    [ -f "$table.failed" ] && [ "$(cat "$table.failed")" = "$name" ] && passed=$(( passed - 1 ))
    printf '%-40s %5s %6s  %s\n' "$name" "$#" "$passed" "$*"
  done
}
finish() {
  local rc=$?
  trap - EXIT INT TERM
  stop_loops
  [ -n "${TISCH_WINE_ROOT:-}" ] && wine_env_stop
  summary
  rm -f "$table" "$table.failed"
  exit "$rc"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

ctest_options=(--output-on-failure --no-tests=error)
case "$kind" in
  win*)
    # As scripts/test.sh runs them: a private Wine prefix on a private virtual display, handed to the tests
    # that drive a display through CTest's resource file (one display: one test runs at a time here).
    . "$root/scripts/wine-env.sh"
    wine_env_start --displays 1 || { echo "stress.sh: the Wine environment did not come up" >&2; exit 1; }
    ctest_options+=(--resource-spec-file "$TISCH_WINE_RESOURCES")
    ;;
  asan)
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
    ;;
esac

for _ in $(seq 1 $(( 2 * core_count ))); do
  sh -c 'while :; do :; done' &
  loops+=($!)
done

for name in "${tests[@]}"; do
  printf '%s' "$name" >>"$table"
  for run in $(seq 1 "$runs"); do
    log=$logs/$kind-$name-$run.log
    rc=0
    # One run of this test of this build at a time, whichever stress run asks.
    exec 8>"$dir/.stress-$name.lock"
    flock 8
    begin=$(date +%s%N)
    ctest --test-dir "$dir" -R "^$name\$" "${ctest_options[@]}" >"$log" 2>&1 || rc=$?
    end=$(date +%s%N)
    exec 8>&-
    seconds=$(awk -v ns=$(( end - begin )) 'BEGIN { printf "%.1f", ns / 1e9 }')
    printf ' %s' "$seconds" >>"$table"
    echo "stress: $name run $run of $runs: $([ $rc = 0 ] && echo passed || echo FAILED) in $seconds s"
    if [ $rc != 0 ]; then
      echo "$name" >"$table.failed"
      echo >>"$table"
      echo "stress: $name failed in run $run; its output: $log" >&2
      tail -n 60 "$log" >&2
      exit 1
    fi
    rm -f "$log"
  done
  echo >>"$table"
done
