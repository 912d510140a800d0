/*
 * Posts one timed ad request three times: the second, straight after the first, is refused and
 * logged, and the third follows ten seconds later.
 */
#include "net/net_manager.h"
#include "protos/ads.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kTooSoon = 1223;

TEST_F(Journey, ATimedAdRewardTooSoonAfterTheLastIsRefusedAndLogged) {
  player.EnterIsland();
  NetManager::Post(protos::SendADCDTimerEnd_C{});
  player.WaitUntilQuiet();

  server.ExpectRefusal(kTooSoon);
  ExpectError("ADDataModule.handleEvent() m_eventId=SendADCDTimerEnd_C, errorCode=1223");
  NetManager::Post(protos::SendADCDTimerEnd_C{});
  player.WaitUntilQuiet();

  player.Wait(10);
  // Drops the first two requests from the count, so the 1 below is the third alone.
  server.Forget();
  NetManager::Post(protos::SendADCDTimerEnd_C{});
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), 1);
}

}  // namespace
}  // namespace thornvale
