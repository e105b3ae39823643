#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=build CXX_FLAGS= scripts/build.sh
exec build/billprint "$@"
