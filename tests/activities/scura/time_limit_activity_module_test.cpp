/*
 * Checks the rules of TimeLimitActivityModule and its helpers with replies and records built in
 * the tests. The island and board fixtures replace their tables, start the data modules and only
 * then resolve the module. A board reply sets the stored grids, pushed updates are collected
 * beside them, and a reset folds what was collected into the board, while Heard listens for the
 * refresh event raised along the way. The remaining tests call static helpers on hand-made
 * records, and of those only the wording of orders needs tables.
 */
#include <gtest/gtest.h>

#include "activities/scura/scura_utility.h"
#include "activities/scura/time_limit_activity_module.h"
#include "activities/scura/views/scura_reward_bar.h"
#include "core/container.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "net/net_manager.h"
#include "protos/activity_records.h"
#include "protos/envelope.h"
#include "protos/scura.h"
#include "tables/Champion.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tables/TActivityQuenloLibrary.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class ScuraIslandsTest : public UiTest {
 protected:
  ScuraIslandsTest() {
    // Rows go in before StartDataModules, so that whatever a module reads at its start is already
    // the test's table. The first row, 201001 at level 4, is also the one that island 0 falls back
    // to.
    ReplaceTable<Instance_Data>("Id,Level", {"201001,4", "202001,6"});
    StartDataModules();
    Container::Current().RegisterInstance<IUserDataModule>(users);
  }
  // Declared below the constructor but initialized before its body runs, so the object registered
  // there already exists.
  Ref<FakeUsers> users = MakeRef<FakeUsers>();
};

// Which islands a player's level opens, and the toast that says why one is shut.
TEST_F(ScuraIslandsTest, AnIslandOpensAtItsLevelAndAShutOneSaysWhy) {
  struct Case {
    int island;
    int playerLevel;
    bool opens;
    int unlockLevel;
    std::string toast;
  };
  // Island 0 at level 3 misses the first row's 4, so the toast names level 4. At level 9 the level
  // is reached and the toast gives the other reason, yet the reported level is still 4. For 999999
  // the reported level is the 0 set just before the call.
  const std::vector<Case> cases = {
      {202001, 6, true, 6, ""},
      {202001, 5, false, 6, Game::Localize("sikula_dengjijiesuopiaozi", 6)},
      // No duplicate runs: the first one's level, and when it is reached, that none runs.
      {0, 3, false, 4, Game::Localize("sikula_dengjijiesuopiaozi", 4)},
      {0, 9, false, 4, Game::Localize("fubenkongdang_piaozi1")},
      // An island without a row keeps the level that the caller passed.
      {999999, 9, false, 0, Game::Localize("fubenkongdang_piaozi1")},
  };
  const auto scura = GameApp::Resolve<TimeLimitActivityModule>();
  for (const Case& test : cases) {
    // The registered user is changed in place, so the module resolved once above judges each case
    // by a new level without a restart.
    users->self->Level = test.playerLevel;
    int level = 0;
    std::string toast;
    EXPECT_EQ(scura->IsUnlockInstance(test.island, level, toast), test.opens) << test.island;
    EXPECT_EQ(level, test.unlockLevel) << test.island;
    if (!test.opens) EXPECT_EQ(toast, test.toast) << test.island;
  }
}

using Bean = Ref<protos::QuenloLibraryTaskBean>;
// Values of gridState. A kTaken grid is in progress or ready depending on its numbers, and a kUsed
// one counts as complete whatever its numbers are.
constexpr int kGet = 0, kTaken = 1, kUsed = 2;
constexpr int64_t kHourMs = 3600 * 1000;

// By default a grid stands at 0 of 3, so Grid(1, kTaken) is in progress and Grid(1, kTaken, 3) is
// ready. The row is the order's key in the tables and is independent of the grid number.
Bean Grid(int grid, int state, int current = 0, int target = 3, int row = 101) {
  auto bean = MakeRef<protos::QuenloLibraryTaskBean>();
  bean->taskId = grid;
  bean->gridState = state;
  bean->currentNumber = current;
  bean->completeNumber = target;
  bean->primaryKey = row;
  return bean;
}

// Counts all the events heard, but replaces the ready list only when an event carries one. An
// event without a list therefore leaves the previous list in place, so times and ready need not
// belong to the same event.
struct Heard : RefCounted {
  void Hear(const EventObject& event) {
    ++times;
    if (event.m_eventData.Is<std::vector<Bean>>()) ready = event.Data<std::vector<Bean>>();
  }
  int times = 0;
  std::vector<Bean> ready;
};

