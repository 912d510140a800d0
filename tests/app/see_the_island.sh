#!/usr/bin/env bash
# Plays a fresh save through ./play in a real window, with a real mouse, over the sandbox's HTTPS:
# agrees to the terms and waits for the island. Run it inside an X server, such as xvfb-run's.
#   see_the_island.sh PROGRAMS SAVE
# PROGRAMS holds thornvale and thornvale_sandbox; the game's log goes to SAVE/game.log.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
programs=$1 save=$2
log=$save/game.log

fail() {
  echo "see_the_island: $*; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
}
logged() { grep -q -- "$1" "$log"; }

# The agreement button's place in a window of this size.
width=1280 height=720 agree_x=835 agree_y=494

# Debug lines include the one that hands the island to the player.
THORNVALE_BUILD=$programs "$root/play" --data-dir "$save" --size "${width}x$height" --verbose \
  --set main.LogLevel=2 >"$log" 2>&1 &
play=$!
trap 'kill $play 2>/dev/null; wait $play 2>/dev/null' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Thornvale$' | head -1)
[[ -n $window ]] || fail "no window came up"

# Until the login, which waits for the agreement, tap where its button is. The limit only ends a
# hang: under the sanitizers on a busy machine the island alone can take a minute and more.
deadline=$((SECONDS + 220))
until logged 'Account is'; do
  ((SECONDS < deadline)) || fail "the agreement was not taken"
  kill -0 $play 2>/dev/null || fail "the game ended before the login"
  xdotool mousemove --window "$window" $agree_x $agree_y click 1
  sleep 1
done

until logged 'load Island time'; do
  ((SECONDS < deadline)) || fail "the island did not load"
  kill -0 $play 2>/dev/null || fail "the game ended before the island"
  sleep 0.2
done

! grep -E '^\[(error|exception)\]' "$log" || fail "the game logged errors on the way"
echo "The island came up in the window."
