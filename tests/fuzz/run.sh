#!/bin/sh
# Builds the fuzz targets with clang (ASan + UBSan), writes the seed corpora and runs each
# target in turn for SECONDS (default 60: a smoke run; use 600 or more for a real run).
#
#   tests/fuzz/run.sh [SECONDS] [TARGET...]       TARGET: catalogue_fuzz user_files_fuzz metafile_fuzz
#                                                 playlist_fuzz
#
# Corpora grow in build-fuzz/fuzz-corpus/<target>; findings land in build-fuzz/fuzz-findings/.
# Exits non-zero when a target reports a finding.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${TELLVANE_FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-catalogue_fuzz user_files_fuzz metafile_fuzz playlist_fuzz}

if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTELLVANE_CORE_ONLY=ON \
    -DTELLVANE_BUILD_FUZZ=ON -DTELLVANE_BUILD_TESTS=OFF -DTELLVANE_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j2 --target catalogue_fuzz user_files_fuzz metafile_fuzz playlist_fuzz tellvane_fuzz_seeds

seeds="$build/fuzz-seeds"
rm -rf "$seeds"
"$build/tests/fuzz/tellvane_fuzz_seeds" "$seeds"

status=0
for target in $targets; do
  name=${target%_fuzz}
  corpus="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== $target for ${seconds}s"
  # One process, one job: the machine is shared. Crashes, leaks, timeouts and out-of-memory
  # all count as findings.
  if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -dict="$here/$name.dict" -artifact_prefix="$findings/" -timeout=10 -rss_limit_mb=2048 \
      "$corpus" "$seeds/$name"; then
    echo "== $target: FINDING (see $findings)"
    status=1
  fi
done
exit $status
