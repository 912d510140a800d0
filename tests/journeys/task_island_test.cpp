/*
 * Journeys that fly the player to a small island, raise its task counts by granting coins and
 * diamonds, open its hut for rewards and fly home again. One fixture holds the trip, the gains and
 * the lookup of tasks; a second builds on it with the road through the airport and two ways home.
 * Gains are made after landing, because a stay's counts start from zero. Several checks depend on
 * when the camera has finished gliding to the hut, which the open view reports through
 * canHandleTask.
 */
#include "core/game.h"
#include "orders/airport/views/airport_task_view.h"
#include "player/currency_data_module.h"
#include "protos/currency.h"
#include "protos/item.h"
#include "services/input/gesture_service.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/islands/island_const.h"
#include "world/islands/island_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kPebbleIsle = 1;
// The star matches the children of Content, and an index in brackets after it picks one, counting
// from 0, so "[3]" is the fourth task.
constexpr char kTasks[] = "AirportTaskView/Content/*";
// Where the hut stands on the island's own map.
const Vec3i kHutOnTheMap{3, 2, 0};

class TaskIslandJourney : public Journey {
 protected:
  // The trip has no player's road to it yet: the island controller is asked straight away.
  void FlyToPebbleIsle() {
    player.EnterIsland();
    IslandController::Instance().GotoIsland(kPebbleIsle);
    player.WaitFor(std::string(kTasks) + "[3]");
    // The tasks are listed before the camera has arrived, so the list alone is not enough to wait
    // for. The view may not be open yet, hence the null check.
    player.WaitUntil("the camera shows the hut", [] {
      const auto view = FindOpenView<AirportTaskView>();
      return view && view->canHandleTask;
    });
    player.WaitUntilQuiet();
  }

  // The top bar counts a gain up as its coins fly in.
  void WaitForCount(int task, const std::string& count) {
    // The count climbs through values in between, so it is polled until the whole text matches
    // instead of being read once.
    player.WaitUntil("the count " + count,
                     [&] { return player.Reads(TaskAt(task) + "/count") == count; });
  }

  static Vec2i HutCell() {
    // The island's world position becomes a cell, the hut's offset on the map is added, and the
    // height is dropped. Callers that ask the world for a building put the height back as 0.
    return Vec2i(WorldUtil::WorldPos2CellPos(IslandConst::IsLandPosition) + kHutOnTheMap);
  }

  std::string TaskAt(int index) { return std::string(kTasks) + "[" + std::to_string(index) + "]"; }

  // Coins and diamonds granted as a feature grants them, flying to the top bar, which counts
  // them up as gains.
  void Gain(int coins, int diamonds) {
    for (const auto [type, amount] :
         {std::pair{CurrencyType::Co, coins}, {CurrencyType::Di, diamonds}}) {
      // A zero amount is skipped, so Gain(30, 0) grants coins alone.
      if (amount <= 0) continue;
      // The drop starts from the callback and only for a granted change. Type and amount are
      // captured by value, so the callback does not depend on the loop's variables.
      Game::DataCurrency()->AddCurrency(type, amount, {kNoOwner, [type, amount](bool granted) {
                                                         if (granted)
                                                           DropHelper::Drop(
                                                               DropSetting(type, amount), {});
                                                       }});
    }
    player.WaitUntilQuiet();
  }
};

