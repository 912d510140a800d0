# fuzz the message codec, the table reader, templates, settings and save files, for 30 seconds each or as many as given, all or those named

# Inputs to start from, so that a fuzzer reaches deep at once: the game's own files where it reads
# one such, and for the saves each file as the client writes it, after the byte that picks it.
copy_found() {
  local folder=$1 file
  find "${@:2}" | while read -r file; do cp "$file" "$folder/$(sha1sum <"$file" | cut -c1-40)"; done
}

write_seeds() {
  case $1 in
    templates) copy_found "$2" content -name '*.xml' ;;
    settings) copy_found "$2" content/settings -name '*.ini' ;;
    saves)
      printf '\0{"language": "en", "music": 1, "volume": 0.5}' >"$2/preferences"
      printf '\1{"LoginToken": "token"}' >"$2/secrets"
      printf '\2%s' 0123456789abcdef0123456789abcdef >"$2/device_id"
      printf '\3{"event":"login"}\n{"event":"level' >"$2/records"
      printf '\4{"lastId": 3, "scheduled": [{"id": 3, "channel": "daily", "notification": %s}]}' \
        '{"title": "Ripe", "fireTime": "2026-01-01 08:00:00", "repeatIntervalSeconds": 86400}' \
        >"$2/notifications"
      ;;
  esac
}

# Those named after the seconds, or all: two runs of ./check fuzz with halves of the list share a
# machine's cores.
is_wanted() {
  (($# == 1)) || printf '%s\n' "${@:2}" | grep -qx "$1"
}

build fuzz fuzzers
for source in tools/fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  is_wanted "$name" "${@:2}" || continue
  work=build/fuzz/findings/$name
  mkdir -p "$work/corpus" "$work/seeds"
  write_seeds "$name" "$work/seeds"
  "build/fuzz/fuzz_$name" "$work/corpus" "$work/seeds" -max_total_time="${1:-30}" -timeout=5 \
    -malloc_limit_mb=32 -artifact_prefix="$work/" >"$work/log" 2>&1 || {
    tail -n 60 "$work/log" >&2
    fail "fuzz_$name found a fault; the input is in $work"
  }
  echo "fuzz_$name: $(tail -n 1 "$work/log")"
done
