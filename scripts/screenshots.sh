#!/usr/bin/env bash
# Remakes the window pictures under docs/ on a virtual display: runs every
# disabled test named *Screenshot* or Save*Picture under Xvfb. Not part of
# the test run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if ! command -v xvfb-run >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends xvfb xauth
fi
scripts/build.sh
for t in build/tests/test_*; do
  xvfb-run -a -s "-screen 0 1600x1000x24" "$t" --gtest_also_run_disabled_tests \
    --gtest_filter='*Screenshot*.DISABLED_*:*.DISABLED_Save*Picture*:*.DISABLED_Write*' >/dev/null
done
echo "pictures written under docs/ and assets/images/"
