#include "core/client_state.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "protos/task.h"
#include "sandbox/server/player.h"
#include "sandbox/tasks.h"
#include "tasks/views/main_task_grid.h"
#include "tests/support/back_steps.h"
#include "tests/support/island.h"
#include "tests/support/island_chest.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"
#include "tests/support/task_window.h"
#include "tests/support/willow_isle.h"

namespace thornvale {
namespace {

using willow_isle::kWillow;
constexpr int kAmber = 103001;
// Willow's two tasks, which open Amber Reef once done.
constexpr int kWillowsTasks[] = {20001, 20002};
// The coop's visit, which the second era opens beside the chain.
constexpr int kVisitCoop = 60002;
constexpr int kPlantAtHome = 10001;
constexpr int kPlantOnWillow = 20001;
// Home tasks whose buildings, the warehouse and the old bakery, stand on the home island only.
// The warehouse stands on every farm, the old bakery's ruin on none of these.
struct HomeBuildingsTask {
  int id;
  const char* title;
  bool standsAtHome;
};
constexpr HomeBuildingsTask kHomeBuildingsTasks[] = {{60001, "Upgrade the Warehouse", true},
                                                     {60004, "Repair the old bakery", false}};
constexpr char kWindow[] = "MainTaskWindowView";
constexpr char kWillowCell[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[0]";
constexpr char kAmberGo[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[1]/Btn";
constexpr char kFind[] = "MainTaskWindowView/Find";
constexpr char kFirstMaterial[] = "MainTaskWindowView/ItemRoot2/*[0]";

class IslandTaskStripJourney : public Journey {
 protected:
  void LandOnWillow() {
    willow_isle::SailThere(player, server, 6);
    ASSERT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kWillow);
  }
  // Willow done, through the islands' page to Amber Reef, whose planting comes in a card.
  void SailToAmber() {
    server.Arrange([](sandbox::Player& farmer) {
      for (const int task : kWillowsTasks) sandbox::CompleteTask(farmer, task);
    });
    player.EnterIsland();
    server.SetLevel(6);
    player.Sync();
    player.WaitUntilQuiet();
    player.Tap("CommonView/DuplicateShowBtn");
    player.WaitFor("RewardView", 10);
    TakeTheChestOf(player, kWillowCell);
    player.Tap(kAmberGo);
    player.WaitFor(kFind, 30);
    ASSERT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kAmber);
    ASSERT_EQ(player.Reads("MainTaskWindowView/Title"), "Plant 3 Wheat");
  }
  std::string CellOf(int task) { return CellOfTask(player, task); }
  // The tasks of the strip's cards, from the top.
  std::vector<int> TasksDownTheStrip() {
    std::vector<int> tasks;
    for (int place = 0; place < player.Count("MainTaskView/Content/*"); ++place) {
      const auto cell = player.Find(Format("MainTaskView/Content/*[{0}]", place));
      if (const auto grid = cell->GetInChildren<MainTaskGrid>())
        tasks.push_back(grid->MainTaskID());
    }
    return tasks;
  }
  // The window of each task on the strip, opened from its cell, leaves the island's three plots in
  // sight, wherever the cell stands.
  void ExpectEachTasksWindowBesideThePlots(const char* island) {
    for (int place = 0; place < player.Count("MainTaskView/Content/*"); ++place) {
      player.Tap(Format("MainTaskView/Content/*[{0}]", place));
      player.WaitFor(kFind);
      player.Wait(0.5);
      player.Shot(Format("the window of the cell {0} on {1}", place, island));
      const Rect window = ScreenRect(player.Find("MainTaskWindowView/Window"));
      for (const Vec2i plot : {island::kPlotA, island::kPlotB, island::kPlotC}) {
        const std::optional<Vec2> spot = player.OnScreen(plot);
        ASSERT_TRUE(spot) << island << ", plot " << plot.x << " " << plot.y;
        EXPECT_FALSE(window.Contains(*spot))
            << island << ", cell " << place << ", plot " << plot.x << " " << plot.y;
      }
      player.WaitUntilGone(kWindow, 15);
    }
  }
  // The back key shuts the window alone, with no offer to quit over the island.
  void OpenAndShutQuickly(int taskId) {
    player.Click(CellOf(taskId));
    player.WaitFor(kFind);
    back_steps::LeaveByBack(player, kWindow, 0.3, "Popup_tip_twoBtnOneX");
  }
  // The home tasks stand lowest, under the strip's edge, till the strip is pulled up.
  void PullUpTheStrip() {
    player.Drag(CellOf(kPlantAtHome), {ScreenPoint{160, 150}});
    player.Wait(2);
  }
  void OpenTheWindowOf(int taskId) {
    player.Tap(CellOf(taskId));
    player.WaitFor(kFind);
    player.Wait(0.5);
  }
  void GoTo(int taskId) {
    player.Tap(CellOf(taskId));
    player.WaitFor(kFind);
    player.Tap(kFind);
    player.WaitUntilGone(kWindow, 2);
    player.Wait(1);
  }
};

// Landing on Willow for the first time, the island's planting comes in a card by itself. Its
// magnifier leads to a plot with the hand, and the back key shuts it alone, with no offer to quit.
class LandingCardJourney : public IslandTaskStripJourney,
                           public testing::WithParamInterface<bool> {};

TEST_P(LandingCardJourney, LeadsToAPlotOrGoesByTheBackKey) {
  player.EnterIsland();
  server.SetLevel(6);
  player.Sync();
  player.WaitUntilQuiet();
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor("InstanceEntryView");
  player.Wait(2);
  player.Tap(willow_isle::kGo);
  player.WaitFor(kFind, 30);
  ASSERT_EQ(player.Reads("MainTaskWindowView/Title"), "Plant 3 Wheat");
  player.Wait(0.5);
  if (!GetParam()) {
    back_steps::LeaveByBack(player, kWindow, 0.3, "Popup_tip_twoBtnOneX");
    return;
  }
  player.Tap(kFind);
  player.WaitUntilGone(kWindow, 2);
  player.Wait(1.5);
  player.Shot("Willow's landing card, followed");
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
}

INSTANTIATE_TEST_SUITE_P(Endings, LandingCardJourney, testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "TheMagnifier" : "TheBackKey");
});

