#!/bin/sh
# Makes the desktop program known to the desktop of the current user: the
# menu entry, the icon and the input file type (.inp opens in Varnelux).
# Usage: install-desktop-entry.sh [BUILD]   (the folder with the built program)
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}
mkdir -p "$data/applications" "$data/icons/hicolor/scalable/apps" "$data/mime/packages"
sed "s|^Exec=varnelux|Exec=$build/varnelux|" "$here/app/varnelux.desktop" > "$data/applications/varnelux.desktop"
cp "$here/app/varnelux.svg" "$data/icons/hicolor/scalable/apps/varnelux.svg"
cp "$here/app/varnelux-mime.xml" "$data/mime/packages/varnelux.xml"
command -v update-mime-database >/dev/null && update-mime-database "$data/mime" || true
command -v update-desktop-database >/dev/null && update-desktop-database "$data/applications" || true
echo "Varnelux is in the applications menu; .inp files open with it."
