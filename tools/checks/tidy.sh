# run clang-tidy's bugprone and coroutine checks over src/, sandbox/ and tests/ (or the files that match)

# The whole tree takes clang-tidy some four hours of one core, the tests a third of it; a pattern
# narrows it.

install_packages clang-tidy-19
build quick
output=build/quick/tidy.txt
run-clang-tidy-19 -quiet -use-color=0 -j "$JOBS" -p build/quick -clang-tidy-binary clang-tidy-19 \
  "^$PWD/(src|sandbox|tests)/.*${1:-}" >"$output" 2>&1 || fail "clang-tidy failed; see $output"
# A header's finding comes once from every file that includes it.
findings=$(grep -E '^/.*: (warning|error):' "$output" | sort -u) || true
[[ -z $findings ]] || {
  echo "$findings"
  fail "$(wc -l <<<"$findings") findings; $output has the whole report"
}
echo "clang-tidy found nothing"
