#!/bin/sh
# make test-slurm: the Slurm script of the variant runs on a single-node Slurm
# cluster on this machine. Installs Debian's slurm-wlm and munge when missing,
# starts munged, slurmctld and slurmd with a configuration of our own in a
# scratch folder, makes three variants of the shipped example, submits them
# with scripts/slurm-variants.sh, waits for the collected table, checks it
# and stops the daemons it started. Needs root; not part of make test.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
CALC="$BUILD/varnelux-calc"
[ -x "$CALC" ] || { echo "test-slurm: build varnelux-calc first ($CALC)" >&2; exit 2; }

missing=""
for p in slurm-wlm munge; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi

WORK=$(mktemp -d /tmp/varnelux-slurm-XXXXXX)
HOST=$(hostname -s)
PIDS=""
cleanup() {
  for pid in $PIDS; do kill "$pid" 2>/dev/null || true; done
  sleep 1
  rm -rf "$WORK"
}
trap cleanup EXIT
# Each daemon is remembered as soon as its pid file is there, so that the
# cleanup stops it whatever fails later.
started() {
  for i in $(seq 1 20); do
    [ -s "$1" ] && { PIDS="$PIDS $(cat "$1")"; return 0; }
    sleep 0.5
  done
  echo "test-slurm: $2 did not start; its log:" >&2
  tail -n 20 "$3" >&2 || true
  exit 1
}
[ -n "${KEEP:-}" ] && trap - EXIT

# munge: a key of this test's own.
mkdir -p "$WORK/munge" /run/munge
dd if=/dev/urandom of="$WORK/munge/munge.key" bs=1024 count=1 2>/dev/null
chmod 400 "$WORK/munge/munge.key"
chmod 711 "$WORK/munge"
munged --force --key-file="$WORK/munge/munge.key" --socket="$WORK/munge/socket" \
  --pid-file="$WORK/munge/munged.pid" --log-file="$WORK/munge/munged.log" --seed-file="$WORK/munge/seed"
started "$WORK/munge/munged.pid" munged "$WORK/munge/munged.log"

CPUS=$(nproc)
mkdir -p "$WORK/spool/ctld" "$WORK/spool/d"
cat > "$WORK/slurm.conf" <<CONF
ClusterName=varnelux
SlurmctldHost=$HOST
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$WORK/munge/socket
SlurmctldPort=16817
SlurmdPort=16818
StateSaveLocation=$WORK/spool/ctld
SlurmdSpoolDir=$WORK/spool/d
SlurmctldPidFile=$WORK/slurmctld.pid
SlurmdPidFile=$WORK/slurmd.pid
SlurmctldLogFile=$WORK/slurmctld.log
SlurmdLogFile=$WORK/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
MpiDefault=none
NodeName=$HOST CPUs=$CPUS State=UNKNOWN
PartitionName=test Nodes=$HOST Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF="$WORK/slurm.conf"

slurmctld -c -f "$SLURM_CONF"
started "$WORK/slurmctld.pid" slurmctld "$WORK/slurmctld.log"
slurmd -f "$SLURM_CONF"
started "$WORK/slurmd.pid" slurmd "$WORK/slurmd.log"
for i in $(seq 1 30); do
  sinfo -h -o %t 2>/dev/null | grep -q idle && break
  sleep 1
done
sinfo

# Three variants of the example and their runs as a job array.
cp "$ROOT/examples/example.inp" "$WORK/example.inp"
"$CALC" vary "$WORK/example.inp" "$WORK/variants" 'Flr=0.6' 'IaA*1.2' 'Lc*0.5'
VARNELUX_CALC="$CALC" sh "$ROOT/scripts/slurm-variants.sh" "$WORK/variants" Cqf LAST 1

for i in $(seq 1 300); do
  [ -z "$(squeue -h 2>/dev/null)" ] && break
  sleep 1
done
squeue
echo "== collected.csv"
cat "$WORK/variants/collected.csv"
rows=$(tail -n +2 "$WORK/variants/collected.csv" | wc -l)
"$CALC" collect "$WORK/variants" --symbol Cqf --year LAST --season 1 > "$WORK/direct.csv"
variants=$(tail -n +2 "$WORK/variants/collected.csv" | cut -d, -f1 | sort -u | wc -l)
if [ "$rows" -gt 0 ] && [ "$variants" -eq 3 ] && cmp -s "$WORK/direct.csv" "$WORK/variants/collected.csv"; then
  echo "test-slurm: passed: 3 runs on Slurm, $rows rows collected"
else
  echo "test-slurm: FAILED" >&2
  tail -20 "$WORK"/slurmctld.log "$WORK"/variants/slurm-*.log >&2 || true
  exit 1
fi
