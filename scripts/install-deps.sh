#!/bin/sh
# Installs the Debian packages that building and testing Varnelux needs,
# only those that are missing. Runs as root on a fresh Debian machine.
set -e
# clang and its runtime libraries build the fuzz harnesses (libFuzzer).
PACKAGES="g++ cmake ninja-build make libgtest-dev nlohmann-json3-dev qt6-base-dev qt6-svg-dev clang libclang-rt-14-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