class ScuraBoardTest : public UiTest {
 protected:
  ScuraBoardTest() {
    ReplaceTable<TActivityQuenloLibrary_common>("ID,DailyTaskLimit", {"1,3"});
    StartDataModules();
    scura = GameApp::Resolve<TimeLimitActivityModule>();
    // Listening starts in the constructor, so a test's own Board call is counted too. A test that
    // wants only later events sets times back to 0 first.
    EventSystem::Instance().Listen(LocalMessageType::RefreshLimitActivity,
                                   {heard.get(), &Heard::Hear});
  }

  // Delivers a whole board as a reply. Both deadlines are computed anew from the server's clock on
  // each call, and the box is a single empty asset, because the tests only look at whether the
  // list is empty.
  static void Board(std::vector<Bean> grids, int today = 0, bool withBox = false) {
    protos::GetQuenloLibraryTask_S board;
    board.sikulaData = MakeRef<protos::ActivitySikulaData>();
    board.sikulaData->quenloLibraryTaskBean = std::move(grids);
    board.sikulaData->todayTaskNum = today;
    board.sikulaData->endTime = TimeUtil::GetServerSeconds() + 2 * kHourMs;
    board.sikulaData->taskRefreshTime = TimeUtil::GetServerSeconds() + kHourMs;
    if (withBox) board.sikulaData->assets.push_back(MakeRef<protos::Assets>());
    // The reply is announced under the id of the request it answers, not under an id of its own.
    NetManager::Announce(protos::GetQuenloLibraryTask_C::kId, board);
  }

  // Hands pushed records straight to the module. When today is left out, the update carries 0,
  // which the module must not take as a new count for the day.
  void Update(std::vector<Bean> grids, int today = 0) {
    auto update = MakeRef<protos::ActivitySikulaDataBean>();
    update->quenloLibraryTaskBean = std::move(grids);
    update->todayTaskNum = today;
    protos::Updates updates;
    updates.taskBean.push_back(update);
    scura->ToUpdateData(0, updates, false, nullptr);
  }

  Ref<TimeLimitActivityModule> scura;
  Ref<Heard> heard = MakeRef<Heard>();
};

TEST_F(ScuraBoardTest, WithoutABoardNothingIsReadyAndNothingIsFolded) {
  EXPECT_TRUE(scura->IsComplete());
  EXPECT_EQ(scura->GetReceiveTaskNum(true), 0);
  EXPECT_FALSE(scura->GetTaskBean(1));
  EXPECT_TRUE(scura->GetAllReceiveOrders().empty());
  // With no board there is nothing to fold into, so the reset must return without raising the
  // refresh event.
  scura->ResetOrderData();
  EXPECT_EQ(heard->times, 0);
}

// Cell i shows record i, so a board is kept in grid order; one that comes while the day's box
// waits to be shown is held back, and still restarts the countdowns.
TEST_F(ScuraBoardTest, ABoardIsSortedAndWaitsBehindAnUnshownBox) {
  Board({Grid(3, kTaken), Grid(1, kTaken), Grid(2, kUsed)});
  ASSERT_TRUE(scura->orderData());
  EXPECT_EQ(scura->orderData()->sikulaData->quenloLibraryTaskBean[0]->taskId, 1);
  EXPECT_EQ(heard->times, 1);

  // The board on show has no box, so this one replaces it at once. It is the box inside it that
  // makes the next board wait in orderCache.
  Board({Grid(1, kUsed), Grid(2, kUsed), Grid(3, kUsed)}, 3, true);
  // Kept to be compared after the next board: a different id proves that the countdown was started
  // again even though that board was held back.
  const int refresh = scura->taskTimerId();
  Board({Grid(1, kTaken)});
  EXPECT_FALSE(scura->orderData()->sikulaData->assets.empty());
  ASSERT_TRUE(scura->orderCache());
  EXPECT_NE(scura->taskTimerId(), refresh);
  // Moves the waiting board into place, so the size drops from three grids to one and the cache is
  // left empty.
  scura->ResetOrderCache();
  EXPECT_EQ(scura->orderData()->sikulaData->quenloLibraryTaskBean.size(), 1u);
  EXPECT_FALSE(scura->orderCache());
}

