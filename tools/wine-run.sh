#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix, creating the prefix on
# first use.  Usage: wine-run.sh PREFIX PROGRAM [ARGS...]
set -euo pipefail
prefix=$1; shift
wine=/usr/lib/wine/wine64
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export HOME=${TILLORY_WINE_HOME:-$prefix.home}
mkdir -p "$HOME"
if [ ! -f "$prefix/.tillory-ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$prefix/.tillory-ready" ]; then
    rm -rf "$prefix"
    # A prefix that cannot be made must stop the test with the reason.
    die() { echo "wine-run.sh: $* (prefix $prefix)" >&2; exit 1; }
    "$wine" wineboot -i >"$prefix.log" 2>&1 || die "wineboot failed, see $prefix.log"
    /usr/lib/wine/wineserver -w
    # Without a window manager Wine stalls on every hide/close unless windows are unmanaged;
    # a crash must end the process instead of opening winedbg.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
      die "could not set Managed=N"
    "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 ||
      die "could not switch off the crash dialog"
    /usr/lib/wine/wineserver -w
    mkdir -p "$prefix/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
    /usr/lib/wine/wineserver -k || true
    touch "$prefix/.tillory-ready"
  fi
  flock -u 9
fi
exec timeout --kill-after=10 "${TILLORY_WINE_TIMEOUT:-600}" "$wine" "$@"
