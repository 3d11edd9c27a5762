#!/usr/bin/env bash
# Configures and builds one of the project's builds:
#   scripts/build.sh native|asan|win64|win32
#   scripts/build.sh host-tools: only the native build's generator programs, which the cross builds run.
# Cross builds first build those generator programs in the native build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-native}
jobs=${JOBS:-$(nproc)}
# Options every build of this tree is configured with. TISCH_CCACHE=1 compiles through ccache when it is installed (for developers' worktrees; CI leaves it unset).
shared_options=()
if [ "${TISCH_CCACHE:-0}" = 1 ] && command -v ccache >/dev/null; then
  shared_options=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
target=()
cfg() { # dir, extra args...
  local dir=$1; shift
  set -- "$@" ${shared_options[@]+"${shared_options[@]}"}
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root" -B "$dir" -G Ninja "$@" >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
    # What the configure step found out about the compiler (cmake/short_sum_check.cmake), for the log.
    grep -h "16-bit sum check" "$dir.configure.log" || true
  fi
  cmake --build "$dir" -j "$jobs" ${target[@]+"${target[@]}"}
}
out=${TISCH_BUILD_ROOT:-$root/build}
mkdir -p "$out"
# The builds of one tree share the wave files the sound generator made and the picture sets the picture
# generator drew: each phrase is spoken and each set drawn once.
shared_options+=(-DTISCH_SOUND_CACHE="$out/sound-cache" -DTISCH_PICTURE_CACHE="$out/picture-cache")
case "$kind" in
  native) cfg "$out/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo ;;
  host-tools) target=(--target tisch_host_tools); cfg "$out/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo ;;
  asan)   cfg "$out/asan" -DCMAKE_BUILD_TYPE=Debug -DTISCH_SANITIZE=ON ;;
  win64|win32)
    "$0" host-tools
    arch=x86_64; tests=ON
    # The 32-bit build cannot run here: it compiles and links the program and every library, no tests.
    [ "$kind" = win32 ] && { arch=i686; tests=OFF; }
    cfg "$out/$kind" -DCMAKE_BUILD_TYPE=Release -DTISCH_TESTS=$tests \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-$arch.cmake" \
      -DTISCH_HOST_TOOLS="$out/native/tools" ;;
  *) echo "unknown build: $kind" >&2; exit 2 ;;
esac
