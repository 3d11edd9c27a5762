#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages, only when something is missing.
set -euo pipefail
need=()
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }
for p in cmake ninja-build g++ libgtest-dev googletest \
         g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix \
         wine wine64 wine64-preloader fonts-wine fonts-liberation xvfb xauth xdotool imagemagick \
         espeak-ng sox locales; do
  have "$p" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
# The German program runs under a German locale, the English one under an English locale: Wine gives the
# system's boxes ("Ja", "Nein", "Abbrechen") the buttons of the program's language only then.
for locale in de_DE en_US; do
  if ! locale -a 2>/dev/null | grep -qix "$locale.utf-\?8"; then
    echo "generating the locale $locale.UTF-8"
    $SUDO localedef -i "$locale" -c -f UTF-8 "$locale.UTF-8"
  fi
done
