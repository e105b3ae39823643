#!/usr/bin/env bash
# Configures and builds the program folder under build/ (or BUILD_DIR).
# CXX_FLAGS adds compiler flags (the sanitizer build of scripts/test.sh);
# JOBS sets how many compile jobs run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE="${BUILD_TYPE:-Release}"
BUILD_DIR="${BUILD_DIR:-build}"
configure=(-S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$BUILD_TYPE")
if [ -n "${CXX_FLAGS:-}" ]; then
  configure+=("-DCMAKE_CXX_FLAGS=$CXX_FLAGS")
fi
cmake "${configure[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}"
