# measure an optimized build against its time budgets; a pattern picks some

# The cases in a window draw on a virtual display of the reference size, started here for them.
start_display() {
  local number
  for number in $(seq 90 120); do
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] || break
  done
  Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  display_server=$!
  trap 'kill "$display_server" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    [[ -e /tmp/.X11-unix/X$number ]] && break
    kill -0 "$display_server" 2>/dev/null || fail "the virtual display did not start"
    sleep 0.05
  done
  export DISPLAY=":$number"
}

build release thornvale_bench
start_display
build/release/thornvale_bench ${1:+"--benchmark_filter=$1"} || fail "a budget is not met"
