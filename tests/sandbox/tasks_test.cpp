#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/parse.h"
#include "protos/task.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "sandbox/tasks.h"
#include "tables/BuildUpdate.h"
#include "tables/MainTask.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kPlantWheat = 10001;
constexpr int kHarvestWheat = 10002;
constexpr int kVisitCottage = 10003;
constexpr int kWheat = 1001;
constexpr int kUpgradeTheWarehouse = 10011;
constexpr int kWarehouse = 801101;
// The coop's visit, which the second era opens beside the chain.
constexpr int kCoopVisit = 60002;

// The server finishes what it counts, takes a finish only for a task that is met, and never
// hands out a completed task again.
TEST(TaskSandbox, TasksAreFinishedOnlyWhenMetAndNeverComeBack) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  const auto running = [&] {
    std::vector<int> ids;
    server.Inspect(client.uid, [&](Player& player) { ids = RunningTasks(player); });
    return ids;
  };
  EXPECT_EQ(running(), std::vector{kPlantWheat});

  protos::TaskTryFinish_C finish;
  finish.taskId = kPlantWheat;
  EXPECT_EQ(client.Ask(finish)->state, kBadRequest) << "the server finishes a planting task";
  finish.force = true;
  EXPECT_EQ(client.Ask(finish)->state, kNotReady) << "not even forced while short";

  server.Arrange(client.uid, [](Player& player) {
    for (int i = 0; i < 3; ++i) player.Raise(CropPlanted{kWheat});
  });
  client.Ask(protos::GetAllCompletedTask_C());
  EXPECT_EQ(running(), std::vector{kHarvestWheat});

  protos::TaskTryGet_C take;
  take.taskId = {kPlantWheat};
  take.force = true;
  const auto taken = client.Ask(take);
  EXPECT_EQ(taken->state, 0);
  EXPECT_EQ(running(), std::vector{kHarvestWheat});

  server.Arrange(client.uid, [](Player& player) { player.Raise(CropReaped{kWheat, 3}); });
  client.Ask(protos::GetAllCompletedTask_C());
  ASSERT_EQ(running(), std::vector{kVisitCottage});
  // A tap is seen by the client alone, so its finish is the report.
  finish.taskId = kVisitCottage;
  finish.force = false;
  EXPECT_EQ(client.Ask(finish)->state, 0);
  EXPECT_EQ(client.Ask(finish)->state, kNotFound);
}

// A task that asks for a building's level counts the level it stands at when the task comes, so a
// warehouse upgraded beforehand finishes it at once, and one upgraded later finishes it then.
TEST(TaskSandbox, ALevelTaskCountsTheLevelAlreadyReached) {
  for (const int levelBefore : {1, 2}) {
    WiredSandbox wired;
    auto& [server, client] = wired;
    client.LogIn();
    const auto warehouse = [](Player& player) {
      return IslandBuildingsOfKind(player, kHomeIsland, kWarehouse).at(0);
    };
    server.Arrange(client.uid, [&](Player& player) {
      warehouse(player)->level = levelBefore;
      GiveTask(player, kUpgradeTheWarehouse);
    });
    client.Ask(protos::GetAllCompletedTask_C());
    const auto completed = [&] {
      std::vector<int> ids;
      server.Inspect(client.uid, [&](Player& player) { ids = CompletedTasks(player); });
      return std::ranges::find(ids, kUpgradeTheWarehouse) != ids.end();
    };
    EXPECT_EQ(completed(), levelBefore == 2) << levelBefore;
    if (levelBefore == 2) continue;

    server.Arrange(client.uid, [&](Player& player) {
      warehouse(player)->level = 2;
      player.Raise(BuildingUpgraded{warehouse(player)});
    });
    client.Ask(protos::GetAllCompletedTask_C());
    EXPECT_TRUE(completed());
  }
}