// Landing on Amber Reef, the island's planting comes in a card by itself that stays for its time:
// a quick click on its magnifier a moment later leads to a plot with the hand.
TEST_F(IslandTaskStripJourney, AnotherIslandsLandingCardWaitsForItsMagnifier) {
  SailToAmber();
  player.Wait(1.5);
  player.Shot("Amber's landing card");
  player.Click(kFind);
  player.WaitUntilGone(kWindow, 2);
  player.Wait(1.5);
  player.Shot("Amber's landing card, followed");
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
}

// A click meant for the landing card's magnifier that comes just as the card's time runs out lands
// on the going card, not on the island behind it; a moment later the place is the island's again.
TEST_F(IslandTaskStripJourney, AClickAsTheLandingCardGoesReachesNothingBehindIt) {
  SailToAmber();
  const Rect magnifier = ScreenRect(player.Find(kFind));
  const ScreenPoint spot{magnifier.center().x, magnifier.center().y};
  int islandTaps = 0;
  const Ref<RefCounted> listener = MakeRef<RefCounted>();
  Game::Event().Listen(LocalMessageType::EVENT_TAP_GESTURE,
                       {listener.get(), [&] { ++islandTaps; }});
  player.WaitUntil("the card's time to run out", [&] { return !player.Sees(kWindow); }, 15);
  player.Click(spot);
  player.Wait(0.5);
  EXPECT_EQ(islandTaps, 0);
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));

  player.Wait(1);
  player.Click(spot);
  player.Wait(0.5);
  EXPECT_EQ(islandTaps, 1);
}

