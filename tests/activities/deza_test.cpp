/*
 * Drives the deza module with hand-built records and checks its stages, grids, tips, red dot and
 * end timer, then checks the view's track arithmetic. A full record sets the state up through
 * InitDezaData, and later changes go through UpdataActivityData, which needs a record to be held.
 * The fixture counts the end events, so a run that ended twice would show. The track tests call
 * static functions and need neither fixture nor modules.
 */
#include <memory>
#include <vector>

#include "activities/deza/deza_activity_module.h"
#include "activities/deza/views/deza_activity_view.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "protos/activity_records.h"
#include "tables/ActivityDeZa.h"
#include "tables/Champion.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kGroup = 9;
constexpr int64_t kHourMs = 3600 * 1000;

struct Counter : RefCounted {
  void Count(const EventObject&) { ++count; }
  int count = 0;
};

Ref<protos::DezaTaskBean> Grid(int gridId, int taskId, int curNum, int needNum, int state) {
  const auto grid = MakeRef<protos::DezaTaskBean>();
  grid->gridId = gridId;
  grid->taskId = taskId;
  grid->curNum = curNum;
  grid->needNum = needNum;
  grid->gridState = state;
  return grid;
}

class DezaTest : public UiTest {
 protected:
  DezaTest() {
    // The rows must be in place before the modules start. Group 9 has stages at 10 and 30 points;
    // the stage of group 8 must not be read.
    ReplaceTable<ActivityDeZa_Config>("GroupID,ScoreId,IsHaveStage,IsHaveBox,MaxTaskNum,ThemeId",
                                      {"9,11010571,1,1,4,3"});
    ReplaceTable<Champion_TimeLimit>("id,groupId,Experience", {"1,9,10", "2,9,30", "3,8,5"});
    StartDataModules();
    deza = GameApp::Resolve<DeZaActivityModule>();
    EventSystem::Instance().Listen(LocalMessageType::DezaDataEnd, {ends.get(), &Counter::Count});
  }

  // The time left is in milliseconds: 2000 runs out within a wait of three seconds, while the
  // default hour outlasts a test. The 10 points reach exactly the first stage.
  Ref<protos::ActivityDezaData> Record(std::vector<Ref<protos::DezaTaskBean>> grids,
                                       int64_t endsIn = kHourMs) {
    const auto record = MakeRef<protos::ActivityDezaData>();
    record->groupId = kGroup;
    record->curPoint = 10;
    record->endTime = TimeUtil::GetServerSeconds() + endsIn;
    record->taskRefreshTime = record->endTime;
    record->dezaTaskBean = std::move(grids);
    return record;
  }

  Ref<DeZaActivityModule> deza;
  Ref<Counter> ends = MakeRef<Counter>();
};

TEST_F(DezaTest, AFullRecordReadsTheGroupsStagesAndItsGrids) {
  auto record = Record({Grid(1, 57101, 0, 2, 1), Grid(2, 57201, 0, 2, 1)});
  record->alreadyGetIdList = {2};
  deza->InitDezaData(record);
  ASSERT_EQ(deza->dezaStateRewardData.size(), 2u);
  // State 1 is a stage reached but not yet claimed, here 10 points against 10; state 2 is a
  // claimed one.
  EXPECT_EQ(deza->dezaStateRewardData[0].getState, 1);
  // Claimed even though its score is not reached.
  EXPECT_EQ(deza->dezaStateRewardData[1].getState, 2);
  EXPECT_EQ(deza->dezaTaskData.size(), 2u);
  EXPECT_EQ(deza->GetRed(), 1);
}

// A second full record replaces the first one's timers, so the run ends once.
TEST_F(DezaTest, ASecondFullRecordEndsTheRunOnlyOnce) {
  deza->InitDezaData(Record({Grid(1, 57101, 0, 2, 1)}, 2000));
  deza->InitDezaData(Record({Grid(1, 57101, 0, 2, 1)}, 2000));
  Wait(3);
  EXPECT_EQ(ends->count, 1);
  // The id goes back to 0 once the timer has fired, so no stale timer is left to be cancelled.
  EXPECT_EQ(deza->endTimerid, 0);
}

