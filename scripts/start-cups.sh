#!/usr/bin/env bash
# Starts the local CUPS server when none answers: the print tests make their
# own queues on it (on a machine without a service manager nothing else
# starts it). Without one, those tests are skipped and say so.
set -uo pipefail
PATH="$PATH:/usr/sbin:/sbin"

if lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
  exit 0
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo -n"
# cupsd returns once its child is ready to answer.
if ! $SUDO cupsd; then
  echo "start-cups: the CUPS server could not be started; the tests on real print queues will be skipped" >&2
  exit 0
fi
for _ in $(seq 1 50); do
  lpstat -r 2>/dev/null | grep -q "scheduler is running" && exit 0
  sleep 0.1
done
echo "start-cups: the CUPS server started but does not answer; the tests on real print queues will be skipped" >&2
exit 0
