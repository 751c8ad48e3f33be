#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them, seeded from
# tests/fixtures. Usage: fuzz/run.sh TARGET [SECONDS]   (default 600)
# One job at a time: the machine's other core is for others.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="$1"; seconds="${2:-600}"
build="$root/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ "$root/scripts/configure.sh" "$build" RelWithDebInfo \
        -DPLYSCOPE_FUZZ=ON -DPLYSCOPE_BUILD_TESTS=OFF -DPLYSCOPE_BUILD_BENCH=OFF
fi
cmake --build "$build" --target "$target" -j2
fixtures="$root/tests/fixtures"
case "$target" in
    fuzz_literal|fuzz_side_files) seeds=("$fixtures/literal") ;;
    fuzz_unseal) seeds=("$fixtures/side/current" "$fixtures/side/old_forms") ;;
    fuzz_pkg) seeds=("$fixtures"/pkg/*/) ;;
    fuzz_legacy_pack) seeds=("$fixtures"/legacy/*/) ;;
    fuzz_images|fuzz_jpeg_rows) seeds=("$fixtures/images" "$root/samples/tiles") ;;
    fuzz_ai_answer) seeds=("$fixtures/ai/answers") ;;
    *) echo "unknown target $target" >&2; exit 2 ;;
esac
corpus="$build/corpus/$target"
mkdir -p "$corpus" "$build/findings/$target"
cd "$build/findings/$target"
exec "$build/bin/$target" -max_total_time="$seconds" -jobs=1 -workers=1 -rss_limit_mb=4096 \
    -print_final_stats=1 "$corpus" "${seeds[@]}"
