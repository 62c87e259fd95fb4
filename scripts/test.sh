#!/usr/bin/env bash
# Builds QZCore with its tests and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD="${QZ_BUILD_DIR:-$ROOT/build}"
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" --timeout 300
