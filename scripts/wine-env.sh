# Source this file to get a private Wine prefix on a private virtual X display:
#   . scripts/wine-env.sh; trap wine_env_stop EXIT; wine_env_start || exit 1; ...
# Set the trap first: wine_env_stop cleans up whatever part of the start happened, and wine_env_start
# fails (non-zero, with a message) when the display or the prefix did not come up.
# `wine_env_start --use-display` keeps the caller's $DISPLAY when one is set (to watch the program).
# `wine_env_start --displays N` makes N such pairs of display and prefix (the first one is the caller's
# $DISPLAY and $WINEPREFIX), so that N tests that drive a display can run at once: CTest hands each such
# test one of them through its resource "display" (CTest's resource file is $TISCH_WINE_RESOURCES; see
# scripts/wine-exec.sh).
# It never lets Wine download anything (Mono and Gecko are switched off) and keeps Wine's files out of $HOME:
# each prefix has a home of its own in <folder>/home (its desktop folder is <folder>/home/Desktop), which
# Wine's programs are given as $HOME (scripts/wine-exec.sh, scripts/run.sh).
# Each prefix has a CD-ROM drive X: on the folder <folder>/cd (empty: no CD of the program), which a test
# may fill before it starts the program ($TISCH_WINE_CD in scripts/wine-exec.sh).
WINE64=/usr/lib/wine/wine64
WINESERVER64=/usr/lib/wine/wineserver64

# wine_env_display <folder>: a private virtual display (Xvfb) in <folder>: its number in <folder>/display, its
# process in <folder>/xvfb.pid, what it says in <folder>/xvfb.log. Sets DISPLAY of the shell it runs in.
wine_env_display() {
  local root=$1 fdfile="$1/display" xvfb
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" >"$root/xvfb.log" 2>&1 &
  xvfb=$!
  echo "$xvfb" >"$root/xvfb.pid"
  for _ in $(seq 1 200); do
    [ -s "$fdfile" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$fdfile" ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "wine-env.sh: the virtual X display (Xvfb) did not come up; no Windows program can run" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$fdfile")"
}

# wine_env_display_answers <folder>: $DISPLAY answers, asked again for up to 30 s, as one refused or failed
# first question on a loaded machine says nothing yet. When it stays silent: xdotool's words, and whether the
# display started in <folder> (if any) still runs, or its log.
wine_env_display_answers() {
  local root=$1 said= deadline=$((SECONDS + 30))
  until said=$(timeout 10 xdotool getdisplaygeometry 2>&1 >/dev/null); do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "wine-env.sh: the X display $DISPLAY does not answer within 30 s (xdotool: ${said:-no word})" >&2
      if [ -s "$root/xvfb.pid" ]; then
        kill -0 "$(cat "$root/xvfb.pid")" 2>/dev/null && echo "wine-env.sh: its Xvfb still runs" >&2 ||
          { echo "wine-env.sh: its Xvfb has ended:" >&2; tail -n 20 "$root/xvfb.log" >&2 || true; }
      fi
      return 1
    fi
    sleep 0.2
  done
}

# wine_env_boot <folder> <use caller's display: 0|1>: a display and a booted prefix in <folder>; their names in
# <folder>/display and <folder>/prefix, the display server's process in <folder>/xvfb.pid. Sets DISPLAY and
# WINEPREFIX of the shell it runs in.
wine_env_boot() {
  local root=$1 use_display=$2
  export WINEPREFIX="$root/prefix"
  # Wine's user folders (the desktop among them) link into this home, never into the caller's.
  local home="$root/home"
  mkdir -p "$home/Desktop" "$root/cd"
  if [ "$use_display" != 1 ] || [ -z "${DISPLAY:-}" ]; then
    wine_env_display "$root" || return 1
  fi
  # Whatever display is used, it must answer before anything is started on it.
  wine_env_display_answers "$root" || return 1

  # Start the server apart from our standard output, then boot the prefix (see the pipe trap in the guide).
  # Every Wine step has a time limit: a step that hangs fails the start instead of the whole run.
  HOME="$home" setsid "$WINESERVER64" -p </dev/null >/dev/null 2>&1 &
  HOME="$home" timeout 120 "$WINE64" wineboot --init </dev/null >/dev/null 2>&1 || true
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf /usr/share/fonts/truetype/liberation/LiberationMono-*.ttf \
     "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  cat >"$root/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Courier New"="Liberation Mono"

[HKEY_LOCAL_MACHINE\Software\Wine\Drives]
"x:"="cdrom"
REG
  HOME="$home" timeout 60 "$WINE64" regedit "$root/settings.reg" </dev/null >/dev/null 2>&1 || true
  [ -d "$WINEPREFIX/dosdevices" ] && ln -sfn "$root/cd" "$WINEPREFIX/dosdevices/x:"
  # Restart the server so that every later process starts with these settings (the virtual desktop is
  # read when the first window opens, the drives when the mount manager starts). -k, not -w: a persistent
  # server never ends by itself.
  timeout 30 "$WINESERVER64" -k </dev/null >/dev/null 2>&1 || true
  HOME="$home" setsid "$WINESERVER64" -p </dev/null >/dev/null 2>&1 &
  HOME="$home" timeout 120 "$WINE64" wineboot </dev/null >/dev/null 2>&1 || true

  # The prefix must be there and a Windows program must run in it before any test starts.
  if [ ! -f "$WINEPREFIX/system.reg" ] || [ ! -d "$WINEPREFIX/drive_c/windows/system32" ]; then
    echo "wine-env.sh: the Wine prefix $WINEPREFIX was not made (wineboot failed)" >&2
    return 1
  fi
  local answer
  answer=$(HOME="$home" timeout 60 "$WINE64" cmd /c echo tisch-wine-ready </dev/null 2>/dev/null | tr -d '\r') || true
  if [ "$answer" != "tisch-wine-ready" ]; then
    echo "wine-env.sh: Wine does not run programs in $WINEPREFIX" >&2
    return 1
  fi
  echo "$DISPLAY" >"$root/display.name"
}

