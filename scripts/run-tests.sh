#!/usr/bin/env bash
# Installs everything (what playing needs and what the tests need), builds everything (the
# content pack, the tests and the benchmarks) and runs every test.
# Under CI it also runs the whole suite in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default
if [ "${CI:-}" = "true" ] || [ "${VORTALIS_SANITIZERS:-}" = "1" ]; then
  cmake --preset asan
  cmake --build --preset asan -j "$(nproc)"
  ctest --preset asan
fi
# Under CI: the route tests alone, built with clang against libc++, since the routes must not
# depend on the standard library that builds the game.
if [ "${CI:-}" = "true" ]; then
  cmake --preset libcxx
  cmake --build --preset libcxx -j "$(nproc)"
  ctest --preset libcxx
fi
