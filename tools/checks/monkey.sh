# play at random under the sanitizers on a bad network: SEED [ACTIONS], 5000 actions by default

[[ ${1:-} =~ ^[0-9]+$ ]] || fail "usage: ./check monkey SEED [ACTIONS]"
build check game_tests
# A hang is ended with SIGABRT, and the stack of the game's thread shows where it hung.
THORNVALE_MONKEY_SEED=$1 THORNVALE_MONKEY_ACTIONS=${2:-5000} ASAN_OPTIONS=handle_abort=1 \
  build/check/game_tests --gtest_filter='MonkeyJourney.RandomPlayOnABadNetworkBreaksNothing' || fail "the monkey of seed $1 found a fault"
