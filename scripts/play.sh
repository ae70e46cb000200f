#!/usr/bin/env bash
# Installs what building and playing need, builds the game and its content pack, and starts it:
# a window when a display is present, otherwise the headless demo. The tests and benchmarks are
# left out of this build; ./scripts/run-tests.sh installs and builds them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
cmake --preset default -DVORTALIS_BUILD_TESTS=OFF -DVORTALIS_BUILD_BENCH=OFF
cmake --build --preset default -j "$(nproc)"
exec ./build/apps/vortalis/vortalis "$@"
