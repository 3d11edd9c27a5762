#!/usr/bin/env bash
# Runs one Windows program under wine64 in a prefix that scripts/wine-env.sh prepared (CTest's emulator for
# the Windows test programs).
# A test that drives the display (TISCH_TEST_DISPLAY=1) runs on the display and in the prefix CTest gave it
# (its resource "display", when CTest runs with the resource file $TISCH_WINE_RESOURCES); without CTest's
# resources it takes the first display's lock, so that its clicks and keys never meet another test's windows.
# Every other test runs in the first prefix. Wine's programs get the prefix's own home ($HOME), and the tests
# the Unix folder behind the prefix's CD-ROM drive X: ($TISCH_WINE_CD).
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
export DISPLAY WINEPREFIX="$folder/prefix" HOME="$folder/home" TISCH_WINE_CD="$folder/cd"
DISPLAY=$(cat "$folder/display.name")
# A test that drives the program (TISCH_TEST_LOCALE set by tisch_add_program_test) runs under the locale of
# the program's language, which the program it starts inherits: Wine gives the system's boxes the buttons of
# that locale ("Ja", "Nein", "Abbrechen" for the German program).
if [ -n "${TISCH_TEST_LOCALE:-}" ]; then
  [ "${TISCH_TEST_PROGRAM:-}" = english ] && TISCH_TEST_LOCALE=en_US.UTF-8
  export LANG=$TISCH_TEST_LOCALE LC_ALL=$TISCH_TEST_LOCALE
fi
# No test opens a web page in a browser of this machine: the shell's "open" of an address fails.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winebrowser.exe=d"
exec /usr/lib/wine/wine64 "$@"
