#!/usr/bin/env bash
# Installs what is missing, builds every build and runs every test:
#   native tests (with the check of the house's floors, scripts/check-floors.sh), the same tests with
#   AddressSanitizer and UndefinedBehaviorSanitizer, the Windows 64-bit tests and program tests under Wine on
#   a virtual display, and the Windows 32-bit build (compiled and linked only: these machines cannot run
#   32-bit code).
# The Windows tests wait on the program's windows far more than they compute: the 64-bit Windows build comes
# first (its Wine environment boots beside it), and its tests run beside the other builds, which yield the
# processor to them (nice). Those run in two lanes side by side, so that neither processor waits while one
# lane links or runs its last long test: the sanitizer build and its tests; the native build, its tests and
# the 32-bit build. The tests that drive a display run on several virtual displays at once
# (TISCH_WINE_DISPLAYS, by default as many as JOBS, at most 3), each with a Wine prefix of its own. At the
# end (also after a failure) a table gives the seconds of every stage.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
out=${TISCH_BUILD_ROOT:-$root/build}
start=$(date +%s)
stamp() { echo "== $* ($(( $(date +%s) - start )) s)"; }

# The table's rows, one line each ("<seconds>\t<name>"), written by whichever lane ran the stage.
rows=$out/test-stages.txt
mkdir -p "$out"
: >"$rows"
row() { printf '%s\t%s\n' "$2" "$1" >>"$rows"; }
# stage <name> <command...>: one row of the table.
stage() {
  local name=$1 begin rc=0
  shift
  stamp "$name"
  begin=$(date +%s)
  "$@" || rc=$?
  row "$name" $(( $(date +%s) - begin ))
  return $rc
}
stage_table() {
  local seconds name
  echo
  printf '%-66s %7s\n' "stage" "seconds"
  while IFS=$'\t' read -r seconds name; do printf '%-66s %7s\n' "$name" "$seconds"; done <"$rows"
  printf '%-66s %7s\n' "whole run (stages beside each other count once)" "$(( $(date +%s) - start ))"
}

build_pid=
wine_pid=
lane_pid=
# A process and everything it started, children first (the Wine tests' CTest and its test programs must not
# outlive a run that stopped early).
kill_tree() {
  local child
  for child in $(pgrep -P "$1"); do kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
finish() {
  local rc=$?
  # A run that ends early stops what still runs beside it; its output so far stays in its log.
  [ -n "$lane_pid" ] && echo "test.sh: the native lane stopped early; its output: $lane_log" >&2
  [ -n "$wine_pid" ] && echo "test.sh: the Wine tests stopped early; their output: $wine_log" >&2
  for pid in $build_pid $lane_pid $wine_pid; do kill_tree "$pid"; wait "$pid" 2>/dev/null || true; done
  [ -n "${TISCH_WINE_ROOT:-}" ] && wine_env_stop
  stage_table
  exit $rc
}
trap finish EXIT

# What runs beside the Windows tests yields the processor to them.
beside() { nice -n 10 "$@"; }
native_tests() { beside ctest --test-dir "$out/native" -j "$jobs" --output-on-failure --timeout 300; }
asan_tests() {
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    beside ctest --test-dir "$out/asan" -j "$jobs" --output-on-failure --timeout 300
}
displays=${TISCH_WINE_DISPLAYS:-$(( jobs < 3 ? jobs : 3 ))}
start_wine() {
  . "$root/scripts/wine-env.sh"
  wine_env_start --displays "$displays" || { echo "test.sh: the Wine environment did not come up" >&2; return 1; }
}
# Under Wine: each program that drives a display on one of its own, the others beside them. Output and
# result go to files; the seconds to the table when they are waited for.
wine_log=$out/win64-tests.log
wine_tests() {
  local begin rc=0
  begin=$(date +%s)
  ctest --test-dir "$out/win64" -j "$(( jobs > displays ? jobs : displays ))" --resource-spec-file "$TISCH_WINE_RESOURCES" \
    --output-on-failure --timeout 300 >"$wine_log" 2>&1 || rc=$?
  echo "$rc $(( $(date +%s) - begin ))" >"$wine_log.result"
}
wait_for_wine_tests() {
  local rc seconds
  wait "$wine_pid" || true
  wine_pid=
  cat "$wine_log"
  read -r rc seconds <"$wine_log.result"
  row "Windows 64-bit tests under Wine (beside the builds)" "$seconds"
  return "$rc"
}

# The 64-bit Windows build runs in the background while the Wine environment boots (which mostly waits); its
# row joins the table when it is waited for.
build_result=$out/win64-build.result
build_win64() {
  local begin rc=0
  begin=$(date +%s)
  "$root/scripts/build.sh" win64 || rc=$?
  echo "$rc $(( $(date +%s) - begin ))" >"$build_result"
}
wait_for_win64_build() {
  local rc=1 seconds=$(( $(date +%s) - build_begin ))
  wait "$build_pid" || true
  build_pid=
  [ -s "$build_result" ] && read -r rc seconds <"$build_result"
  row "Windows 64-bit build (with the native generator programs)" "$seconds"
  return "$rc"
}
# The lane beside the sanitizer build: its output goes to a file, shown when the lane is waited for.
lane_log=$out/native-lane.log
native_lane() {
  stage "native build (beside the sanitizer lane)" beside "$root/scripts/build.sh" native
  stage "native tests" native_tests
  stage "Windows 32-bit build (compile and link only)" beside "$root/scripts/build.sh" win32
}
wait_for_native_lane() {
  local rc=0
  wait "$lane_pid" || rc=$?
  lane_pid=
  cat "$lane_log"
  return "$rc"
}

stage "installing what is missing" "$root/scripts/install-deps.sh"
stamp "Windows 64-bit build (with the native generator programs), the Wine environment beside it"
rm -f "$build_result"
build_begin=$(date +%s)
build_win64 &
build_pid=$!
stage "Wine environment ($displays displays, beside the 64-bit build)" start_wine
wait_for_win64_build
rm -f "$wine_log" "$wine_log.result"
wine_tests &
wine_pid=$!
stamp "Windows 64-bit tests under Wine started beside the builds below"
( set -e; native_lane ) >"$lane_log" 2>&1 &
lane_pid=$!
stamp "native build, native tests and 32-bit build started beside the sanitizer lane (output: $lane_log)"
stage "sanitizer build" beside "$root/scripts/build.sh" asan
stage "sanitizer tests" asan_tests
stage "waiting for the native lane" wait_for_native_lane
stage "waiting for the Windows 64-bit tests under Wine" wait_for_wine_tests

stamp "all tests passed"
