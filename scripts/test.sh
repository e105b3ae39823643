#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh              builds into build/ (what CI runs)
#   scripts/test.sh --sanitize   builds into build-asan/ with AddressSanitizer
#                                and UBSan; any finding fails its test
# JOBS sets how many compile and test jobs run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "")
    export BUILD_DIR=build CXX_FLAGS=""
    ;;
  --sanitize)
    export BUILD_DIR=build-asan
    export CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    # Set for the build too: it runs the database tool to lay out the program folder.
    # intercept_tls_get_addr=0: the runtime of GCC 12 sometimes takes a block of
    # a loaded library's thread-local storage for an older glibc's layout, and
    # the leak check at exit then crashes ("Tracer caught signal 11") without
    # reporting anything.
    export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
    export UBSAN_OPTIONS="print_stacktrace=1"
    ;;
  *)
    echo "usage: scripts/test.sh [--sanitize]" >&2
    exit 2
    ;;
esac
scripts/install-deps.sh
scripts/build.sh
scripts/start-cups.sh
cd "$BUILD_DIR"
ctest --no-tests=error --output-on-failure -j"${JOBS:-$(nproc)}"
