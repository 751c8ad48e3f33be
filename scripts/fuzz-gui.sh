#!/usr/bin/env bash
# Runs the GUI action fuzzer (random but seeded sequences of user actions on
# the real main window, invariants checked after every step) for as long as
# asked, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/fuzz-gui.sh [SECONDS] [FIRST_SEED] [STEPS]   (default 1800 1 60)
# A failure prints the seed and the steps that led to it; rerun that seed
# alone with SECONDS 0 to reproduce it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-1800}"; seed="${2:-1}"; steps="${3:-60}"
build="$root/build-asan"
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if [ ! -f "$build/build.ninja" ]; then
    "$root/scripts/configure.sh" "$build" RelWithDebInfo \
        -DPLYSCOPE_BUILD_TESTS=ON -DPLYSCOPE_BUILD_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_C_FLAGS="$sanitize" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$build" --target test_action_fuzz
# Leaks are not looked for: the toolkit keeps some allocations until exit.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
export PLYSCOPE_FUZZ_SECONDS="$seconds" PLYSCOPE_FUZZ_SEED="$seed" PLYSCOPE_FUZZ_STEPS="$steps"
export PLYSCOPE_FUZZ_VERBOSE=1
exec "$build/bin/test_action_fuzz" --gtest_brief=1
