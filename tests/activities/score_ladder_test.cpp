#include "activities/activity_info.h"
#include "activities/score/elf_temple_data_module.h"
#include "core/game_app.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "tables/ElvesSanctuary.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kGroup = 1401;
constexpr int kScore = 43040008;

class ScoreLadderTest : public UiTest {
 protected:
  ScoreLadderTest() {
    ReplaceTable<ElvesSanctuary_Data>(
        "ID,Gid,Level,Experience,AllExperience,RewardItemTeam",
        {"1,1401,1,80,80,0_1_10", "2,1401,2,120,200,0_1_20", "3,1401,3,200,400,0_1_30"});
    StartDataModules();
    temple = GameApp::Resolve<ElfTempleDataModule>();
    temple->giftGroupId = kGroup;
    temple->scoreID = kScore;
  }

  static Ref<protos::ActivityInfo> Term(int batch) {
    const auto term = MakeRef<protos::ActivityInfo>();
    term->activityType = 14;
    term->icon = batch;
    term->giftGroupId = kGroup;
    term->scoreID = kScore;
    return term;
  }

  Ref<ElfTempleDataModule> temple;
};

// What passed a threshold since the server last paid is played again from there; the rest not.
TEST_F(ScoreLadderTest, APassedThresholdSinceTheLastPaymentIsPlayedFromThere) {
  const auto rows = temple->GroupRows();
  ASSERT_EQ(rows.size(), 3u);
  const struct {
    int lastPaid, held, shownFrom;
  } cases[] = {{100, 250, 100}, {100, 190, 190}, {0, 80, 0}, {79, 80, 79}, {400, 400, 400}};
  for (const auto& step : cases) {
    EXPECT_EQ(ScoreLadderDataModule::ShownFrom(step.lastPaid, step.held, rows), step.shownFrom)
        << step.lastPaid << " " << step.held;
  }
  const struct {
    int total, level;
  } levels[] = {{0, 1}, {79, 1}, {80, 2}, {250, 3}, {400, 3}, {900, 3}};
  for (const auto& step : levels) EXPECT_EQ(temple->GetLevel(step.total), step.level) << step.total;
  temple->OldTotalExp = 399;
  EXPECT_TRUE(temple->IsNotMax());
  temple->OldTotalExp = 400;
  EXPECT_FALSE(temple->IsNotMax());
}

// A new term starts the shown totals afresh but leaves the count, which the server keeps.
TEST_F(ScoreLadderTest, ANewTermLeavesTheScoreItemsCountAlone) {
  Injected<IItemDataModule>()->setItemNumById(kScore, 150);
  temple->templeSeverActivityInfo = Term(1);
  temple->OldTotalExp = 150;
  const auto info = MakeRef<ActivityInfo>(ActivityDataInfo{.activityType = 14});
  info->activityDataInfo = Term(2);
  temple->RefreshTempleActivity(*info);
  EXPECT_EQ(temple->OldTotalExp, 0);
  EXPECT_EQ(temple->NewTotalExp, 150);
  EXPECT_EQ(Injected<IItemDataModule>()->getItemNumById(kScore), 150);

  // The term already followed changes nothing.
  temple->templeSeverActivityInfo = Term(2);
  temple->OldTotalExp = 90;
  temple->RefreshTempleActivity(*info);
  EXPECT_EQ(temple->OldTotalExp, 90);
}

}  // namespace
}  // namespace thornvale
