#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs every test.
# POOL_PRESET=asan runs the same under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
preset="${POOL_PRESET:-ci}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
if [ "$preset" = "asan" ]; then
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  # The leak checker stops every thread at exit; the GL driver's rasteriser threads have been seen to
  # crash its tracer under load. Render on the calling thread.
  export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
fi
ctest --preset "$preset" -j"$(nproc)"

# The fuzz harnesses (clang, libFuzzer): each runs over its seed corpus and a fixed number of new inputs.
if [ "$preset" = "ci" ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j"$(nproc)"
  ctest --preset fuzz -j"$(nproc)"
fi
