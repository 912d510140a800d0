#include "buildings/building_data_module.h"
#include "buildings/timed_building_data.h"
#include "core/game_app.h"
#include "engine/widgets/image.h"
#include "protos/building.h"
#include "tables/BuildingLock.h"
#include "tests/support/journey.h"
#include "tests/support/willow_ruin.h"

namespace thornvale {
namespace {

using willow_ruin::kRuin;
constexpr char kTag[] = "BuildingLimitedTimeTag_Duplicate";

// Willow Isle's ruin stays for an hour after the first landing, and may be kept for free.
class LimitedTimeTagJourney : public Journey {
 protected:
  void SetUp() override { willow_ruin::Land(player, server, "60", "0_1_30|0_2_5", ""); }
  Ref<BuildingLimitedTimeData> Ruin() {
    for (const auto& [sid, data] : BuildingDataModule()->GetAllLimitedTimeDatas()) {
      if (data->buildingdata->cid == kRuin) return data;
    }
    return nullptr;
  }
  std::string Tag() { return std::string(kTag) + "(Clone)"; }
};

// The ring is full an hour before the ruin goes, and the tap on the ruin opens the panel with
// its two rewards and the free button.
TEST_F(LimitedTimeTagJourney, TheRuinCountsDownItsHourAndATapOffersToKeepIt) {
  const auto ruin = Ruin();
  ASSERT_TRUE(ruin);
  EXPECT_GT(ruin->entitySerialId, 0);
  player.WaitFor(Tag() + "/autoParent/CountDownTime");
  player.Shot("limited time tag");
  EXPECT_GT(ruin->GetCountDownTime(), 59 * 60);
  const auto ring = player.Find(Tag() + "/autoParent/tweenNormal")->Get<engine::Image>();
  EXPECT_NEAR(ring->FillAmount(), 1, 0.01);
  EXPECT_FALSE(player.Sees(Tag() + "/autoParent/tweenRed"));
  EXPECT_FALSE(player.Sees(Tag() + "/clickParent"));

  player.Tap(Tag() + "/autoParent");
  player.WaitFor(Tag() + "/clickParent/noConsumeBtn");
  player.Shot("limited time tag panel");
  EXPECT_EQ(player.Reads(Tag() + "/clickParent/rewardContent/*[0]/RewardNumText"), "x30");
  EXPECT_EQ(player.Reads(Tag() + "/clickParent/rewardContent/*[1]/RewardNumText"), "x5");
  EXPECT_FALSE(player.Sees(Tag() + "/clickParent/rewardContent/*[2]"));
  EXPECT_FALSE(player.Sees(Tag() + "/clickParent/consumeBtn"));
}

// The panel offers the one button of the ruin's kind, so the free one never stands over a price
// or an advert; a second tap on the ruin presses that button.
struct KeptBy {
  int type;
  const char* button;
};
class LimitedTimeUnlockJourney : public Journey, public testing::WithParamInterface<KeptBy> {};

TEST_P(LimitedTimeUnlockJourney, ThePanelOffersTheButtonOfTheRuinsKind) {
  willow_ruin::Land(player, server, "60", "0_1_30", "0_1_20", GetParam().type);
  const std::string tag = std::string(kTag) + "(Clone)";
  player.WaitFor(tag + "/autoParent");
  player.Tap(tag + "/autoParent");
  for (const char* button : {"consumeBtn", "adBtn", "noConsumeBtn"}) {
    EXPECT_EQ(player.Sees(tag + "/clickParent/" + button), button == std::string(GetParam().button))
        << button;
  }
  player.Shot(std::string("limited time panel ") + GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(, LimitedTimeUnlockJourney,
                         testing::Values(KeptBy{willow_ruin::kPay, "consumeBtn"},
                                         KeptBy{willow_ruin::kAdvert, "adBtn"},
                                         KeptBy{willow_ruin::kFree, "noConsumeBtn"}),
                         [](const auto& info) { return std::string(info.param.button); });

// A second tap on a ruin whose price the player cannot meet offers to make it up, where the
// free button would send the unlock unpaid.
TEST_F(LimitedTimeTagJourney, ASecondTapOnAPaidRuinOffersThePrice) {
  auto lock = BuildingLock_tile::Get(kRuin);
  lock->type = willow_ruin::kPay;
  lock->expend = "0_1_5000";
  const Vec3i cell = Ruin()->buildingdata->Cell();
  player.Tap(cell);
  player.WaitFor(Tag() + "/clickParent/consumeBtn");
  server.Forget();
  player.Tap(cell);
  player.WaitUntilQuiet();
  player.Shot("second tap on a paid ruin");
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0);
}

// A quick second tap on the price, while the first one's answer is on its way, asks for the ruin
// once, and no refusal is shown.
TEST_F(LimitedTimeTagJourney, ADoubleTapOnThePriceBuysTheRuinOnce) {
  auto lock = BuildingLock_tile::Get(kRuin);
  lock->type = willow_ruin::kPay;
  lock->expend = "0_1_20";
  player.Tap(Ruin()->buildingdata->Cell());
  player.WaitFor(Tag() + "/clickParent/consumeBtn");
  server.DelayRepliesTo<protos::BuildingUnLock_C>(0.2);
  player.DoubleTap(Tag() + "/clickParent/consumeBtn");
  player.Wait(1);
  player.WaitUntilQuiet();
  server.Delay([](const JourneyServer::Send&) { return 0.0; });
  player.Shot("ruin bought by a double tap");
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_FALSE(player.SeesText("That could not be found."));
}

}  // namespace
}  // namespace thornvale
