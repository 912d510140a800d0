/*
 * Checks the score ladders of the elf temple and the pet sanctuary: which totals a view starts
 * from, which level a total gives, what a new term resets and which slots the pet view shows. The
 * fixtures replace the ladder tables before the modules start. The tests then set group, score
 * item and totals directly on the module.
 */
#include "activities/activity_info.h"
#include "activities/score/adorable_pet_sanctuary_data_module.h"
#include "activities/score/elf_temple_data_module.h"
#include "activities/score/views/adorable_pet_sanctuary_view.h"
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
    // Experience is the width of a step and AllExperience its running total: 80, then 80 + 120 =
    // 200, then 200 + 200 = 400.
    ReplaceTable<ElvesSanctuary_Data>(
        "ID,Gid,Level,Experience,AllExperience,RewardItemTeam",
        {"1,1401,1,80,80,0_1_10", "2,1401,2,120,200,0_1_20", "3,1401,3,200,400,0_1_30"});
    StartDataModules();
    temple = GameApp::Resolve<ElfTempleDataModule>();
    temple->giftGroupId = kGroup;
    temple->scoreID = kScore;
  }

  // Terms built here differ only in their batch, kept in icon, so the batch alone makes a term
  // new.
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
  // A threshold counts when it lies above lastPaid and at or below held. From 100 to 250 the 200
  // is passed, so play starts at 100; from 100 to 190 nothing is, so 190 is shown at once. At 400
  // the last threshold was already paid.
  const struct {
    int lastPaid, held, shownFrom;
  } cases[] = {{100, 250, 100}, {100, 190, 190}, {0, 80, 0}, {79, 80, 79}, {400, 400, 400}};
  for (const auto& step : cases) {
    EXPECT_EQ(ScoreLadderDataModule::ShownFrom(step.lastPaid, step.held, rows), step.shownFrom)
        << step.lastPaid << " " << step.held;
  }
  // Reaching a threshold exactly moves on to the next level, so 80 gives 2. The last level stays
  // at 3 however high the total.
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
  // The held count is set before the refresh, which reads the new term's NewTotalExp from it.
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
  // 90 is neither 0 nor the held 150, so a reset or a reload would show.
  temple->OldTotalExp = 90;
  temple->RefreshTempleActivity(*info);
  EXPECT_EQ(temple->OldTotalExp, 90);
}

class PetSanctuaryTest : public UiTest {
 protected:
  PetSanctuaryTest() {
    std::vector<std::string> frames, levels;
    // Each group gets one frame row and two level rows, with thresholds at 50 and 150. The level
    // ids append 1 or 2 to the group's number, which keeps them unique.
    for (const int group : kGroups) {
      const std::string id = std::to_string(group);
      frames.push_back(id + "," + id + ",PeopleTrans_2,GroupId2,sanctuary_name,sanctuary_tip");
      levels.push_back(id + "1," + id + ",1,50,50,0_8_20");
      levels.push_back(id + "2," + id + ",2,100,150,0_1_300");
    }
    ReplaceTable<ElvesSanctuary_Config>("ID,GroupId,Character,Window,name,Tip1",
                                        {frames[0], frames[1], frames[2], frames[3]});
    ReplaceTable<ElvesSanctuary_Data>(
        "ID,Gid,Level,Experience,AllExperience,RewardItemTeam",
        {levels[0], levels[1], levels[2], levels[3], levels[4], levels[5], levels[6], levels[7]});
    StartDataModules();
  }

  static constexpr int kGroups[] = {3401, 3404, 3414, 3424};
};

// Three gift groups of the pet sanctuary keep their grand reward elsewhere in their frame: they
// open with it and its slot hidden, while the others show both.
TEST_F(PetSanctuaryTest, ThreeGiftGroupsOpenWithoutTheGrandRewardsSlot) {
  const auto sanctuary = GameApp::Resolve<AdorablePetSanctuaryDataModule>();
  for (const int group : kGroups) {
    // 3401 is the one group here that shows the grand reward and its slot.
    const bool shown = group == 3401;
    sanctuary->giftGroupId = group;
    // Equal totals below the first threshold of 50 leave no gain and no passed level to play when
    // the view opens.
    sanctuary->OldTotalExp = sanctuary->NewTotalExp = 10;
    const auto view = OpenView<AdorablePetSanctuaryView>();
    Frames(2);
    EXPECT_EQ(view->Find("FinalRewardTrans")->ActiveInTree(), shown) << group;
    EXPECT_EQ(view->Find("FinalRewardBG")->ActiveSelf(), shown) << group;
    EXPECT_TRUE(view->Find("SureBtn")->ActiveSelf()) << group;
    if (group == 3404) Picture("AdorablePetSanctuaryViewWithoutGrandReward");
    view->CloseView();
    // Gives the closed view two frames before the next group opens its own.
    Frames(2);
  }
  // Checked after the loop, so an error logged for one group in the list fails the test too.
  EXPECT_EQ(errors, std::vector<std::string>());
}

}  // namespace
}  // namespace thornvale
