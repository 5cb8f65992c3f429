#!/bin/sh
# Runs the shipped example through varnelux-calc in a scratch folder of the
# build tree ($1, the build folder) and says where the results are.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-build}" && pwd)
RUN="$BUILD/run"
mkdir -p "$RUN"
cp "$ROOT/examples/example.inp" "$RUN/example.inp"
cd "$RUN"
status=0
"$BUILD/varnelux-calc" example.inp || status=$?
echo
if [ "$status" -eq 0 ]; then
  echo "Results in $RUN: example.out, example.frq, example.gwt"
else
  echo "varnelux-calc ended with status $status (see $RUN/error.lst)"
fi
exit "$status"
