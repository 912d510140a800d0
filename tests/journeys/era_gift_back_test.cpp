#include "sandbox/rules/assets.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kWindow[] = "MainTaskWindowView";
constexpr char kDrops[] = "HudDropView";
constexpr int kWheat = 1001;

class EraGiftJourney : public Journey {
 protected:
  // The cottage's upgrade is done and the new era shown; its level gift waits to be collected.
  void ReachTheEraGift() {
    player.EnterIsland();
    server.Give(sandbox::Items(kWheat, 5));
    server.Give(sandbox::Coins(100));
    player.Sync();
    player.Tap(island::kCottage);
    player.WaitFor("EraUpgradeView/UpgradeButton");
    player.Wait(0.5);
    player.Tap("EraUpgradeView/UpgradeButton");
    player.WaitFor("EraUpgrade/Image_icon");
    player.Wait(1);
    player.Tap("EraUpgrade/heimu");
    player.WaitUntilGone("EraUpgrade");
    player.Wait(5);
    player.Tap("BuildingUpdateTag/reparingNode/BuildBtn");
    player.WaitFor("EraUpgrade2/ReceiveButton", 60);
    player.Wait(1);
    player.Tap("EraUpgrade2/ReceiveButton");
    player.WaitFor("LevelGiftView/button");
    player.Tap("LevelGiftView/button");
    player.WaitFor("RewardView/confirmBtn");
  }
};

// The task's window, held back while the era was celebrated, opens while the gift's gains still fly
// to the top bar; the flying gains take no touch, so the back key closes the window at once.
TEST_F(EraGiftJourney, TheBackKeyClosesTheTaskWindowWhileTheGiftsGainsFly) {
  ReachTheEraGift();
  player.Tap("RewardView/confirmBtn");
  player.WaitFor(kWindow, 3);
  player.Wait(0.3);
  ASSERT_TRUE(player.Sees(kDrops)) << "the gains landed before the window opened";

  player.Back();
  player.Wait(0.4);
  EXPECT_FALSE(player.Sees(kWindow));
  EXPECT_TRUE(player.Sees(kDrops));
  player.Tap("CommonView/MailBtn");
  player.WaitFor("MailView", 2);
}

}  // namespace
}  // namespace thornvale
