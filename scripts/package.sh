#!/usr/bin/env bash
# Builds the Debian package: build/package/plyscope_<version>_<arch>.deb
# Install it with: sudo apt-get install ./build/package/plyscope_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/package"
"$root/scripts/configure.sh" "$build" Release -DPLYSCOPE_BUILD_TESTS=OFF -DPLYSCOPE_BUILD_BENCH=OFF
cmake --build "$build" --target package
ls "$build"/plyscope_*.deb
