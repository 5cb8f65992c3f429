#!/bin/sh
# make run: installs and builds only what it runs. With a display (DISPLAY
# or WAYLAND_DISPLAY set) and the desktop program's sources present it
# starts the desktop program varnelux on a copy of the shipped example;
# otherwise it runs the example headless through varnelux-calc. Either way
# the copy lives in $1/run (the build folder, default build), so the example
# itself is never changed.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
BUILD=${1:-build}
mkdir -p "$BUILD"
BUILD=$(cd "$BUILD" && pwd)
RUN="$BUILD/run"

if { [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; } && [ -f app/main.cpp ]; then
  sh scripts/install-deps.sh gui "$BUILD/install.log"
  sh scripts/build.sh "$BUILD" gui varnelux
  mkdir -p "$RUN"
  cp examples/example.inp "$RUN/example.inp"
  echo "Starting varnelux on $RUN/example.inp"
  exec "$BUILD/varnelux" "$RUN/example.inp"
fi

if [ -f app/main.cpp ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are not set): running the example headless."
else
  echo "Running the example headless."
fi
sh scripts/install-deps.sh engine "$BUILD/install.log"
sh scripts/build.sh "$BUILD" engine varnelux-calc
mkdir -p "$RUN"
cp examples/example.inp "$RUN/example.inp"
cd "$RUN"
echo "varnelux-calc example.inp   (in $RUN)"
echo
exec "$BUILD/varnelux-calc" example.inp