TEST_F(TaskIslandJourney, GainsOpenTheHutWhoseRewardsTheServerGrantsOnce) {
  FlyToPebbleIsle();
  EXPECT_FALSE(Injected<IGestureService>()->IsLockScreen(LockType::All))
      << "the trip's lock ends once the island is shown";
  EXPECT_EQ(IslandController::Instance().GetMode(), IslandMode::InIsland);
  EXPECT_EQ(player.Reads(TaskAt(1) + "/count"), "0/50");
  EXPECT_TRUE(player.Sees(TaskAt(0) + "/lockIcon"));
  player.Shot("task island");

  player.Tap(TaskAt(0) + "/BgButton");
  player.WaitFor("AirportTaskView/TaskRoot");
  EXPECT_EQ(player.Reads("AirportTaskView/TaskRoot/Title"), "Open the treasure hut");
  player.Wait(0.5);  // Until the panel has faded in.
  player.Shot("a task's panel");

  Gain(30, 0);
  WaitForCount(1, "30/50");
  // With the 30 from before this makes 170 coins, past the 50 that task 1 asks for. Together with
  // the 5 diamonds it completes the other tasks, and the hut's own task 0 with them.
  Gain(140, 5);
  player.WaitFor(TaskAt(0) + "/completeIcon");
  EXPECT_TRUE(player.Sees(TaskAt(1) + "/completeIcon"));
  EXPECT_TRUE(player.Sees(TaskAt(2) + "/completeIcon"));
  EXPECT_FALSE(player.Sees(TaskAt(3) + "/count")) << "a done task hides its count";
  player.WaitFor(TaskAt(0) + "/completeIcon");
  player.WaitFor("AirportTaskView_BuildingTip/completeButton");

  // Read after the gains, so that the 300 checked below come from the hut alone. The server's
  // record is cleared for the same reason: the message counts then cover just the tap.
  const int coins = server.Coins();
  server.Forget();
  player.Tap(PictureOf(HutCell()));
  player.WaitFor("PopupRewardView");
  player.WaitUntilQuiet();
  player.Shot("the hut's rewards");
  EXPECT_EQ(server.Count<protos::AddOrRmItem_C>(), 1);
  EXPECT_EQ(server.Count<protos::CurrencyChanged_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 300);
  EXPECT_GE(server.Only<protos::AddOrRmItem_C>()->item.size(), 2);
  EXPECT_FALSE(World::Current()->HasBuilding(Vec3i(HutCell(), 0))) << "the hut is gone";
}

TEST_F(TaskIslandJourney, ARefusedGrantKeepsTheHutAndItsRewardsForTheNextTap) {
  FlyToPebbleIsle();
  Gain(150, 5);
  player.WaitFor("AirportTaskView_BuildingTip/completeButton");

  // The refusal must be in place before the tap. It meets one grant only: the second tap below
  // succeeds without it being lifted.
  server.Refuse<protos::AddOrRmItem_C>();
  player.Tap("AirportTaskView_BuildingTip/completeButton");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("PopupRewardView"));
  EXPECT_TRUE(World::Current()->HasBuilding(Vec3i(HutCell(), 0)));
  // A copy, taken before Forget clears the record, to compare with the second request.
  const auto refused = server.Only<protos::AddOrRmItem_C>()->item;

  server.Forget();
  player.Tap(PictureOf(HutCell()));
  player.WaitFor("PopupRewardView");
  // An assertion that stops the test, since the loop below indexes the new list by the old one's
  // size. Equal ids in equal order show that the rewards were not drawn afresh.
  ASSERT_EQ(server.Only<protos::AddOrRmItem_C>()->item.size(), refused.size());
  for (size_t i = 0; i < refused.size(); ++i)
    EXPECT_EQ(server.Only<protos::AddOrRmItem_C>()->item[i]->cid, refused[i]->cid);
}

TEST_F(TaskIslandJourney, BackFromABattleTheTasksAreAsTheyWereAndTakeTapsAtOnce) {
  FlyToPebbleIsle();
  Gain(30, 0);
  WaitForCount(1, "30/50");
  IslandController::Instance().OnBattleEndGotoIsland();
  player.WaitFor(TaskAt(3));
  EXPECT_EQ(player.Reads(TaskAt(1) + "/count"), "30/50");
  // Asked without waiting for a glide, unlike after the flight out.
  EXPECT_TRUE(FindOpenView<AirportTaskView>()->canHandleTask);
}

