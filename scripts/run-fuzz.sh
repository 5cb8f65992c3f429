#!/bin/sh
# Runs every fuzz harness of a fuzz build for a given time each:
#   scripts/run-fuzz.sh BUILD SECONDS
# The corpus of each harness grows in BUILD/fuzz/corpus/NAME, starting from
# its seeds; a crash leaves its input in BUILD/fuzz/crashes and fails the
# script. The last line of each harness tells how many inputs it survived.
set -e
BUILD=${1:-build-fuzz}
SECONDS_EACH=${2:-60}
cd "$BUILD/fuzz"
mkdir -p corpus crashes
status=0
for seeds in *.seeds; do
  name=${seeds%.seeds}
  mkdir -p "corpus/$name"
  while read -r seed; do
    [ -z "$seed" ] && continue
    if [ -d "$seed" ]; then cp -f "$seed"/* "corpus/$name/"; else cp -f "$seed" "corpus/$name/"; fi
  done < "$seeds"
  echo "== $name, $SECONDS_EACH s"
  if ./"$name" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="crashes/$name-" "corpus/$name" > "$name.log" 2>&1; then
    grep -E "^stat::number_of_executed_units" "$name.log" | sed "s/^/   $name /"
  else
    status=1
    echo "   $name FAILED; the input is in $BUILD/fuzz/crashes:"
    tail -40 "$name.log"
  fi
done
exit $status
