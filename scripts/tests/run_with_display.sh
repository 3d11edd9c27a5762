#!/usr/bin/env bash
# scripts/run.sh as a person at a display meets it: the built program starts on the person's display, the
# person quits it with Ctrl+Q, and run.sh says that the program ended normally (it ends with 1 whenever it
# ends in order), with nothing of its Wine environment left behind.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
temporary=$(mktemp -d)
run=
finish() {
  [ -n "$run" ] && kill "$run" 2>/dev/null || true
  [ -s "$temporary/xvfb.pid" ] && kill "$(cat "$temporary/xvfb.pid")" 2>/dev/null || true
  rm -rf "$temporary"
}
trap finish EXIT

# The person's display, which answers before the program is started on it.
. "$root/scripts/wine-env.sh"
wine_env_display "$temporary" && wine_env_display_answers "$temporary" || { echo "FAIL: no X display for the test"; exit 1; }
display=$DISPLAY

# The usage hints and the intro stay away: the program waits at its table for the key.
env -u WINEPREFIX -u TISCH_WINE_ROOT -u TISCH_WINE_READY -u TISCH_WINE_RESOURCES DISPLAY="$display" \
  TMPDIR="$temporary" TISCHRUND_START_DIALOGS=0 \
  timeout 250 "$root/scripts/run.sh" --no-build >"$temporary/said" 2>&1 &
run=$!

# The program's window, then Ctrl+Q on its caption as a person gives it the keyboard.
shown=0
for _ in $(seq 1 900); do
  if DISPLAY="$display" xdotool search --name "Halvik" >/dev/null 2>&1; then
    shown=1
    break
  fi
  kill -0 "$run" 2>/dev/null || break
  sleep 0.2
done
if [ "$shown" != 1 ]; then
  echo "FAIL: the program showed no window"
  cat "$temporary/said"
  kill -0 "$(cat "$temporary/xvfb.pid")" 2>/dev/null || { echo "the test's Xvfb has ended:"; cat "$temporary/xvfb.log"; }
  exit 1
fi
ended=0
for _ in $(seq 1 30); do
  DISPLAY="$display" xdotool mousemove 200 12 click 1 key ctrl+q >/dev/null 2>&1 || true
  for _ in $(seq 1 20); do
    kill -0 "$run" 2>/dev/null || { ended=1; break; }
    sleep 0.1
  done
  [ "$ended" = 1 ] && break
done
[ "$ended" = 1 ] || { echo "FAIL: the program did not end by Ctrl+Q"; cat "$temporary/said"; exit 1; }
wait "$run" || { echo "FAIL: run.sh failed"; cat "$temporary/said"; exit 1; }
run=

grep -qx "The program ended normally." "$temporary/said" ||
  { echo "FAIL: run.sh did not say that the program ended normally:"; cat "$temporary/said"; exit 1; }
left=$(cd "$temporary" && ls -d tisch-wine.* 2>/dev/null || true)
[ -z "$left" ] || { echo "FAIL: run.sh left its Wine folder behind: $left"; exit 1; }
echo "1 passed, 0 failed"
