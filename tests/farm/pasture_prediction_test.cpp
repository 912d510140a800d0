#include "farm/pasture/pasture_prediction.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "farm/asset_messages.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "farm/pasture/pasture_actions.h"
#include "protos/building.h"
#include "protos/flower.h"
#include "protos/map_records.h"
#include "tables/BuildUpdate.h"
#include "tables/Farm.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr char kSid[] = "300";
constexpr int kCoop = 818101;
constexpr int kEgg = 1101;  // Two experience each.

struct Case {
  const char* name;
  int level;          // The coop's level; only level 2 has an upgrade row.
  const char* share;  // What that row adds to the experience.
  int eggs;           // Laid at each collect.
  int experience;
};

// A coop of one hen that is ready to be collected, its level and its eggs as the case has them.
class PasturePrediction : public UiTest, public testing::WithParamInterface<Case> {
 protected:
  PasturePrediction() {
    const Case& c = GetParam();
    ReplaceTable<Farm_FarmData>("FarmId,ProductGoodId,ProductGoodNum,AnimalFoodId,ProductTime",
                                {fmt::format("{},{},{},1201,30", kCoop, kEgg, c.eggs)});
    ReplaceTable<BuildUpdate_data>("ID,bulidId,level,ExtraExp",
                                   {fmt::format("{}2,{},2,{}", kCoop, kCoop, c.share)});
    StartDataModules();
    const auto coop = MakeRef<protos::Building>();
    coop->sid = kSid;
    coop->cid = kCoop;
    coop->level = c.level;
    BuildingDataModule()->LocalUpdateData({coop}, false);
    const auto pasture = MakeRef<protos::FlowerBuildingNewData>();
    pasture->building_sid = kSid;
    const auto hen = pasture->gridData.emplace_back(MakeRef<protos::FlowerBuildingGridData>());
    hen->grid_index = 1;
    hen->cow_state = static_cast<int>(CowState::ProductState);
    GameApp::Resolve<IFeedCowDataModule>()->UpdateState(pasture);
  }

  // The experience that the predicted answer flies to the level bar.
  static int PredictedExperience() {
    protos::FlowerBuildingNewUpdateData_C request;
    request.buildingSid = kSid;
    request.gridIndex = 1;
    request.behaver = static_cast<int>(CowBehaver::Get);
    const Prediction prediction = PassBy7903Flower(request);
    const auto answer =
        protos::Parse<protos::FlowerBuildingNewUpdateData_S>(*prediction.reply->data->info);
    int experience = 0;
    for (const auto& asset : answer->assets) {
      if (asset->AssetsType == static_cast<int>(AssetsType::Currency) &&
          asset->AssetsCid == static_cast<int>(CurrencyType::Ex))
        experience += asset->AssetsNum;
    }
    return experience;
  }
};

// The level bar counts what the collect's drop brings, so the prediction, the drop of a collect
// made in the view and the server must agree on it, the coop's upgrade included.
TEST_P(PasturePrediction, ACollectFliesTheExperienceThatTheCoopsLevelGives) {
  const Case& c = GetParam();
  EXPECT_EQ(PredictedExperience(), c.experience);
  EXPECT_EQ(CollectedExperience(*Farm_FarmData::Get(kCoop),
                                BuildUpdate_data::Get(kCoop * 10 + c.level).get()),
            c.experience);
}

INSTANTIATE_TEST_SUITE_P(, PasturePrediction,
                         testing::Values(Case{"no_upgrade", 1, "0.5", 1, 2},
                                         Case{"a_tenth_more_rounds_up", 2, "0.1", 1, 3},
                                         Case{"each_egg_its_share", 2, "0.1", 2, 6},
                                         Case{"half_more", 2, "0.5", 1, 3},
                                         Case{"no_share", 2, "0", 3, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
