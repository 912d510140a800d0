#include "core/event_system.h"
#include "core/local_message_type.h"
#include "sdk/ads/ad_manager.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kVideo[] = "PopupTipTwoBtn";

class AdJourney : public Journey {
 protected:
  void Ask() {
    AdData ad;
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
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace thornvale