// After a clear, grid changes have no record to go into; the next full record brings them.
TEST_F(DezaTest, GridChangesWhileNoRecordIsHeldAreDropped) {
  deza->InitDezaData(Record({Grid(1, 57101, 0, 2, 1)}));
  deza->ClearAllData(false);
  const auto change = MakeRef<protos::ActivityDezaDataBean>();
  change->dezaTaskBean = Grid(1, 57102, 0, 4, 1);
  change->curPoint = 20;
  deza->UpdataActivityData({change});
  EXPECT_FALSE(deza->dezaData);
  EXPECT_TRUE(deza->dezaTaskShowTipQueue.empty());
  EXPECT_EQ(deza->GetRed(), 0);
}

TEST_F(DezaTest, AFinishedTaskWithANewOneQueuesBothTipsAndReachesTheNextStage) {
  deza->InitDezaData(Record({Grid(1, 57101, 1, 2, 1)}));
  const auto finished = MakeRef<protos::ActivityDezaDataBean>();
  // Grid 1 held task 57101 and now brings 57102. The finished task's tip comes first and carries
  // the 20 points gained; the new task's tip carries none. The total of 30 then reaches the second
  // stage.
  finished->dezaTaskBean = Grid(1, 57102, 2, 2, 1);
  finished->curPoint = 30;
  finished->getScoreNum = 20;
  deza->UpdataActivityData({finished});
  ASSERT_EQ(deza->dezaTaskShowTipQueue.size(), 2u);
  EXPECT_EQ(deza->dezaTaskShowTipQueue[0].flyNum, 20);
  EXPECT_EQ(deza->dezaTaskShowTipQueue[1].flyNum, 0);
  EXPECT_EQ(deza->dezaStateRewardData[1].getState, 1);
  EXPECT_EQ(deza->dezaData->curPoint, 30);
}

// An opened box no longer keeps the dot on.
TEST_F(DezaTest, TheBoxCallsOnlyUntilItIsOpened) {
  auto record = Record({Grid(1, 57101, 2, 2, 2)});
  // No points means no stage to claim, so the box is the only thing left that can light the dot.
  record->curPoint = 0;
  deza->InitDezaData(record);
  EXPECT_EQ(deza->GetRed(), 1);
  deza->dezaData->boxState = DeZaActivityModule::kBoxOpened;
  EXPECT_EQ(deza->GetRed(), 0);
}

TEST(DezaTrack, TheSliderSitsOnEachStageWhereItsScoreIsReached) {
  const std::vector<float> values = {0, 10, 30, 60};
  const std::vector<float> progress = {0, 0.25f, 0.5f, 1};
  struct Case {
    float score;
    float expected;
  } cases[] = {{0, 0}, {5, 0.125f}, {10, 0.25f}, {20, 0.375f}, {45, 0.75f}, {60, 1}, {90, 1}};
  // Between two stages the slider moves in proportion: 20 lies halfway from 10 to 30, hence
  // halfway from 0.25 to 0.5, at 0.375. A score past the last stage, such as 90, stays at 1.
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(DeZaActivityView::GetDynamicProgressValue(c.score, values, progress),
                    c.expected)
        << c.score;
  }
  // Each score needs its own place on the track, so lists of different lengths are refused.
  EXPECT_THROW(DeZaActivityView::GetDynamicProgressValue(1, values, {0, 1}), std::invalid_argument);
}

TEST(DezaTrack, TheSpacingIsFixedFromSomeStagesOnAndSpreadBelow) {
  constexpr std::array<float, 6> vertical = {17, 753.6f, 0, 0.21f, 6, 144};
  EXPECT_FLOAT_EQ(DeZaActivityView::StageSpacing(vertical, 6), 17);
  // Five stages share out what is left: 753.6 + 128 - 864 = 17.6, or 3.52 each. Six stages take
  // the fixed 17 from the front of the array.
  EXPECT_FLOAT_EQ(DeZaActivityView::StageSpacing(vertical, 5), (753.6f + 128 - 144 * 6) / 5);
}

}  // namespace
}  // namespace thornvale
