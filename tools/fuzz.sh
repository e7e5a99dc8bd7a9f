# Runs the fuzzers side by side. Sourced by ./run.

# fuzz_one NAME SECONDS: what it learns stays in build/fuzz/NAME, for the next run to start from.
fuzz_one() {
  local work=build/fuzz/$1
  mkdir -p "$work/corpus"
  # Inputs are small, so a large allocation means that a size from the data was believed.
  if "build/fuzz/bin/fuzz_$1" -max_total_time="$2" -max_len=8192 -malloc_limit_mb=16 -timeout=30 \
    -artifact_prefix="$work/" "$work/corpus" "tests/data/corpus/$1" &>"$work/log"; then
    say "$1: $(tail -n 1 "$work/log")"
  else
    tail -n 60 "$work/log" >&2
    fail "$1: failed; the input and the log are in $PWD/$work"
  fi
}

run_fuzz() {
  local seconds=${1:-60} corpus runs=() run status=0
  [[ $seconds =~ ^[1-9][0-9]*$ ]] || fail "SECONDS must be a number above 0"
  need "${packages_fuzz[@]}"
  build fuzz fuzzers
  say "Fuzzing for $seconds s"
  for corpus in tests/data/corpus/*; do
    fuzz_one "${corpus##*/}" "$seconds" &
    runs+=($!)
  done
  for run in "${runs[@]}"; do wait "$run" || status=1; done
  ((status == 0)) || exit 1
  say "No findings"
}