TEST_F(ScuraBoardTest, PushedRecordsAreCollectedAndReadyOnesAnnounced) {
  Board({Grid(1, kTaken, 0), Grid(2, kTaken, 0), Grid(3, kTaken, 0)});
  heard->times = 0;
  // Progress of 1 out of 3 is not ready, so no event is raised, although the day's count is still
  // taken over.
  Update({Grid(1, kTaken, 1)}, 1);
  EXPECT_EQ(heard->times, 0);
  EXPECT_EQ(scura->orderData()->sikulaData->todayTaskNum, 1);
  // Two steps of one order fold into one entry of its history.
  Update({Grid(1, kTaken, 2)});
  EXPECT_EQ(scura->GetFinishOrderById(1)->size(), 1u);
  // The sync record stays the first sighting, with progress 1, although progress 2 has arrived
  // since.
  EXPECT_EQ(scura->GetSyncOrderById(1)->currentNumber, 1);
  EXPECT_EQ(scura->orderData()->sikulaData->todayTaskNum, 1);

  // The first grid seen already stops the first sightings of the whole update.
  Update({Grid(1, kTaken, 3), Grid(2, kTaken, 3)});
  // Grid 1 was seen before, so grid 2 gets no sync record although this is its first update. It is
  // still announced as ready, as the list of two shows.
  EXPECT_FALSE(scura->GetSyncOrderById(2));
  ASSERT_EQ(heard->ready.size(), 2u);
  EXPECT_EQ(heard->ready[1]->taskId, 2);
  // With false only the board is counted, and there both grids still stand at 0 of 3. With true
  // the collected records count as well, which makes two.
  EXPECT_EQ(scura->GetReceiveTaskNum(false), 0);
  EXPECT_EQ(scura->GetReceiveTaskNum(true), 2);

  // Folding writes the latest progress into the board, so the count without collected records
  // rises from 0 to 2 and the history is emptied.
  scura->ResetOrderData();
  EXPECT_EQ(scura->GetTaskBean(2)->currentNumber, 3);
  EXPECT_EQ(scura->GetReceiveTaskNum(false), 2);
  EXPECT_FALSE(scura->GetFinishOrderById(1));
}

// A grid that is ready both on the board and in what came since counts once.
TEST_F(ScuraBoardTest, EachGridCountsOnce) {
  Board({Grid(1, kTaken, 3), Grid(2, kTaken, 0), Grid(3, kUsed)});
  Update({Grid(1, kUsed), Grid(2, kTaken, 1)});
  Update({Grid(2, kTaken, 3)});
  // Grid 1 is counted from the board, where it stands at 3 of 3, although its pushed record is
  // kUsed. Grid 2 is counted from its last pushed record, which gives two. The board alone gives
  // one.
  EXPECT_EQ(scura->GetReceiveTaskNum(true), 2);
  EXPECT_EQ(scura->GetReceiveTaskNum(false), 1);
}

// The nine records of a hand-in take their cells by grid; any other count leaves the grids.
TEST_F(ScuraBoardTest, AHandInOfNineRecordsReplacesTheGridsInGridOrder) {
  std::vector<Bean> nine;
  for (int grid = 9; grid >= 1; --grid) nine.push_back(Grid(grid, kTaken));
  Board(nine);
  protos::FinishTask_S reply;
  reply.totalNumber = 40;
  reply.todayTaskNum = 2;
  // One record is not a full hand-in: the total is taken over, but grid 1 keeps its kTaken state.
  reply.taskBean = {Grid(1, kUsed)};
  NetManager::Announce(protos::FinishTask_C::kId, reply);
  EXPECT_EQ(scura->orderData()->sikulaData->totalNumber, 40);
  EXPECT_EQ(scura->GetTaskBean(1)->gridState, kTaken);

  for (int grid = 9; grid >= 1; --grid) reply.taskBean.push_back(Grid(grid, kUsed));
  // Drops the single record left from the first reply, because only a list of exactly nine
  // replaces the grids.
  reply.taskBean.erase(reply.taskBean.begin());
  NetManager::Announce(protos::FinishTask_C::kId, reply);
  const auto& grids = scura->orderData()->sikulaData->quenloLibraryTaskBean;
  for (size_t cell = 0; cell < grids.size(); ++cell) EXPECT_EQ(grids[cell]->taskId, cell + 1);
  EXPECT_EQ(scura->GetTaskBean(1)->gridState, kUsed);
}

TEST_F(ScuraBoardTest, TakenOrdersAreListedByTheirRow) {
  // Row 102 comes before row 105, so grid 3 is listed ahead of grid 1, against the board's order.
  // Grid 2 has not been taken and is left out.
  Board({Grid(1, kTaken, 0, 3, 105), Grid(2, kGet), Grid(3, kTaken, 0, 3, 102)});
  const auto taken = scura->GetAllReceiveOrders();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0]->taskId, 3);
}

