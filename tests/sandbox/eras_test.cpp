#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "protos/ship_order.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/sign_in.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kCottage = 800101;
constexpr int kDone = 0;

// The era's tasks as a save keeps them.
struct StoredEraTasks {
  static constexpr char kName[] = "era_tasks";
  int level = 0;
  std::map<int, CountedTask> byTask;

  void Fields(auto& visit) {
    visit("level", level);
    visit("byTask", byTask);
  }
};

// The era tasks that a login sends, as {taskId, taskState}.
std::vector<std::pair<int, int>> EraTasksAtLogin(WireClient& client) {
  std::vector<std::pair<int, int>> tasks;
  const auto bean = client.LogIn()->updates->ageTaskBean;
  if (!bean) return tasks;
  for (const auto& task : bean->ageTaskList) tasks.emplace_back(task->taskId, task->taskState);
  return tasks;
}

// What opens with the third era opens as the cottage's upgrade reaches it, and does not wait for
// the next level of experience: the newbie calendar starts and the ship comes in.
TEST(ErasSandbox, TheCalendarAndTheShipOpenAsTheirEraIsReached) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  server.Arrange(client.uid, [](Player& player) {
    Profile(player).level = 1;
    Profile(player).ageLevel = 2;
    player.Raise(BuildingUpgraded{BuildingsOfKind(player, kCottage).at(0)});
  });
  int era = 0;
  int calendar = 0;
  server.Inspect(client.uid, [&](Player& player) {
    era = Profile(player).ageLevel;
    calendar = player.Part<SignIn>().group;
  });
  EXPECT_EQ(era, 3);
  EXPECT_NE(calendar, 0);
  const auto ship = client.Ask(protos::TryRefreshShipOrder_C{})->updates->shipOrderData;
  ASSERT_TRUE(ship);
  EXPECT_TRUE(ship->infoPackage);
}

// A save that reached its era before the era had rows kept an empty list for it; once the rows
// come, its next login gives it their tasks. A list that holds tasks is kept as it is, even when
// they are all done.
TEST(ErasSandbox, AnEmptyListOfTheErasTasksFillsAtLoginButADoneOneStaysDone) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  server.Arrange(client.uid, [](Player& player) {
    Profile(player).ageLevel = 5;
    player.Part<StoredEraTasks>() = {.level = 5};
  });
  EXPECT_EQ(EraTasksAtLogin(client),
            (std::vector<std::pair<int, int>>{{50021051, 1}, {50021052, 1}}));

  server.Arrange(client.uid, [](Player& player) {
    player.Part<StoredEraTasks>().byTask = {{50021051, {.curNum = 1, .state = kDone}},
                                            {50021052, {.curNum = 3, .state = kDone}}};
  });
  EXPECT_EQ(EraTasksAtLogin(client),
            (std::vector<std::pair<int, int>>{{50021051, kDone}, {50021052, kDone}}));
}

}  // namespace
}  // namespace sandbox
