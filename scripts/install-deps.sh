#!/bin/sh
# Installs the Debian packages that building Varnelux needs, only those that
# are missing, and says so in one line; apt's own output goes to the log
# file ($2, default build/install.log), which is named when something fails.
#   $1 = engine   the compiler, CMake and Ninja: enough for varnelux-calc
#   $1 = gui      and Qt 6, for the desktop program varnelux
#   $1 = all      and GoogleTest: everything make test builds (default)
# Runs as root on a fresh Debian machine (or with sudo).
set -e
WHAT=${1:-all}
LOG=${2:-build/install.log}
PACKAGES="g++ cmake ninja-build make nlohmann-json3-dev"
QT="qt6-base-dev qt6-svg-dev"
# clang and its runtime libraries build the fuzz harnesses (libFuzzer);
# parallel (GNU parallel): the test of many variant runs on one workstation.
FUZZ="clang libclang-rt-14-dev parallel"
case "$WHAT" in
  engine) ;;
  gui) PACKAGES="$PACKAGES $QT" ;;
  all) PACKAGES="$PACKAGES $QT libgtest-dev $FUZZ" ;;
  *) echo "install-deps.sh: engine, gui or all, not '$WHAT'" >&2; exit 2 ;;
esac

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -z "$missing" ]; then
  echo "Packages: all present"
  exit 0
fi

mkdir -p "$(dirname "$LOG")"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
echo "Installing:$missing (log: $LOG)"
start=$(date +%s)
if ! { $SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive \
       $SUDO apt-get install -y -q --no-install-recommends $missing; } >"$LOG" 2>&1; then
  echo "Installing the packages failed; the last lines of $LOG:" >&2
  tail -n 15 "$LOG" >&2
  exit 1
fi
echo "Installed in $(( $(date +%s) - start )) s"