// A task of no island that waits for no other runs beside whatever the chain has reached, so it
// asks for nothing that another task of no island asks for: the strip never shows one card twice.
// The day's picks are not of them: the server hands one out a day, for a count of its own.
TEST(TaskSandbox, ATaskBesideTheChainCopiesNoTaskOfIt) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  server.Inspect(client.uid, [&](Player& player) {
    using Ask = std::tuple<int, std::string, std::string>;
    std::multiset<Ask> asked;
    std::vector<std::pair<int, Ask>> beside;
    for (const auto& row : player.Rows<thornvale::MainTask_Data>()) {
      if (row->TaskSort != 2 || row->IsAgeTask == 1 || row->InstanceID != 0) continue;
      if (row->Weight > 0) continue;
      const Ask ask{row->TaskType, row->TargetId, row->Describe};
      asked.insert(ask);
      if (row->TaskLimt.empty()) beside.emplace_back(row->id, ask);
    }
    for (const auto& [id, ask] : beside) EXPECT_EQ(asked.count(ask), 1u) << "task " << id;
  });
  server.Arrange(client.uid, [](Player& player) { Profile(player).ageLevel = 2; });
  client.Ask(protos::GetAllCompletedTask_C());
  std::vector<int> running;
  server.Inspect(client.uid, [&](Player& player) { running = RunningTasks(player); });
  EXPECT_NE(std::ranges::find(running, kCoopVisit), running.end()) << "the second era's visit";
}

// The Scura board's task, which the flower bed opens in the fourth era, waits for the board to
// run: before that its go-to had nowhere to lead. It comes with the next answer once the board
// runs.
TEST(TaskSandbox, TheScuraBoardsTaskComesOnlyWhileTheBoardRuns) {
  constexpr int kBuildAFlowerbed = 10012;
  constexpr int kScuraTask = 4030003;
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  const auto holdsTheTask = [&] {
    client.Ask(protos::GetAllCompletedTask_C());
    bool held = false;
    server.Inspect(client.uid, [&](Player& player) {
      held = std::ranges::count(RunningTasks(player), kScuraTask) == 1;
    });
    return held;
  };
  server.Arrange(client.uid, [](Player& player) {
    for (int id = kPlantWheat; id <= kBuildAFlowerbed; ++id) {
      if (player.FindRow<thornvale::MainTask_Data>(id)) CompleteTask(player, id);
    }
    Profile(player).ageLevel = 4;
    Profile(player).level = 8;
  });
  EXPECT_FALSE(holdsTheTask()) << "on the first day, before the board runs";
  server.Arrange(client.uid, [](Player& player) { thornvale::BeginTheScheduleDaysAgo(player, 4); });
  EXPECT_TRUE(holdsTheTask()) << "on the fourth day, while the board runs";
}

// Once the first chain is done, a task that asks for a building's upgrade comes only in an era
// that allows the upgrade, so that the strip never shows a task that cannot be done yet.
TEST(TaskSandbox, AnUpgradeTaskComesOnlyWithTheEraThatAllowsTheUpgrade) {
  constexpr int kTheFirstChainsLast = 10013;
  constexpr int kBuildingUpgrade = 22;
  for (const int era : {1, 2, 3}) {
    WiredSandbox wired;
    auto& [server, client] = wired;
    client.LogIn();
    server.Arrange(client.uid, [era](Player& player) {
      IslandBuildingsOfKind(player, kHomeIsland, kWarehouse).at(0)->level = 2;
      for (int id = kPlantWheat; id <= kTheFirstChainsLast; ++id) {
        if (player.FindRow<thornvale::MainTask_Data>(id)) CompleteTask(player, id);
      }
      Profile(player).ageLevel = era;
    });
    client.Ask(protos::GetAllCompletedTask_C());
    int upgrades = 0;
    server.Inspect(client.uid, [&](Player& player) {
      for (const int id : RunningTasks(player)) {
        const auto row = player.Row<thornvale::MainTask_Data>(id);
        if (row->TaskType != kBuildingUpgrade) continue;
        ++upgrades;
        for (const auto& building :
             IslandBuildingsOfKind(player, kHomeIsland, engine::ParseInt(row->TargetId))) {
          const auto step =
              player.Row<thornvale::BuildUpdate_data>(building->cid * 10 + building->level);
          EXPECT_LE(step->NeedPeoLev, era) << "task " << id << " in era " << era;
        }
      }
    });
    if (era == 3) EXPECT_GT(upgrades, 0) << "the warehouse's next upgrade comes in the third era";
  }
}

