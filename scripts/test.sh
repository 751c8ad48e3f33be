#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/test"
"$root/scripts/configure.sh" "$build" RelWithDebInfo -DPLYSCOPE_BUILD_TESTS=ON
cmake --build "$build"
cd "$build"
# A test that hangs (a dialog nobody answers) fails instead of stalling the run.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 900 "$@"
