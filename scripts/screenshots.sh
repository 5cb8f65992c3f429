#!/bin/sh
# Writes PNG pictures of every window, with the shipped example loaded, into
# a folder (default: BUILD/screenshots). Usage: screenshots.sh [BUILD] [FOLDER]
set -e
build=${1:-build}
folder=${2:-$build/screenshots}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
cmake --build "$build" --target varnelux_gui_tests
VARNELUX_SCREENSHOTS_DIR="$folder" QT_QPA_PLATFORM=offscreen \
    "$build/varnelux_gui_tests" --gtest_filter='Screenshots.*' --gtest_brief=1
echo "Screenshots written to $folder:"
ls "$folder"
