#!/usr/bin/env bash
# Runs one Windows program under wine64 in a prefix that scripts/wine-env.sh prepared (CTest's emulator for
# the Windows test programs).
# A test that drives the display (TISCH_TEST_DISPLAY=1) runs on the display and in the prefix CTest gave it
# (its resource "display", when CTest runs with the resource file $TISCH_WINE_RESOURCES); without CTest's
# resources it takes the first display's lock, so that its clicks and keys never meet another test's windows.
# Every other test runs in the first prefix.
if [ -z "${TISCH_WINE_READY:-}" ]; then
  echo "wine-exec.sh: no Wine prefix prepared (source scripts/wine-env.sh and call wine_env_start)" >&2
  exit 2
fi
slot=0
if [ "${TISCH_TEST_DISPLAY:-}" = 1 ]; then
  if [ -n "${CTEST_RESOURCE_GROUP_0_DISPLAY:-}" ]; then
    # "id:<slot>,slots:1"
    slot=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:}
    slot=${slot%%,*}
  else
    exec 9>"$TISCH_WINE_ROOT/slot0/display.lock"
    flock 9
  fi
fi
folder="$TISCH_WINE_ROOT/slot$slot"
if [ ! -s "$folder/display.name" ]; then
  echo "wine-exec.sh: no display $slot in $TISCH_WINE_ROOT" >&2
  exit 2
fi
export DISPLAY WINEPREFIX="$folder/prefix"
DISPLAY=$(cat "$folder/display.name")
exec /usr/lib/wine/wine64 "$@"
