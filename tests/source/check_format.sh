#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of ours is not as clang-format and the tree's
# .clang-format would write it, so the formatting does not drift.
set -euo pipefail
cd "$1"
mapfile -t files < <(git ls-files 'engine/*.cpp' 'engine/*.h' 'src/*.cpp' 'src/*.h' 'apps/*.cpp' 'apps/*.h' \
                                  'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' 'bench/*.cpp' 'bench/*.h' \
                                  'fuzz/*.cpp' 'fuzz/*.h')
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as clang-format writes them"
