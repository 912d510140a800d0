#include "protos/task_records.h"
#include "sandbox/server/player.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kPickedTask = 10012;
constexpr int kAdd = 1;

using RandomTaskJourney = Journey;

// A task that the server picks joins the strip as any main task does.
TEST_F(RandomTaskJourney, APickedTaskJoinsTheStripBesideTheChain) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const int cells = player.Count("MainTaskView/Content/*");
  server.Arrange([](sandbox::Player& farmer) {
    const auto picked = MakeRef<protos::RandomTask>();
    picked->taskId = kPickedTask;
    picked->state = kAdd;
    farmer.updates->randomTask.push_back(picked);
  });
  player.Sync();
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Shot("a picked task");
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), cells + 1);
}

}  // namespace
}  // namespace thornvale
