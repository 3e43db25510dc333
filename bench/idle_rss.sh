#!/usr/bin/env bash
# Idle resident memory of Tellvane's window on an empty catalogue next to VLC's idle window,
# same machine and X server, in one run; also whether the OpenGL stack (libLLVM, Mesa's swrast
# driver) is mapped. Target: ours <= VLC's.
#   bash bench/idle_rss.sh [tellvane binary ...]   (default build/src/app/tellvane)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
settle=${SETTLE_SECONDS:-5}
binaries=("$@")
[[ ${#binaries[@]} -eq 0 ]] && binaries=(build/src/app/tellvane)

# Prints "rss_kib gl_mappings" of a program started with the given command, after it settled.
measure() {
  local home
  home=$(mktemp -d)
  mkdir -p "$home/data" "$home/config" "$home/runtime"
  chmod -R 777 "$home"
  HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime \
    QT_QPA_PLATFORM=xcb "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$settle"
  local rss gl
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  gl=$(grep -cE 'libLLVM|swrast_dri' "/proc/$pid/maps" 2>/dev/null || true)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  echo "${rss:-0} ${gl:-0}"
}

vlc_rss=0
if command -v vlc >/dev/null; then
  vlc=(vlc --intf qt --no-qt-privacy-ask)
  if [[ $(id -u) -eq 0 ]]; then
    # VLC refuses to run as root: run it as nobody, with a copy of the X cookie it can read.
    cookie=$(mktemp)
    cp "${XAUTHORITY:-$HOME/.Xauthority}" "$cookie" 2>/dev/null || true
    chmod 644 "$cookie"
    vlc=(setpriv --reuid=65534 --regid=65534 --clear-groups env XAUTHORITY="$cookie" "${vlc[@]}")
  fi
  read -r vlc_rss vlc_gl < <(measure "${vlc[@]}")
  printf '%-40s %7.1f MiB  OpenGL-stack mappings: %s\n' "vlc (idle, Qt interface)" "$(echo "$vlc_rss/1024" | bc -l)" "$vlc_gl"
fi
for binary in "${binaries[@]}"; do
  read -r rss gl < <(measure "$binary")
  line=$(printf '%-40s %7.1f MiB  OpenGL-stack mappings: %s' "$binary" "$(echo "$rss/1024" | bc -l)" "$gl")
  if [[ $vlc_rss -gt 0 ]]; then line+=$(printf '  ratio to vlc %.2fx' "$(echo "$rss/$vlc_rss" | bc -l)"); fi
  echo "$line"
done
[[ -n "${cookie:-}" ]] && rm -f "$cookie"
exit 0
