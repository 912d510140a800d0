#include "config/vi_gift_cfg.h"
#include "engine/base/format.h"
#include "protos/gift.h"
#include "sdk/ads/main_ad_controller.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kOffer[] = "MainPurchView";
constexpr char kConfirm[] = "MainPurchConfirmView";
constexpr double kOfferPauseSeconds = 30 * 60;

class EnergyOfferJourney : public Journey {
 protected:
  // Leaves the player with that much energy, as a spend would.
  void RunDownTo(int energy) {
    server.Set(sandbox::Energy(energy));
    player.Sync();
    player.Step();
  }
  int Asks() const { return server.Count<protos::ShowViGift_C>(); }
};

TEST_F(EnergyOfferJourney, APlayerShortOfEnergyBuysTheOfferThroughTheStore) {
  player.EnterIsland();
  RunDownTo(3);
  player.WaitFor(kOffer);
  player.Shot("energy-offer");
  EXPECT_TRUE(player.SeesText("10s") || player.SeesText("9s"));

  player.OpenBy(std::string(kOffer) + "/AdBtn", kConfirm);
  player.Shot("energy-offer-confirm");
  EXPECT_TRUE(player.SeesText("50"));
  EXPECT_TRUE(player.SeesText("$1.99"));

  const auto [level, step] = MainAdController::Instance().GetCurPurchLevelAndDiscount();
  player.Tap(std::string(kConfirm) + "/BuyBtn");
  EXPECT_FALSE(player.Sees(kOffer));
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitFor("RewardView/awardContent_1/*");
  player.Wait(1);  // Until the rewards have come in.
  player.Shot("energy-offer-reward");
  std::vector<std::string> shown;
  for (int i = 0; i < player.Count("RewardView/awardContent_1/*"); ++i) {
    shown.push_back(player.Reads(Format("RewardView/awardContent_1/*[{0}]/Num", i)));
  }
  EXPECT_EQ(shown, std::vector<std::string>{"50"}) << "the bought energy is shown once";
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), 53);
  // A bought offer makes the next one dearer, up to the table's last level.
  const auto [levelAfter, stepAfter] = MainAdController::Instance().GetCurPurchLevelAndDiscount();
  EXPECT_EQ(levelAfter, std::min(level + 1, ViGiftCfg::Instance().GetMaxLevel()));
  EXPECT_EQ(stepAfter, step + 1);
}

TEST_F(EnergyOfferJourney, AnOfferLeftUntakenGoesAndTheNextWaitsForTheServersTime) {
  player.EnterIsland();
  RunDownTo(3);
  player.WaitFor(kOffer);
  player.WaitUntilGone(kOffer, 10);
  EXPECT_EQ(Asks(), 1);

  RunDownTo(2);
  player.Wait(60);
  EXPECT_EQ(Asks(), 1);
  EXPECT_FALSE(player.Sees(kOffer));

  // Energy came back meanwhile; the ask that the server's time allows waits for a new shortage.
  player.Wait(kOfferPauseSeconds - 60);
  RunDownTo(2);
  player.WaitFor(kOffer, 120);
  EXPECT_EQ(Asks(), 2);
}

TEST_F(EnergyOfferJourney, NoOfferIsAskedForWhileEnergyLastsOrWhenTheServerRefuses) {
  player.EnterIsland();
  RunDownTo(40);
  player.Wait(2);
  EXPECT_EQ(Asks(), 0);

  server.Refuse<protos::ShowViGift_C>();
  RunDownTo(3);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kOffer));
  // The refusal ended the ask, so the next one goes out.
  RunDownTo(2);
  player.WaitFor(kOffer);
  EXPECT_EQ(Asks(), 2);
}

}  // namespace
}  // namespace thornvale
