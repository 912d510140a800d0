#include "buildings/building_data_module.h"
#include "buildings/timed_building_data.h"
#include "core/game_app.h"
#include "engine/widgets/image.h"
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

}  // namespace
}  // namespace thornvale
