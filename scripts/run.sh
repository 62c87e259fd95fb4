#!/usr/bin/env bash
# Builds QZCore and runs the application on a console script (by default the
# start-up demonstration); extra arguments go to the launcher.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The launcher, the library it loads and the library's resources, not the tests.
QZ_TARGETS="qzcore QZCore qzcore_resources" "$ROOT/scripts/setup.sh"
BUILD="${QZ_BUILD_DIR:-$ROOT/build}"
export QZCORE_HOME="${QZCORE_HOME:-$BUILD/home}"
mkdir -p "$QZCORE_HOME"
if [ $# -eq 0 ]; then
  set -- --script "$ROOT/examples/startup.qzs"
fi
exec "$BUILD/qzcore" "$@"
