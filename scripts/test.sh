#!/usr/bin/env bash
# Installs what is missing, builds every build and runs every test:
#   native tests (with the check of the house's floors, scripts/check-floors.sh), the same tests with
#   AddressSanitizer and UndefinedBehaviorSanitizer, the Windows 64-bit tests and program tests under Wine on
#   a virtual display, and the Windows 32-bit build (compiled and linked only: these machines cannot run
#   32-bit code).
# The Windows tests wait on the program's windows far more than they compute: the 64-bit Windows build comes
# first, and its tests run beside the native, sanitizer and 32-bit builds, which yield the processor to them
# (nice). The tests that drive a display run on several virtual displays at once (TISCH_WINE_DISPLAYS, by
# default as many as JOBS, at most 3), each with a Wine prefix of its own. At the end (also after a failure)
# a table gives the seconds of every stage.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
out=${TISCH_BUILD_ROOT:-$root/build}
start=$(date +%s)
stamp() { echo "== $* ($(( $(date +%s) - start )) s)"; }

stage_names=()
stage_seconds=()
# stage <name> <command...>: one row of the table.
stage() {
  local name=$1 begin rc=0
  shift
  stamp "$name"
  begin=$(date +%s)
  "$@" || rc=$?
  stage_names+=("$name")
  stage_seconds+=($(( $(date +%s) - begin )))
  return $rc
}
stage_table() {
  local i
  echo
  printf '%-58s %7s\n' "stage" "seconds"
  for i in "${!stage_names[@]}"; do printf '%-58s %7s\n' "${stage_names[$i]}" "${stage_seconds[$i]}"; done
  [ -n "$wine_seconds" ] && printf '%-58s %7s\n' "Windows 64-bit tests under Wine (beside the builds)" "$wine_seconds"
  printf '%-58s %7s\n' "whole run (stages beside each other count once)" "$(( $(date +%s) - start ))"
}

wine_pid=
wine_seconds=
# A process and everything it started, children first (the Wine tests' CTest and its test programs must not
# outlive a run that stopped early).
kill_tree() {
  local child
  for child in $(pgrep -P "$1"); do kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
finish() {
  local rc=$?
  if [ -n "$wine_pid" ]; then kill_tree "$wine_pid"; wait "$wine_pid" 2>/dev/null || true; fi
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
  local rc
  wait "$wine_pid" || true
  wine_pid=
  cat "$wine_log"
  read -r rc wine_seconds <"$wine_log.result"
  return "$rc"
}

stage "installing what is missing" "$root/scripts/install-deps.sh"
stage "Windows 64-bit build (with the native generator programs)" "$root/scripts/build.sh" win64
stage "Wine environment ($displays displays)" start_wine
rm -f "$wine_log" "$wine_log.result"
wine_tests &
wine_pid=$!
stamp "Windows 64-bit tests under Wine started beside the builds below"
stage "native build" beside "$root/scripts/build.sh" native
stage "native tests" native_tests
stage "sanitizer build" beside "$root/scripts/build.sh" asan
stage "sanitizer tests" asan_tests
stage "Windows 32-bit build (compile and link only)" beside "$root/scripts/build.sh" win32
stage "waiting for the Windows 64-bit tests under Wine" wait_for_wine_tests

stamp "all tests passed"
