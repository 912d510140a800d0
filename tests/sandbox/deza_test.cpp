/*
 * Drives the Deza activity through client requests and checks how its three grids deal tasks,
 * count steps and lead to points, stage rewards and a box. The tests change the player on the
 * server with Arrange, then read the result back through a fresh request. Counts, points and grid
 * states live in the player's DezaRun, which some tests empty or edit directly to reach a state
 * quickly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "protos/building.h"
#include "protos/deza.h"
#include "sandbox/activities.h"
#include "sandbox/deza.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int kDeza = 57;
// Both belong to the group that SetUp's run deals: one finished task's 10 points reach the first
// stage but not the second.
constexpr int kFirstStage = 5711;
constexpr int kSecondStage = 5712;

class DezaSandbox : public ::testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override {
    client.LogIn();
    // Login comes first, since Arrange works on the player that client.uid names.
    server.Arrange(client.uid, [](Player& player) { thornvale::RunAlone(player, kDeza, 5799); });
  }
  // Each call asks the server anew; a record taken earlier does not follow later spending, so
  // tests call this again after every change.
  engine::Ref<protos::ActivityDezaData> Record() {
    return ReplyOf<protos::GetDezaTask_S>(client.Ask(protos::GetDezaTask_C{}))->dezaData;
  }
  int ClaimStage(int id) {
    protos::GetDezaStageReward_C claim;
    claim.giftId = id;
    return client.Ask(claim)->state;
  }
  // Spends as much energy as asked, each unit a step of the energy grid.
  void SpendEnergy(int energy) {
    server.Arrange(client.uid, [energy](Player& player) { Spend(player, Energy(energy)); });
  }
  // What each grid has counted toward its task.
  std::vector<int> Counts() {
    const auto record = Record();
    std::vector<int> counts;
    for (const auto& grid : record->dezaTaskBean) counts.push_back(grid->curNum);
    return counts;
  }
  // Gains the amount and spends it again.
  static void Spend(Player& player, const Asset& spent) {
    // Granting first makes sure that the payment is covered and leaves the balance as it was. Only
    // the payment counts toward a task.
    Grant(player, spent);
    Pay(player, spent);
  }
};

TEST_F(DezaSandbox, DealsEachGridItsFirstTaskAndCountsItsSteps) {
  const auto record = Record();
  ASSERT_EQ(record->dezaTaskBean.size(), 3u);
  EXPECT_EQ(record->dezaTaskBean[0]->taskId, 57101);
  EXPECT_EQ(record->dezaTaskBean[0]->needNum, 3);
  EXPECT_EQ(record->groupId, 5701);
  EXPECT_EQ(record->endTime, kNow + 7 * kDayMs);
  // The refresh is one day after a moment one second before kNow, whereas the end above is
  // measured from kNow itself.
  EXPECT_EQ(record->taskRefreshTime, kNow - 1000 + kDayMs);

  // Three units meet needNum exactly, so the task pays its 10 points and the grid moves on to its
  // next task with the count back at 0.
  SpendEnergy(3);
  const auto after = Record();
  EXPECT_EQ(after->curPoint, 10);
  EXPECT_EQ(after->todayTaskNum, 1);
  EXPECT_EQ(after->dezaTaskBean[0]->taskId, 57102);
  EXPECT_EQ(after->dezaTaskBean[0]->curNum, 0);
}

TEST_F(DezaSandbox, PaysAStageOnceAndOnlyWhenItsScoreIsReached) {
  EXPECT_EQ(ClaimStage(kFirstStage), kNotReady);
  SpendEnergy(3);
  EXPECT_EQ(ClaimStage(kFirstStage), 0);
  // A stage already paid gives the same state as one not yet reached, so the list of claimed ids
  // below is what tells them apart.
  EXPECT_EQ(ClaimStage(kFirstStage), kNotReady);
  EXPECT_EQ(ClaimStage(kSecondStage), kNotReady);
  EXPECT_EQ(Record()->alreadyGetIdList, std::vector<int>{kFirstStage});
}

TEST_F(DezaSandbox, OpensTheBoxOnceEveryGridIsDoneAndRefusesASecond) {
  EXPECT_EQ(client.Ask(protos::GetDezaBoxReward_C{})->state, kNotReady);
  // The reply is dropped on purpose: the loop below can only mark grids that the run already
  // holds.
  Record();
  server.Arrange(client.uid, [](Player& player) {
    for (auto& [gridId, grid] : player.Part<DezaRun>().grids) grid->gridState = 2;
  });
  const auto opened = client.Ask(protos::GetDezaBoxReward_C{});
  ASSERT_EQ(opened->state, 0);
  EXPECT_EQ(ReplyOf<protos::GetDezaBoxReward_S>(opened)->boxState, 2);
  EXPECT_EQ(client.Ask(protos::GetDezaBoxReward_C{})->state, kNotReady);
  EXPECT_EQ(Record()->boxState, 2);
}

// The energy grid counts energy spent, the diamonds grid diamonds spent, and the clearing grid the
// things cleared that carry its tag (the trees' 4); nothing else counts.
TEST_F(DezaSandbox, EachGridCountsOnlyWhatItsKindSpendsOrClears) {
  constexpr int kWeeds = 860004;
  constexpr int kStump = 860005;
  struct Case {
    const char* what;
    std::function<void(Player&)> act;
    std::vector<int> counts;
  };
  // Amounts stay below what finishes a first task: 2 energy of the 3 needed shows as a count of 2,
  // while 3 would deal the next task and show 0.
  const Case cases[] = {
      {"energy spent", [](Player& p) { Spend(p, Energy(2)); }, {2, 0, 0}},
      {"energy gained", [](Player& p) { Grant(p, Energy(2)); }, {0, 0, 0}},
      {"diamonds spent", [](Player& p) { Spend(p, Diamonds(1)); }, {0, 1, 0}},
      {"coins spent", [](Player& p) { Spend(p, Coins(9)); }, {0, 0, 0}},
      {"weeds cleared", [](Player& p) { p.Raise(ThingCleared{kWeeds}); }, {0, 0, 0}},
  };
  for (const Case& test : cases) {
    server.Arrange(client.uid, [&](Player& player) {
      // Emptied before each act so that no count carries over from the previous case; the act
      // itself must then work on a run with no grids dealt yet.
      player.Part<DezaRun>() = {};
      test.act(player);
    });
    EXPECT_EQ(Counts(), test.counts) << test.what;
  }
  // A stump cleared on the island spends its energy and finishes the clearing grid's first task.
  server.Arrange(client.uid, [](Player& player) {
    SetHeld(player, Energy(50));
    player.Part<DezaRun>() = {};
  });
  protos::BuildingUnLock_C unlock;
  unlock.sid = Look([](Player& player) { return BuildingsOfKind(player, kStump).front()->sid; });
  unlock.cid = kStump;
  ASSERT_EQ(client.Ask(unlock)->state, 0);
  const auto record = Record();
  // The stump's 2 energy leave the energy task one short of its 3, so the 10 points come from the
  // clearing task alone.
  EXPECT_EQ(record->dezaTaskBean[0]->curNum, 2);
  EXPECT_EQ(record->dezaTaskBean[2]->taskId, 57302);
  EXPECT_EQ(record->curPoint, 10);
}

// The period's last task closes the grids whose tasks still run, until the next period.
TEST_F(DezaSandbox, ThePeriodsLastTaskClosesEveryGrid) {
  // Tasks finished add up across grids: two by energy, one by diamonds, and the fourth by the
  // clearing below. The diamonds grid is by then on its second task, 57202, and closes with it
  // unfinished.
  SpendEnergy(3);
  SpendEnergy(10);
  server.Arrange(client.uid, [](Player& player) { Spend(player, Diamonds(2)); });
  const auto record = Record();
  EXPECT_EQ(record->todayTaskNum, 3);
  server.Arrange(client.uid, [](Player& player) { player.Raise(ThingCleared{860001}); });
  const auto closed = Record();
  EXPECT_EQ(closed->todayTaskNum, 4);
  for (const auto& grid : closed->dezaTaskBean) EXPECT_EQ(grid->gridState, 2) << grid->gridId;
  EXPECT_EQ(closed->dezaTaskBean[1]->taskId, 57202);
}

// The sample schedule runs the Deza tasks twice, each run with its own group and theme, and a
// stage of the other group cannot be claimed.
TEST_F(DezaSandbox, EachRunOfTheSampleScheduleDealsItsOwnGroup) {
  constexpr int64_t kHourMs = 3'600'000;
  struct Case {
    int day;
    int group;
    int theme;
    int otherStage;
  };
  for (const Case c : {Case{3, 5701, 3, 5721}, Case{21, 5720, 1, kFirstStage}}) {
    server.Arrange(client.uid, [day = c.day](Player& player) {
      auto& schedule = player.Part<ActivitySchedule>();
      schedule.announced.clear();
      // Moves the schedule's start back so that now falls an hour into the wanted day: for day 3,
      // 73 hours after the start.
      schedule.from = player.Now() - day * kDayMs - kHourMs;
      schedule.seasonsHeld = true;
      player.Part<DezaRun>() = {};
    });
    const auto record = Record();
    EXPECT_EQ(record->groupId, c.group) << "day " << c.day;
    EXPECT_EQ(record->themeId, c.theme) << "day " << c.day;
    EXPECT_EQ(record->dezaTaskBean.size(), 3u) << "day " << c.day;
    // The first stage is within reach at 10 points, so at 100 its refusal on day 21 is not for
    // want of score.
    server.Arrange(client.uid, [](Player& player) { player.Part<DezaRun>().curPoint = 100; });
    EXPECT_NE(ClaimStage(c.otherStage), 0) << "day " << c.day;
  }
}

}  // namespace
}  // namespace sandbox
