#include <tuple>

#include "activities/scraps/scraps_data.h"
#include "activities/scraps/scraps_data_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "protos/activity.h"
#include "protos/scraps_paper.h"
#include "tables/ScrapsPaper.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kPlaceholder = 99;

// Group 8 has gifts but no config row.
// Group 7 replaces its placeholder item 99 by diamonds, three for one. The activity row that would
// replace it first is of an activity that does not run.
class ScrapsRulesTest : public UiTest {
 protected:
  ScrapsRulesTest() {
    ReplaceTable<ScrapsPaper_Config>("GroupID,ItemId,ReplaceType,ReplaceId,ReplaceCoe,BpGroupId",
                                     {"7,99,0,2,3,0"});
    ReplaceTable<ScrapsPaper_BpConfig>("ID,ItemId,ReplaceType,ReplaceId,ReplaceCoe",
                                       {"7,99,0,2,3"});
    ReplaceTable<ScrapsPaper_RewardReplaceConfig>(
        "ID,ActivityType,GroupID,ItemId,ReplaceType,ReplaceId,ReplaceCoe", {"1,44,5,99,1,55,2"});
    ReplaceTable<ScrapsPaper_ScoreReward>("ID,GroupID,UnlockCount,Reward",
                                          {"1,7,1,1_99_5|0_1_10", "2,7,2,"});
    ReplaceTable<ScrapsPaper_ScoreData>(
        "ID,NextID,Gid,UnlockIndex,Item,Score",
        {"1,-1,7,1,1_99_2|1_990_1,10", "81,82,8,1,0_1_1,10", "82,-1,8,2,0_1_2,10"});
    ReplaceTable<ScrapsPaper_BpData>("ID,Gid,RewardItems_1,PayRewardItems_1,RewardItems_2",
                                     {"11,7,1_99_1,0_2_5,1_55_1"});
    StartDataModules();
  }
};

using Entry = std::tuple<AssetsType, int, int>;

std::vector<Entry> Entries(const std::vector<AssetsEntry>& assets) {
  std::vector<Entry> entries;
  for (const AssetsEntry& asset : assets) entries.emplace_back(asset.type, asset.id, asset.count);
  return entries;
}

TEST_F(ScrapsRulesTest, APlaceholderBecomesTheGroupsRewardTimesItsCoefficient) {
  const auto milestone = ScrapsPaper_ScoreReward::Get(1);
  const std::vector<Entry> expected{{AssetsType::Currency, 2, 15}, {AssetsType::Currency, 1, 10}};
  EXPECT_EQ(Entries(ScrapsConst::CovertToMultAssets(*milestone)), expected);
  EXPECT_TRUE(ScrapsConst::CovertToMultAssets(*ScrapsPaper_ScoreReward::Get(2)).empty());
  // Once replaced, the milestone no longer gives the placeholder item.
  EXPECT_FALSE(ScrapsConst::ContainsItemId(*milestone, kPlaceholder));

  // A gift of an island whose activity does not run gets only its group's replacement; an item
  // whose id merely holds the placeholder's digits is left as it is.
  const std::vector<Entry> gift{{AssetsType::Currency, 2, 6}, {AssetsType::Item, 990, 1}};
  EXPECT_EQ(Entries(ScrapsConst::CovertToMultAssets(*ScrapsPaper_ScoreData::Get(1), 0)), gift);
}

TEST_F(ScrapsRulesTest, APassLevelReadsItsFirstColumnsAndKnowsItsPlaceholderBeforeReplacement) {
  const auto level = ScrapsPaper_BpData::Get(11);
  EXPECT_TRUE(ScrapsConst::ContainsItemId(*level, false));
  EXPECT_FALSE(ScrapsConst::ContainsItemId(*level, true));
  const std::vector<Entry> free{{AssetsType::Currency, 2, 3}};
  EXPECT_EQ(Entries(ScrapsConst::CovertToMultAssets(*level, false)), free);
  EXPECT_EQ(ScrapsConst::GetRewardIcon(nullptr, true), "");
}

// An island may run a collection whose group has no config row.
TEST_F(ScrapsRulesTest, AnExchangeForAGroupWithoutItsConfigKeepsTheRecordAsItWas) {
  constexpr int kIsland = 301001;
  protos::ActivityInfo run;
  run.activityType = 2;
  run.instanceId = kIsland;
  run.giftGroupId = 8;
  run.show = 1;
  run.startTime = DateTime::UtcNow().ToUnixMilliseconds() - 1000;
  run.endTime = run.startTime + 86'400'000;
  protos::GetAllActivity_S running;
  running.ActivityInfos.push_back(MakeRef<protos::ActivityInfo>(run));
  EventSystem::Instance().Dispatch(protos::GetAllActivity_C::kId, NetResponsePackage::Of(running));

  protos::TryGetScrapsPaperData_S data;
  const auto bean = MakeRef<protos::ScrapsPaperDataBean>();
  bean->groupId = 8;
  data.dataList.push_back(bean);
  EventSystem::Instance().Dispatch(protos::TryGetScrapsPaperData_C::kId,
                                   NetResponsePackage::Of(data));
  const auto paper = GameApp::Resolve<ScrapsDataModule>()->GetPaperData(kIsland);
  ASSERT_TRUE(paper);

  protos::TryGetScrapsPaperGift_S gift;
  gift.getGiftId = 81;
  EventSystem::Instance().Dispatch(protos::TryGetScrapsPaperGift_C::kId,
                                   NetResponsePackage::Of(gift));
  EXPECT_FALSE(paper->curGiftData);
  EXPECT_TRUE(paper->uigiftDataList.empty());
  EXPECT_EQ(paper->paperBean->lastGiftId, 81);
  std::erase_if(errors, [](const std::string& error) {
    return error.find("_configData is null") != std::string::npos;
  });
}

}  // namespace
}  // namespace thornvale
