#!/bin/sh
# Configures and builds in the build folder ($1) and says so in one line; the
# output of CMake and the compiler goes to $1/build.log, whose last lines are
# shown when the build fails.
#   $2 = gui      with the desktop program (needs Qt 6)
#   $2 = engine   without it (-DVARNELUX_GUI=OFF): no Qt needed
#   $3 …          the targets to build; none builds everything
set -e
BUILD=$1
MODE=$2
shift 2
case "$MODE" in
  gui) GUI=ON ;;
  engine) GUI=OFF ;;
  *) echo "build.sh: gui or engine, not '$MODE'" >&2; exit 2 ;;
esac
mkdir -p "$BUILD"
LOG="$BUILD/build.log"
if [ $# -gt 0 ]; then WHAT="$*"; else WHAT="everything"; fi
echo "Building $WHAT (log: $LOG)"
start=$(date +%s)
targets=""
for t in "$@"; do targets="$targets --target $t"; done
# Optimised as a developer's build, but without debug information, which
# costs a third of the compile time.
if ! { cmake -S . -B "$BUILD" -G Ninja -DVARNELUX_GUI=$GUI \
         -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
       && cmake --build "$BUILD" $targets; } >"$LOG" 2>&1; then
  echo "The build failed; the last lines of $LOG:" >&2
  tail -n 25 "$LOG" >&2
  exit 1
fi
echo "Built in $(( $(date +%s) - start )) s"