TEST(ScuraUtilityTest, TheStatesOfAGrid) {
  struct Case {
    Bean bean, other;
    bool ready, done, update, same;
  };
  // IsSame does not mean equal: it holds when the order is the same and only its progress moved,
  // as from 2 to 3. Identical records give neither an update nor sameness, while a change of state
  // or of row is an update to something else.
  const std::vector<Case> cases = {
      {Grid(1, kTaken, 3, 3), Grid(1, kTaken, 3, 3), true, false, false, false},
      {Grid(1, kTaken, 2, 3), Grid(1, kTaken, 3, 3), false, false, true, true},
      {Grid(1, kTaken, 2, 3), Grid(1, kTaken, 2, 3), false, false, false, false},
      {Grid(1, kUsed, 0, 3), Grid(1, kTaken, 0, 3), false, true, true, false},
      {Grid(1, kTaken, 1, 3, 101), Grid(1, kTaken, 1, 3, 102), false, false, true, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ScuraUtility::IsReceive(*test.bean), test.ready);
    EXPECT_EQ(ScuraUtility::IsComplete(*test.bean), test.done);
    EXPECT_EQ(ScuraUtility::IsUpdate(*test.bean, *test.other), test.update);
    EXPECT_EQ(ScuraUtility::IsSame(*test.bean, *test.other), test.same);
  }
}

class ScuraTextTest : public UiTest {
 protected:
  ScuraTextTest() {
    ReplaceTable<TActivityQuenloLibrary_TaskTypeConfig>(
        "TaskType,TextRule,DefaultKey", {"3,1,", "5,2,", "6,3,", "7,4,scura_name", "8,4,", "9,5,"});
    StartDataModules();
  }
};

// An order is worded by the rule of its kind; a kind without a known rule says nothing.
TEST_F(ScuraTextTest, AnOrderIsWordedByTheRuleOfItsKind) {
  struct Case {
    int kind;
    std::string key, text;
  };
  const std::string wheat = Game::Localize(Item_items::Get(1001)->name);
  const std::string two = "scura_task_plant", one = "scura_task_collect";
  // Kinds map to rules through the table. Rule 1 fills in the target's name and the number, rule 2
  // the number alone, and rule 3 the number and an empty text. Under rule 4 a default key replaces
  // the row's own key, which kind 8 keeps because it has none. Kind 9 has a rule that is not known
  // and kind 99 has no row; both give a single space.
  const std::vector<Case> cases = {
      {3, two, Game::Localize(two, wheat, 4)},
      {5, one, Game::Localize(one, 4)},
      {6, two, Game::Localize(two, 4, "")},
      {7, one, Game::Localize("scura_name")},
      {8, one, Game::Localize(one, "")},
      {9, one, " "},
      {99, one, " "},
  };
  // Progress is 0 and the target 4, so the 4 in the expected texts can only be the target.
  const Bean bean = Grid(1, kTaken, 0, 4);
  for (const Case& test : cases) {
    TActivityQuenloLibrary_Data row;
    row.TaskType = test.kind;
    row.TaskTxT = test.key;
    row.TargetId = 1001;
    EXPECT_EQ(ScuraUtility::GetDescText(*bean, row), test.text) << test.kind;
  }
}

// Each stage takes an equal share of the slider, whatever its threshold; a shortened slider
// shortens every share but the one past the end.
TEST(ScuraStageBarTest, EachStageTakesAnEqualShare) {
  std::vector<Ref<Champion_TimeLimit>> stages;
  for (const int threshold : {100, 300, 600}) {
    stages.push_back(MakeRef<Champion_TimeLimit>());
    stages.back()->Experience = threshold;
  }
  struct Case {
    float score, scale, share;
  };
  // Three stages take a third each. A score of 200 is halfway from 100 to 300, so it gives 1/3 +
  // 1/2 * 1/3 = 1/2. With scale 0.9 the last threshold, 600, reaches 0.9, and only a score beyond
  // it fills the slider to 1.
  const std::vector<Case> cases = {
      {0, 1, 0},   {50, 1, 1.0f / 6}, {200, 1, 0.5f}, {300, 1, 2.0f / 3},
      {900, 1, 1}, {600, 0.9f, 0.9f}, {900, 0.9f, 1},
  };
  for (const Case& test : cases) {
    EXPECT_FLOAT_EQ(ScuraStageBar::ShowSlider(stages, test.score, test.scale), test.share)
        << test.score;
  }
  // Without stages there is no share to divide by, and the result is 0.
  EXPECT_EQ(ScuraStageBar::ShowSlider({}, 50), 0);
}

}  // namespace
}  // namespace thornvale
