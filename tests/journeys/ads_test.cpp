/*
 * Plays rewarded video ads through their popup and counts how each one ends. Ask starts an ad
 * whose three callbacks raise the fixture's counters. The tests then finish, cancel or close the
 * popup and read the counters, which add up over the asks of one test.
 */
#include "core/event_system.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "sdk/ads/ad_manager.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kVideo[] = "PopupTipTwoBtn";

class AdJourney : public Journey {
 protected:
  void Ask() {
    AdData ad;
    // The callbacks capture the fixture, so they may run only while its test does.
    ad.successCb = {kNoOwner, [this] { ++rewarded; }};
    ad.failCb = {kNoOwner, [this] { ++failed; }};
    ad.adCloseCb = {kNoOwner, [this] { ++closedEarly; }};
    AdManager::TriggerAD(ad);
    player.Step();
  }

  int rewarded = 0;
  int failed = 0;
  int closedEarly = 0;
};

TEST_F(AdJourney, AFinishedAdPaysAndAnAbandonedOneNeverDoes) {
  player.EnterIsland();
  Ask();
  player.Shot("video");
  EXPECT_TRUE(player.SeesText("Watch it to the end for the reward."));
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(rewarded, 1);
  EXPECT_FALSE(player.SeesText("closed before its end"));

  Ask();
  player.Tap(std::string(kVideo) + "/CancelBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(closedEarly, 1);
  EXPECT_TRUE(player.SeesText("closed before its end"));
  // A reward announced later, as for a card holder's skipped ad, finds no callback left over.
  EventSystem::Instance().Dispatch(LocalMessageType::AD_OnAdSuccess);
  // Still the 1 from the first ad, since the counters are not reset between asks.
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(failed, 0);
}

TEST_F(AdJourney, AVideoThatTheGameClosesEndsAsOneClosedEarlyAndTheNextIsReady) {
  player.EnterIsland();
  Ask();
  // A return to the login closes every view, the video among them.
  Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel();
  player.WaitUntilQuiet();
  EXPECT_EQ(closedEarly, 1);
  EXPECT_EQ(rewarded, 0);

  Ask();
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(rewarded, 1);
  // Still the 1 from the closed video: finishing the second ad reports no close.
  EXPECT_EQ(closedEarly, 1);
}

}  // namespace
}  // namespace thornvale
