#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each one over its seed corpus.
#   tools/fuzz.sh short            every target for 20 s, some two and a half minutes in all (the CI run)
#   tools/fuzz.sh long [seconds]   every target for `seconds` each, 600 unless given
# The build lives in build-fuzz/. Inputs found to widen coverage are kept in
# build-fuzz/corpus/<target>/ (so a later run starts from them), and an input that crashes a
# target is written to build-fuzz/crashes/<target>/; replay one with
#   build-fuzz/fuzz/<target> <file>
# A crash makes the script exit non-zero. Inputs worth keeping for every run (a fault that was
# found, say) go into fuzz/corpus/<target>/.
set -euo pipefail

cd "$(dirname "$0")/.."
mode="${1:-}"
case "$mode" in
  short) seconds=20 ;;
  long) seconds="${2:-600}" ;;
  *)
    echo "usage: $0 short | long [seconds per target]" >&2
    exit 2
    ;;
esac

dir=build-fuzz
targets=(text_to_number_fuzzer number_text_fuzzer results_calculation_fuzzer design_file_fuzzer
  scala_file_fuzzer length_text_fuzzer fitting_sheet_fuzzer recording_file_fuzzer
  command_line_fuzzer)

# The window is left out here; the Clang build of tools/sorvel.sh test compiles it.
# The libraries get libFuzzer's coverage hooks and the sanitizers too, so that the fuzzers are
# guided by, and check, the code under test and not only their own.
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  -DSORVEL_BUILD_FUZZ=ON -DSORVEL_BUILD_UI=OFF -DSORVEL_BUILD_TESTS=OFF \
  -DSORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" -- "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
  mkdir -p "$dir/corpus/$target" "$dir/crashes/$target"
  log="$dir/$target.log"
  echo "-- $target, ${seconds} s"
  if ! "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/crashes/$target/" \
    "$dir/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    failed+=("$target")
  else
    grep -E '^(Done|#[0-9]+ *DONE)' "$log" | tail -n 1 || true
  fi
done

if ((${#failed[@]} > 0)); then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in $dir/crashes/)" >&2
  exit 1
fi
echo "Fuzzing found nothing."
