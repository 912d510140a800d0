# work the engine's sample scene with a real mouse under Xvfb
# To play with it yourself, run build/quick/engine_sample afterwards.
build quick engine_sample

drive_sample() {
  local log=build/quick/sample.log window pid
  timeout 60 build/quick/engine_sample >"$log" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Engine sample') || return 1
  timeout 30 sh -c "until grep -q '^closeBtn' $log; do sleep 0.1; done" || return 1
  click() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(sed -n "s/^$1 is at //p" "$log") sleep 0.3 click 1 sleep 0.5
  }
  xdotool windowfocus "$window" sleep 0.5
  click Sell
  click Name
  xdotool type Bramblex
  xdotool key BackSpace Return
  click closeBtn
  wait "$pid" && grep -qx sold "$log" && grep -qx 'named Bramble' "$log"
}

xvfb-run -a -s '-screen 0 1280x720x24' bash -c "$(declare -f drive_sample); drive_sample" ||
  fail "the sample scene did not answer; see build/quick/sample.log"
echo "The sample scene answered the mouse and the keyboard."
