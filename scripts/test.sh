#!/usr/bin/env bash
# Installs what is missing, builds every build and runs every test:
#   native tests, the same tests with AddressSanitizer and UndefinedBehaviorSanitizer, the Windows 64-bit
#   tests and program tests under Wine on a virtual display, and the Windows 32-bit build (compiled and
#   linked only: these machines cannot run 32-bit code).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
out=${TISCH_BUILD_ROOT:-$root/build}
start=$(date +%s)
stamp() { echo "== $* ($(( $(date +%s) - start )) s)"; }

stamp "installing what is missing"
"$root/scripts/install-deps.sh"

stamp "native build and tests"
"$root/scripts/build.sh" native
ctest --test-dir "$out/native" -j "$jobs" --output-on-failure --timeout 300

stamp "sanitizer build and tests"
"$root/scripts/build.sh" asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$out/asan" -j "$jobs" --output-on-failure --timeout 300

stamp "Windows 32-bit build (compile and link only)"
"$root/scripts/build.sh" win32

stamp "Windows 64-bit build and tests under Wine"
"$root/scripts/build.sh" win64
. "$root/scripts/wine-env.sh"
# The clean-up comes first, so that a start that fails half-way leaves no display or server behind.
trap wine_env_stop EXIT
wine_env_start || { echo "test.sh: the Wine environment did not come up" >&2; exit 1; }
ctest --test-dir "$out/win64" -j "$jobs" --output-on-failure --timeout 300

stamp "all tests passed"
