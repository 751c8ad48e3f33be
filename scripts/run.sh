#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts Plyscope.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/release"
"$root/scripts/configure.sh" "$build" Release -DPLYSCOPE_BUILD_TESTS=OFF
cmake --build "$build" --target plyscope plyscope-cli
# The window icon and the help page are looked up beside the executable.
cd "$build/bin"
exec ./plyscope "$@"