// Tasks of no island stand on every island's strip beside the island's own. Away from home, the go
// of one whose building stands at home finds nothing and asks the server to check the task again,
// without a word; the planting of either leads to a plot of the island the player is on.
TEST_F(IslandTaskStripJourney, AwayFromHomeAGoToAHomeBuildingFindsNothingAndIsCheckedAgain) {
  LandOnWillow();
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), 3);
  CellOf(kPlantOnWillow);

  server.Forget();
  GoTo(kVisitCoop);
  player.Shot("the coop looked for away from home");
  EXPECT_FALSE(player.SeesText("Go back to your home island to find this."));
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));
  EXPECT_EQ(server.Count<protos::CheckTaskFungas_C>(), 1);

  for (const int planting : {kPlantAtHome, kPlantOnWillow}) {
    GoTo(planting);
    EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2")) << "task " << planting;
    player.Wait(4);
  }

  // At home the island's own task leaves the strip, and the coop's go-to leads to it.
  willow_isle::SailHome(player);
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), 2);
  GoTo(kVisitCoop);
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
}

// Landing on Willow with the warehouse's upgrade running, the cards stand in their order from the
// first sight: the tasks of no island above the island's own, and none changes places a moment
// later under a finger that reaches for the card it saw.
TEST_F(IslandTaskStripJourney, WillowsCardsKeepThePlacesTheyShowAtTheLanding) {
  constexpr int kUpgradeWarehouse = 60001;
  server.Arrange([](sandbox::Player& farmer) { sandbox::PickTask(farmer, kUpgradeWarehouse); });
  LandOnWillow();
  const std::vector<int> landing = TasksDownTheStrip();
  player.Shot("Willow's cards at the landing");
  ASSERT_EQ(landing.size(), 4u);
  EXPECT_EQ(landing.back(), kPlantOnWillow);
  player.Wait(4);
  EXPECT_EQ(TasksDownTheStrip(), landing);
}

// A player with the warehouse's upgrade and the old bakery's repair running finds them on Willow's
// strip among the tasks of no island, above the island's own. Their windows there list the
// materials of a building that stands at home, as they do at home, and no cell's window logs a
// fault, however quickly the player opens and shuts them.
TEST_F(IslandTaskStripJourney, HomeBuildingsWindowsAwayFromHomeListTheirMaterials) {
  server.Arrange([](sandbox::Player& farmer) {
    for (const HomeBuildingsTask& task : kHomeBuildingsTasks) sandbox::PickTask(farmer, task.id);
  });
  LandOnWillow();
  PutEveryTaskWindowAway(player);
  for (const int task : {kVisitCoop, kPlantAtHome}) OpenAndShutQuickly(task);
  for (const auto& [task, title, standsAtHome] : kHomeBuildingsTasks) {
    OpenTheWindowOf(task);
    player.Shot(Format("the window of {0} on Willow", title));
    EXPECT_TRUE(player.SeesText(title));
    EXPECT_EQ(player.Sees(kFirstMaterial), standsAtHome) << title;
    player.Back();
    player.WaitUntilGone(kWindow);
    OpenAndShutQuickly(task);
  }
  // The island's own task stands lowest, under the strip's edge, till the strip is scrolled.
  player.Wheel("MainTaskView/Content/*[2]", -5);
  player.Wait(1);
  OpenAndShutQuickly(kPlantOnWillow);
}

