#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a desktop and a software centre read:
# the menu entry, the icons, the AppStream metainfo and the man pages; then makes the Debian
# package, checks its contents and, when run as root, installs it with apt and removes it again.
set -euo pipefail
build=$(realpath "$1")
app_id=net.tellvane.Tellvane
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
root=$work/stage/usr
for f in bin/tellvane bin/tellvane-service bin/tellvane-catalog \
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$app_id.svg \
  share/man/man1/tellvane.1 share/man/man1/tellvane-service.1 share/man/man1/tellvane-catalog.1; do
  [[ -e $root/$f ]] || fail "not installed: $f"
done
for size in 16 24 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ -e $png ]] || fail "no ${size}px icon"
  [[ $(file -b "$png") == *"$size x $size"* ]] || fail "icon $png is not ${size}x${size}: $(file -b "$png")"
done

desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -qx 'Categories=AudioVideo;Video;Player;TV;' "$root/share/applications/$app_id.desktop" || fail "categories"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
for page in tellvane tellvane-service tellvane-catalog; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man page $page: $warnings"
done
for program in tellvane tellvane-service tellvane-catalog; do
  "$root/bin/$program" --version | grep -q '8\.1' || fail "$program --version"
  "$root/bin/$program" --help | grep -q -- '--version' || fail "$program --help"
done

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/tellvane_*.deb)
listing=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tellvane ./usr/bin/tellvane-service ./usr/bin/tellvane-catalog \
  ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/$app_id.svg ./usr/share/man/man1/tellvane.1; do
  grep -q " $f\$" <<<"$listing" || fail "package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libmpv2 libqt6widgets6 qt6-wayland; do
  grep -q "$d" <<<"$depends" || fail "package does not depend on $d: $depends"
done

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: installing the package with apt needs root"
  exit 0
fi
if dpkg-query -W -f='${Status}' tellvane 2>/dev/null | grep -q "install ok installed"; then
  echo "SKIP: a tellvane package is already installed here; not replacing it"
  exit 0
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive apt-get remove -y tellvane >/dev/null; rm -rf "$work"' EXIT
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$app_id.desktop)
[[ $(command -v "${exec_line%% *}") == /usr/bin/tellvane ]] || fail "menu entry does not start /usr/bin/tellvane"
# Started from its menu entry's command: the window comes up and the program stays running.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
QT_QPA_PLATFORM=offscreen timeout 3 $exec_line && fail "the program ended by itself" || [[ $? -eq 124 ]] ||
  fail "the program failed to start from its menu entry"
echo "OK: package installed, started from its menu entry and removed"