// A warehouse already at its top level leaves no upgrade to ask for: its upgrade task counts as
// done, whether it comes now or was already running when the player comes back, and pays its
// reward. A warehouse that can still go up is asked for its upgrade.
TEST(TaskSandbox, AnUpgradeTaskForABuildingAtItsTopLevelCountsAsDone) {
  constexpr int kTheFirstChainsLast = 10013;
  constexpr int kUpgradeOnceMore = 60001;
  constexpr int kTopLevel = 3;
  struct Case {
    int level;
    bool runningBefore;
  };
  for (const auto [level, runningBefore] :
       {Case{kTopLevel, false}, Case{kTopLevel, true}, Case{2, false}}) {
    WiredSandbox wired;
    auto& [server, client] = wired;
    client.LogIn();
    int diamondsBefore = 0;
    server.Arrange(client.uid, [&, level, runningBefore](Player& player) {
      Profile(player).ageLevel = 5;
      for (int id = kPlantWheat; id < kTheFirstChainsLast; ++id) {
        if (player.FindRow<thornvale::MainTask_Data>(id)) CompleteTask(player, id);
      }
      if (runningBefore) {
        CompleteTask(player, kTheFirstChainsLast);
        GiveTask(player, kUpgradeOnceMore);
      } else {
        GiveTask(player, kTheFirstChainsLast);
      }
      IslandBuildingsOfKind(player, kHomeIsland, kWarehouse).at(0)->level = level;
      diamondsBefore = Balance(player, kDiamonds);
    });
    if (runningBefore) {
      client.LogIn();
      client.Ask(protos::GetAllCompletedTask_C());
    } else {
      // The market's visit, which the client reports, ends the chain.
      protos::TaskTryFinish_C visit;
      visit.taskId = kTheFirstChainsLast;
      ASSERT_EQ(client.Ask(visit)->state, 0);
    }
    server.Inspect(client.uid, [&](Player& player) {
      const auto done = CompletedTasks(player);
      const bool completed = std::ranges::find(done, kUpgradeOnceMore) != done.end();
      EXPECT_EQ(completed, level == kTopLevel) << level << " " << runningBefore;
      EXPECT_EQ(Balance(player, kDiamonds) - diamondsBefore, completed ? 3 : 0) << level;
      const auto running = RunningTasks(player);
      EXPECT_EQ(std::ranges::find(running, kUpgradeOnceMore) != running.end(), !completed);
    });
  }
}

// An island's task counts the plantings on that island alone; a task of no island counts them
// wherever they are.
TEST(TaskSandbox, AnIslandsTaskCountsOnlyWhatIsDoneThere) {
  constexpr int kWillow = 102001;
  constexpr int kPlantOnWillow = 20001;
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  protos::TaskTryGet_C take;
  take.taskId = {kPlantOnWillow};
  take.force = true;
  ASSERT_EQ(client.Ask(take)->state, 0);
  const auto plantThreeOn = [&](int island) {
    server.Arrange(client.uid, [island](Player& player) {
      Profile(player).instanceId = island;
      for (int i = 0; i < 3; ++i) player.Raise(CropPlanted{kWheat});
    });
    client.Ask(protos::GetAllCompletedTask_C());
  };
  const auto running = [&] {
    std::vector<int> ids;
    server.Inspect(client.uid, [&](Player& player) { ids = RunningTasks(player); });
    return ids;
  };

  plantThreeOn(kHomeIsland);
  EXPECT_EQ(running(), (std::vector{kPlantOnWillow, kHarvestWheat}));
  plantThreeOn(kWillow);
  EXPECT_EQ(running(), std::vector{kHarvestWheat});
}

}  // namespace
}  // namespace sandbox
