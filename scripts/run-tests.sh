#!/usr/bin/env bash
# Installs everything (what playing needs and what the tests need), builds everything (the
# content pack, the tests and the benchmarks) and runs every test.
# Under CI it also runs the whole suite in the sanitizer build, the threaded tests under
# ThreadSanitizer and a clang build with warnings as errors.
# VORTALIS_JOBS sets how many compilers and tests run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VORTALIS_JOBS:-$(nproc)}"
test_jobs=(${VORTALIS_JOBS:+-j "$VORTALIS_JOBS"})   # else each test preset's own
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default "${test_jobs[@]}"
if [ "${CI:-}" = "true" ] || [ "${VORTALIS_SANITIZERS:-}" = "1" ]; then
  cmake --preset asan
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan "${test_jobs[@]}"
fi
if [ "${CI:-}" = "true" ]; then
  # The tests of code that runs on more than one thread (HTTP, logs, the main-loop queue,
  # JNI), under ThreadSanitizer; only their two test binaries are built.
  cmake --preset tsan
  cmake --build --preset tsan -j "$jobs" --target engine_tests platform_tests
  ctest --preset tsan "${test_jobs[@]}"
  # A second compiler over all of our code, warnings as errors; built, not run.
  cmake --preset clang
  cmake --build --preset clang -j "$jobs"
fi
# Under CI: the route tests alone, built with clang against libc++, since the routes must not
# depend on the standard library that builds the game.
if [ "${CI:-}" = "true" ]; then
  cmake --preset libcxx
  cmake --build --preset libcxx -j "$(nproc)"
  ctest --preset libcxx
fi
