# fuzz the message codec, the table reader, templates, settings and save files, for 30 seconds each or as many as given

# The game's own files, where a fuzzer reads one such: a start that reaches deep at once.
seed_files() {
  case $1 in
    templates) find content -name '*.xml' ;;
    settings) find content/settings -name '*.ini' ;;
  esac
}

build fuzz fuzzers
for source in tools/fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  work=build/fuzz/findings/$name
  mkdir -p "$work/corpus" "$work/seeds"
  seed_files "$name" | while read -r file; do
    cp "$file" "$work/seeds/$(sha1sum <"$file" | cut -c1-40)"
  done
  "build/fuzz/fuzz_$name" "$work/corpus" "$work/seeds" -max_total_time="${1:-30}" -timeout=5 \
    -malloc_limit_mb=32 -artifact_prefix="$work/" >"$work/log" 2>&1 || {
    tail -n 60 "$work/log" >&2
    fail "fuzz_$name found a fault; the input is in $work"
  }
  echo "fuzz_$name: $(tail -n 1 "$work/log")"
done
