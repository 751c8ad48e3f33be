#!/usr/bin/env bash
# Makes the README's pictures (docs/*.png) again from the running
# application on the sample data, without a display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/test"
if [ ! -f "$build/build.ninja" ]; then
    "$root/scripts/configure.sh" "$build" RelWithDebInfo -DPLYSCOPE_BUILD_TESTS=ON
fi
cmake --build "$build" --target plyscope-screenshots
# A home of its own, so no settings of the user's are read or written.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    QT_QPA_PLATFORM=offscreen "$build/bin/plyscope-screenshots" "$root/samples" "$root/docs"
