#!/bin/sh
# Runs every variant input file of a folder on a Slurm cluster: one job array
# with one varnelux-calc run per task, then one job that collects a result of
# every run into FOLDER/collected.csv. No service of our own is involved.
#
#   scripts/slurm-variants.sh FOLDER [SYMBOL [YEAR [SEASON]]]
#
# submits both jobs (defaults: Cqf, the last written year, season 1) and
# prints their job ids. sbatch options (partition, time, account) can be
# given in SBATCH_* environment variables as usual, for example
# SBATCH_PARTITION=short. VARNELUX_CALC names the program when it is not on
# the PATH (default: varnelux-calc, else build/varnelux-calc beside this
# script). Each run keeps its errors beside its input as NAME.error.lst;
# the output of the jobs goes to FOLDER/slurm-*.log.
set -eu

folder=${1:?usage: slurm-variants.sh FOLDER [SYMBOL [YEAR [SEASON]]]}
symbol=${2:-Cqf}
year=${3:-LAST}
season=${4:-1}
folder=$(cd "$folder" && pwd)
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

calc=${VARNELUX_CALC:-}
if [ -z "$calc" ]; then
  if command -v varnelux-calc >/dev/null 2>&1; then
    calc=$(command -v varnelux-calc)
  else
    calc=$(cd "$(dirname "$script")/.." && pwd)/build/varnelux-calc
  fi
fi
export VARNELUX_CALC="$calc"

# The input files in one fixed order, the same for every task.
inputs() { LC_ALL=C ls "$folder"/*.inp 2>/dev/null | LC_ALL=C sort; }

if [ -n "${SLURM_ARRAY_TASK_ID:-}" ]; then
  # One task of the array: the run of the task's own file. -j 1 keeps its
  # error list beside the input, so that no two tasks share a file.
  file=$(inputs | sed -n "${SLURM_ARRAY_TASK_ID}p")
  [ -n "$file" ] || { echo "task ${SLURM_ARRAY_TASK_ID}: no input file" >&2; exit 2; }
  exec "$calc" --quiet -j 1 "$file"
fi

count=$(inputs | wc -l)
[ "$count" -gt 0 ] || { echo "slurm-variants.sh: no .inp files in $folder" >&2; exit 2; }
[ -x "$calc" ] || { echo "slurm-variants.sh: $calc is not a program (set VARNELUX_CALC)" >&2; exit 2; }

array=$(sbatch --parsable --job-name=varnelux-runs --array=1-"$count" \
  --output="$folder/slurm-run-%a.log" "$script" "$folder")
collect=$(sbatch --parsable --job-name=varnelux-collect --dependency=afterany:"${array%%;*}" \
  --output="$folder/slurm-collect.log" \
  --wrap="'$calc' collect '$folder' --symbol '$symbol' --year '$year' --season '$season' > '$folder/collected.csv'")
echo "runs: job $array ($count tasks); collect: job $collect -> $folder/collected.csv"
