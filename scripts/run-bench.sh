#!/bin/sh
# Runs every benchmark program of the build folder ($1) once, each with its
# own default rounds.
set -e
BUILD=$(cd "${1:-build}" && pwd)
for program in "$BUILD"/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program"
done
