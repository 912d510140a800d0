# fuzz the message codec, the table reader, templates, settings and save files, for 30 seconds each or as many as given

build fuzz fuzzers
for source in tools/fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  work=build/fuzz/findings/$name
  mkdir -p "$work/corpus"
  "build/fuzz/fuzz_$name" "$work/corpus" -max_total_time="${1:-30}" -timeout=5 \
    -malloc_limit_mb=32 -artifact_prefix="$work/" >"$work/log" 2>&1 || {
    tail -n 60 "$work/log" >&2
    fail "fuzz_$name found a fault; the input is in $work"
  }
  echo "fuzz_$name: $(tail -n 1 "$work/log")"
done
