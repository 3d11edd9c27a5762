#!/usr/bin/env bash
# Builds the 64-bit program and starts it under Wine, in its own folder:
#   scripts/run.sh            the German program (Tischrund.exe)
#   scripts/run.sh english    the English program (TischrundEnglish.exe)
# On the caller's X display when $DISPLAY is set, else on a private virtual display; there a screenshot of
# the started program is kept in the build folder. Wine's files live in a temporary folder that is removed
# when the program ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${TISCH_BUILD_ROOT:-$root/build}
case "${1:-}" in
  "" | german) program=Tischrund.exe ;;
  english) program=TischrundEnglish.exe ;;
  *) echo "usage: scripts/run.sh [german|english]" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" win64
folder="$out/win64/app"
[ -f "$folder/$program" ] || { echo "run.sh: $folder/$program was not built" >&2; exit 1; }

. "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start --use-display || { echo "run.sh: the Wine environment did not come up" >&2; exit 1; }

if [ -n "${TISCH_XVFB_PID:-}" ]; then
  shot="$out/win64/screenshot.png"
  echo "No display of yours: the program runs on the virtual display $DISPLAY; a screenshot goes to $shot."
  (
    for _ in $(seq 1 100); do
      if xdotool search --name "Halvik" >/dev/null 2>&1; then
        sleep 1  # let it draw
        import -window root "$shot" 2>/dev/null && echo "screenshot: $shot"
        exit 0
      fi
      sleep 0.2
    done
  ) &
fi

echo "Starting $folder/$program (Ctrl+Q quits it)."
cd "$folder"
status=0
"$WINE64" "$program" </dev/null >"$out/win64/run.log" 2>&1 || status=$?
echo "The program ended with code $status."