wine_env_start() {
  local use_display=0 displays=1
  # Without its preloader Wine's loader maps the shared user data after the system placed the program's
  # libraries at random: about one start in a thousand finds the place taken and ends at once, silently
  # (WINEDEBUG=-all), which fails whichever test started it. The preloader keeps those places free.
  if [ ! -x "${WINE64}-preloader" ]; then
    echo "wine-env.sh: ${WINE64}-preloader is missing (Debian's wine64-preloader; scripts/install-deps.sh)" >&2
    return 1
  fi
  while [ $# -gt 0 ]; do
    case "$1" in
      --use-display) use_display=1 ;;
      --displays) displays=$2; shift ;;
    esac
    shift
  done
  TISCH_WINE_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/tisch-wine.XXXXXX")
  export TISCH_WINE_ROOT
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
  export XDG_DATA_HOME="$TISCH_WINE_ROOT/xdg-data" XDG_CONFIG_HOME="$TISCH_WINE_ROOT/xdg-config"
  # Sound goes to a null device: every call succeeds and nothing waits for a sound card.
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$TISCH_WINE_ROOT/asound.conf"
  export ALSA_CONFIG_PATH="/usr/share/alsa/alsa.conf:$TISCH_WINE_ROOT/asound.conf"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

  # The further displays boot beside the first one, each in a shell of its own.
  local slot pids=() failed=0
  for slot in $(seq 1 $((displays - 1))); do
    mkdir -p "$TISCH_WINE_ROOT/slot$slot"
    ( unset DISPLAY; wine_env_boot "$TISCH_WINE_ROOT/slot$slot" 0 ) &
    pids+=($!)
  done
  mkdir -p "$TISCH_WINE_ROOT/slot0"
  wine_env_boot "$TISCH_WINE_ROOT/slot0" "$use_display" || failed=1
  for slot in "${pids[@]}"; do wait "$slot" || failed=1; done
  [ "$failed" = 0 ] || return 1

  # CTest's resources: one display per slot, each for one test at a time.
  TISCH_WINE_RESOURCES="$TISCH_WINE_ROOT/resources.json"
  {
    printf '{"version":{"major":1,"minor":0},"local":[{"display":['
    for slot in $(seq 0 $((displays - 1))); do
      [ "$slot" = 0 ] || printf ','
      printf '{"id":"%s","slots":1}' "$slot"
    done
    printf ']}]}\n'
  } >"$TISCH_WINE_RESOURCES"
  export TISCH_WINE_RESOURCES TISCH_WINE_DISPLAYS=$displays
  export TISCH_WINE_READY=1
}

wine_env_stop() {
  # Only what wine_env_start made: our own servers, displays and folder, each when it was started.
  local slot
  if [ -n "${TISCH_WINE_ROOT:-}" ]; then
    for slot in "$TISCH_WINE_ROOT"/slot*; do
      [ -d "$slot/prefix" ] && WINEPREFIX="$slot/prefix" timeout 30 "$WINESERVER64" -k >/dev/null 2>&1 || true
      [ -s "$slot/xvfb.pid" ] && kill "$(cat "$slot/xvfb.pid")" >/dev/null 2>&1 || true
    done
    rm -rf "$TISCH_WINE_ROOT"
  fi
  unset TISCH_WINE_ROOT TISCH_WINE_READY TISCH_WINE_RESOURCES TISCH_WINE_DISPLAYS
}