// Flown out from the airport's list of islands, reached from its balloon flights, the player comes
// home by the home button, tapped twice in a hurry, or by the back key, pressed three times within
// a tenth of a second, which waits until the balloon has landed.
class WayHomeJourney : public TaskIslandJourney,
                       public testing::WithParamInterface<bool /* by the back key */> {
 protected:
  static constexpr int kIslandsLevel = 6;

  void FlyFromTheAirport() {
    player.EnterIsland();
    // The level is raised on the server after the farm has been entered, so the game is restarted
    // to load it.
    server.SetLevel(kIslandsLevel);
    player.Restart();
    player.WaitUntilQuiet();
    player.OpenBy(island::kAirport, "BallonDuplicateShowView/IslandsBtn");
    player.Shot("the balloon's flights");
    // A quick second tap lands on no button, and leaves the airport's choice open.
    player.DoubleTap("BallonDuplicateShowView/IslandsBtn");
    player.WaitFor("AirportSelectView/islandButton");
    player.Wait(1);
    player.OpenBy("AirportSelectView/islandButton", "AirportView/Content/*[0]/GoBtn");
    player.Tap("AirportView/Content/*[0]/GoBtn");
    // Returns once the tasks are listed, without waiting for the camera, so that the test can try
    // to leave during the glide.
    player.WaitFor(TaskAt(3));
  }

  void GoHome() {
    if (GetParam()) {
      // Each press takes two frames: the later ones come while the farm is still on its way.
      for (int press = 0; press < 3; ++press) player.Back();
    } else {
      player.DoubleTap("AirportTaskView/HomeBtn");
    }
  }

  static bool OnTheIsland() {
    return IslandController::Instance().GetMode() == IslandMode::InIsland;
  }
};

TEST_P(WayHomeJourney, LeadsBackToTheFarmAsItWasAndForgetsTheIslandsTasks) {
  FlyFromTheAirport();
  // This first attempt falls within the glide and must have no effect; the same call further down,
  // after the glide, does lead home.
  GoHome();
  player.Wait(0.5);
  EXPECT_TRUE(OnTheIsland()) << "not while the camera still glides to the hut";
  player.WaitUntil("the camera shows the hut", [] {
    const auto view = FindOpenView<AirportTaskView>();
    return view && view->canHandleTask;
  });
  Gain(30, 0);
  WaitForCount(1, "30/50");
  const int coins = server.Coins();
  player.Shot("the way home");

  GoHome();
  player.WaitUntilGone("AirportTaskView");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("Popup_tip_twoBtnOneX")) << "no offer to quit on the way home";
  EXPECT_FALSE(OnTheIsland());
  EXPECT_FALSE(World::Current()->HasBuilding(Vec3i(HutCell(), 0)));
  EXPECT_TRUE(World::Current()->HasBuilding(Vec3i(island::kAirport, 0))) << "the farm is back";
  EXPECT_TRUE(player.Sees("hud_main"));
  EXPECT_TRUE(player.Sees("FeaturesView"));
  // The coins were read after the gain of 30, so equality means the flight home neither takes them
  // back nor pays them twice.
  EXPECT_EQ(server.Coins(), coins) << "what was gained on the island is kept";
  EXPECT_FALSE(Injected<IGestureService>()->IsLockScreen(LockType::All));

  IslandController::Instance().GotoIsland(kPebbleIsle);
  player.WaitFor(TaskAt(3));
  EXPECT_EQ(player.Reads(TaskAt(1) + "/count"), "0/50") << "a new stay starts from nothing";
}

INSTANTIATE_TEST_SUITE_P(ByButtonOrBackKey, WayHomeJourney, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "BackKey" : "HomeButton";
                         });

TEST_F(TaskIslandJourney, ATripToAnIslandWithNothingToShowGivesTheScreenBack) {
  constexpr int kNoSuchIsland = 99;
  player.EnterIsland();
  IslandController::Instance().GotoIsland(kNoSuchIsland);
  // A fixed wait, as no view will open that could be waited for.
  player.Wait(1);
  EXPECT_FALSE(player.Sees("AirportTaskView"));
  EXPECT_FALSE(Injected<IGestureService>()->IsLockScreen(LockType::All));
  // The way home must still work after a trip that showed nothing.
  IslandController::Instance().GotoFarm();
  player.WaitFor("hud_main");
}

}  // namespace
}  // namespace thornvale
