# play a fresh save of the optimized game through ./play to the island, in a window under Xvfb
build release thornvale thornvale_sandbox
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
xvfb-run -a -s '-screen 0 1280x720x24' tests/app/see_the_island.sh "$PWD/build/release" "$save" ||
  fail "the optimized game did not reach the island"
