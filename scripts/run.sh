#!/usr/bin/env bash
# Builds the 64-bit program and starts it under Wine, in its own folder:
#   scripts/run.sh            the German program (Tischrund.exe), under a German locale
#   scripts/run.sh english    the English program (TischrundEnglish.exe), under an English locale
#   --no-build                starts what is built, without installing or building first
# On the caller's X display when $DISPLAY is set, until the program ends. Without a display of the caller the
# program starts on a private virtual display that nobody sees: a screenshot of it is kept in
# build/win64/screenshot.png, and the program is ended. Wine's files live in a temporary folder that is
# removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${TISCH_BUILD_ROOT:-$root/build}
program=Tischrund.exe
locale=de_DE.UTF-8
build=1
for argument in "$@"; do
  case "$argument" in
    german) ;;
    english) program=TischrundEnglish.exe; locale=en_US.UTF-8 ;;
    --no-build) build=0 ;;
    *) echo "usage: scripts/run.sh [german|english] [--no-build]" >&2; exit 2 ;;
  esac
done

if [ "$build" = 1 ]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh" win64
fi
folder="$out/win64/app"
[ -f "$folder/$program" ] || { echo "run.sh: $folder/$program was not built" >&2; exit 1; }

. "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start --use-display || { echo "run.sh: the Wine environment did not come up" >&2; exit 1; }
slot="$TISCH_WINE_ROOT/slot0"
cd "$folder"

if [ ! -s "$slot/xvfb.pid" ]; then
  echo "Starting $folder/$program (Ctrl+Q quits it)."
  status=0
  HOME="$slot/home" LANG=$locale LC_ALL=$locale "$WINE64" "$program" </dev/null >"$out/win64/run.log" 2>&1 || status=$?
  # The program ends with 1 whenever it ends in order (also when another instance of it runs already), and
  # with 0 when it could not set itself up (it said why in a box).
  case "$status" in
    1) echo "The program ended normally." ;;
    0) echo "The program could not start (see its box, and $out/win64/run.log)." ;;
    *) echo "The program ended abnormally with code $status (see $out/win64/run.log)." ;;
  esac
  exit 0
fi

# No display of the caller's: a screenshot of the started program, then its end.
shot="$out/win64/screenshot.png"
rm -f "$shot"
echo "No display of yours: the program starts on the virtual display $DISPLAY; a screenshot goes to $shot."
HOME="$slot/home" LANG=$locale LC_ALL=$locale "$WINE64" "$program" </dev/null >"$out/win64/run.log" 2>&1 &
program_pid=$!
for _ in $(seq 1 600); do
  if xdotool search --name "Halvik" >/dev/null 2>&1; then
    sleep 2  # let it draw
    import -window root "$shot" 2>/dev/null || true
    break
  fi
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.2
done
kill "$program_pid" 2>/dev/null || true
if [ ! -s "$shot" ]; then
  echo "run.sh: the program showed no window; no screenshot (see $out/win64/run.log)" >&2
  exit 1
fi
echo "screenshot: $shot (the program was ended: nobody could see it)"
