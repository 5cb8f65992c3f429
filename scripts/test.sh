#!/bin/sh
# make test: installs everything, builds everything (engine, command line,
# desktop program, benches and both test programs) and runs every test. The
# test output goes to $1/test.log; the summary is shown, and the output of
# any test that failed.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
BUILD=${1:-build}
mkdir -p "$BUILD"
sh scripts/install-deps.sh all "$BUILD/install.log"
sh scripts/build.sh "$BUILD" gui
LOG="$BUILD/test.log"
echo "Running the tests (log: $LOG)"
start=$(date +%s)
if (cd "$BUILD" && ctest -j2 --output-on-failure) >"$LOG" 2>&1; then
  grep -E "tests passed|Total Test time" "$LOG" || true
  echo "Tested in $(( $(date +%s) - start )) s"
  exit 0
fi
sed -n '/tests passed/,$p' "$LOG" >&2
echo "The output of the failed tests:" >&2
(cd "$BUILD" && ctest --rerun-failed --output-on-failure) >&2 || true
echo "Full test output: $LOG" >&2
exit 1
