#!/usr/bin/env bash
# scripts/run.sh as a newcomer without a display meets it: the built program starts on a private virtual
# display, a screenshot of it is left in build/win64/screenshot.png, and the run ends by itself with nothing
# of its Wine environment left behind.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${TISCH_BUILD_ROOT:-$root/build}
shot="$out/win64/screenshot.png"
rm -f "$shot"
# run.sh keeps its Wine environment in a temporary folder here, which must be gone at the end.
temporary=$(mktemp -d)
trap 'rm -rf "$temporary"' EXIT
env -u DISPLAY -u WINEPREFIX -u TISCH_WINE_ROOT -u TISCH_WINE_READY -u TISCH_WINE_RESOURCES TMPDIR="$temporary" \
  timeout 280 "$root/scripts/run.sh" --no-build
[ -s "$shot" ] || { echo "FAIL: no screenshot in $shot"; exit 1; }
size=$(identify -format '%w %h' "$shot")
[ "$size" = "1024 768" ] || { echo "FAIL: the screenshot is $size, not the virtual screen"; exit 1; }
# The screenshot shows the program, not an empty screen: it has more than a handful of colours.
colours=$(identify -format '%k' "$shot")
[ "$colours" -gt 16 ] || { echo "FAIL: the screenshot has $colours colours only"; exit 1; }
left=$(cd "$temporary" && ls -d tisch-wine.* 2>/dev/null || true)
[ -z "$left" ] || { echo "FAIL: run.sh left its Wine folder behind: $left"; exit 1; }
echo "1 passed, 0 failed"