// The warehouse's upgrade lists the planks, nails and coins of the warehouse's next level on
// Willow, and the same after the game restarts there, where only Willow's buildings are loaded.
TEST_F(IslandTaskStripJourney, AnUpgradesWindowListsTheSameMaterialsAfterARestartAwayFromHome) {
  constexpr int kUpgradeWarehouse = 60001;
  constexpr int kPlank = 1503;
  const std::vector<std::string> kNeeds = {"<color=#FF635C>1</color>/2", "/2", "/50"};
  server.Arrange([](sandbox::Player& farmer) { sandbox::PickTask(farmer, kUpgradeWarehouse); });
  LandOnWillow();
  server.Set(sandbox::Items(kPlank, 1));
  player.Sync();
  player.WaitUntilQuiet();
  for (const bool restarted : {false, true}) {
    if (restarted) {
      player.Quit();
      player.Launch();
      player.WaitUntil("Willow Isle", [] {
        return ClientState::IsCurrent(ClientState::STATE_INSTANCE) && !LoaderBarUI::GetLoaderBar();
      });
      player.WaitUntilQuiet();
      PutEveryTaskWindowAway(player);
      ASSERT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kWillow);
    }
    PullUpTheStrip();
    OpenTheWindowOf(kUpgradeWarehouse);
    player.Shot(restarted ? "the warehouse's upgrade after a restart on Willow"
                          : "the warehouse's upgrade on Willow");
    ASSERT_TRUE(player.Sees(kFirstMaterial)) << "restarted " << restarted;
    for (size_t row = 0; row < kNeeds.size(); ++row) {
      const std::string count =
          player.Reads(Format("MainTaskWindowView/ItemRoot2/*[{0}]/Text", row));
      EXPECT_TRUE(count.ends_with(kNeeds[row])) << count << ", restarted " << restarted;
    }
    player.Back();
    player.WaitUntilGone(kWindow);
  }

  // There the nail's magnifier opens the ways to get nails. The warehouse's own asks the server to
  // check the task again, and goes nowhere: the warehouse stands at home.
  OpenTheWindowOf(kUpgradeWarehouse);
  player.Tap("MainTaskWindowView/ItemRoot2/*[1]");
  player.WaitFor("CurrencyCommonView");
  back_steps::LeaveByBack(player, "CurrencyCommonView", 0.3, "Popup_tip_twoBtnOneX");
  server.Forget();
  GoTo(kUpgradeWarehouse);
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));
  EXPECT_EQ(server.Count<protos::CheckTaskFungas_C>(), 1);
}

// Sowing on Willow replaces the island's planting, low on the strip, and the planting at home, and
// the replacing cells move up as they come. Each window that the replacements open stands beside a
// cell of the strip as it follows it, and never below the screen's bottom.
TEST_F(IslandTaskStripJourney, AReplacedTasksWindowOpensBesideItsCellOnTheScreen) {
  LandOnWillow();
  ASSERT_EQ(player.Count("MainTaskView/Content/*"), 3);
  player.Tap(island::kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(plots::kSeed, {island::kPlotA, island::kPlotB, island::kPlotC});
  int seen = 0;
  for (int tick = 0; tick < 100; ++tick, player.Wait(0.1)) {
    if (!player.Sees("MainTaskWindowView/Window")) continue;
    ++seen;
    const Rect window = ScreenRect(player.Find("MainTaskWindowView/Window"));
    EXPECT_GE(window.y, 0) << "at " << tick;
    EXPECT_LE(window.y + window.height, Screen::Height()) << "at " << tick;
    bool besideACell = false;
    for (int place = 0; place < player.Count("MainTaskView/Content/*"); ++place) {
      const Rect cell = ScreenRect(player.Find(Format("MainTaskView/Content/*[{0}]", place)));
      const float top = window.y + window.height;
      besideACell = besideACell || (top >= cell.y && top <= cell.y + cell.height);
    }
    EXPECT_TRUE(besideACell) << "at " << tick << ", top " << window.y + window.height;
    if (seen == 1) player.Shot("the replacing task's window");
  }
  EXPECT_GT(seen, 0);
}

// On a small laptop's window the islands of the main line open with their plots clear of the window
// of any task on the strip; on both, the window of the lowest cell covered them.
TEST_F(IslandTaskStripJourney, OnASmallWindowTheTasksWindowsLeaveTheIslandsPlotsInSight) {
  player.UseASmallLaptopsWindow();
  LandOnWillow();
  ExpectEachTasksWindowBesideThePlots("Willow Isle");

  server.Arrange([](sandbox::Player& farmer) {
    for (const int task : kWillowsTasks) sandbox::CompleteTask(farmer, task);
  });
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(kAmber);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  ASSERT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kAmber);
  ExpectEachTasksWindowBesideThePlots("Amber Reef");
}

}  // namespace
}  // namespace thornvale
