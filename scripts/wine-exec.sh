#!/usr/bin/env bash
# Runs one Windows program under wine64 in the prefix that scripts/wine-env.sh prepared
# (CTest's emulator for the Windows test programs).
if [ -z "${TISCH_WINE_READY:-}" ]; then
  echo "wine-exec.sh: no Wine prefix prepared (source scripts/wine-env.sh and call wine_env_start)" >&2
  exit 2
fi
exec /usr/lib/wine/wine64 "$@"
