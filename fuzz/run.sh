#!/usr/bin/env bash
# Runs the libFuzzer targets of the fuzz preset side by side for SECONDS each (600 unless told),
# on inputs up to 2 MB so that hostile nesting is within reach. Each target's corpus starts from
# the fixture and content-pack property lists and archives and one document nested 100,000 levels deep.
#   cmake --preset fuzz && cmake --build --preset fuzz && fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
seconds=${1:-600}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(cd "$build/fuzz" && ls fuzz_*))

seeds=$build/seeds
mkdir -p "$seeds"
find "$root/tests/engine/data" "$root/build/assets" -maxdepth 1 \( -name '*.plist' -o -name '*.zip' \) -exec cp {} "$seeds" \; 2>/dev/null || true
{
  printf '<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">'
  for _ in $(seq 100000); do printf '<array>'; done
  for _ in $(seq 100000); do printf '</array>'; done
  printf '</plist>'
} > "$seeds/deep.plist"

for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  "$build/fuzz/$target" "$corpus" "$seeds" -max_len=2097152 -max_total_time="$seconds" -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/$target-" > "$build/$target.log" 2>&1 &
done
status=0
for job in $(jobs -p); do wait "$job" || status=1; done
for target in "${targets[@]}"; do
  echo "== $target"; grep -E "stat::number_of_executed_units|stat::peak_rss_mb|cov:|ERROR|SUMMARY" "$build/$target.log" | tail -4
done
exit $status
