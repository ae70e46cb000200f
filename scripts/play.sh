#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it: a window when a display is present,
# otherwise the headless demo walkthrough.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
exec ./build/apps/vortalis/vortalis "$@"
