#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/shine.h"
#include "guide/guide_data_manager.h"
#include "player/item_data_module.h"
#include "protos/envelope.h"
#include "protos/task.h"
#include "protos/task_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/player.h"
#include "sandbox/tasks.h"
#include "sdk/sdk_service_impl.h"
#include "tasks/main_task_module.h"
#include "tasks/views/main_task_grid.h"
#include "tasks/views/main_task_view.h"
#include "tests/support/era_upgrade.h"
#include "tests/support/first_steps.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/order_board.h"
#include "tests/support/plots.h"
#include "tests/support/story_dialog.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using namespace island;

constexpr int kPlantWheat = 10001;
constexpr int kHarvestWheat = 10002;
constexpr int kPlantingReward = 2;
constexpr char kFirstCell[] = "MainTaskView/Content/*[0]";
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr char kSickle[] = "dialog_farm_reap/Scroll View/*[0]";
constexpr int kVisitCottage = 10003;
constexpr int kMakeFeed = 10004;
// The corn that the chicken feed is ground from, sown and reaped before the feed is asked for.
constexpr int kPlantCorn = 10007;
constexpr int kHarvestCorn = 10008;
constexpr int kUpgradeWarehouse = 60001;
constexpr int kVisitWarehouse = 10006;
constexpr int kCollectEggs = 10009;
constexpr int kEgg = 1101;
// The coop's visit, which the second era opens beside the chain.
constexpr int kCoopVisit = 60002;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
// Sheep feed, which the mill makes from wheat and corn once the player is of level 4.
constexpr int kMakeSheepFeed = 60003;
constexpr int kSheepFeedLevel = 4;
constexpr int kWheat = 1001;
constexpr int kCorn = 1002;
constexpr ScreenPoint kOpenGround{1300, 700};
// Old Bram tells of it as it comes, and Hazel has a word once it is done.
constexpr int kBuildAFlowerbed = 10012;
constexpr int kVisitMarket = 10013;
// Each era's chain ends with the cottage's upgrade that opens the next era.
constexpr int kUpgradeTheCottage = 61001;
constexpr int kUpgradeTheCottageInTheSecondEra = 61002;
constexpr int kHarbourTask = 800029;
constexpr const char* kDialog = kStoryDialog;

class MainTaskJourney : public Journey {
 protected:
  // The tasks that the farmer has done, beside the beginner guide's end, done since the login.
  std::vector<int> Completed() {
    std::vector<int> done =
        server.Look([](sandbox::Player& farmer) { return sandbox::CompletedTasks(farmer); });
    std::erase(done, GuideDataManager::GuideEndTaskId);
    return done;
  }
  std::vector<int> Running() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::RunningTasks(farmer); });
  }
  // Whether the cell in that place of the strip shows the task, by the name of its slot.
  bool CellShows(int place, int taskId) {
    const std::string slot = player.Find(Format("MainTaskView/Content/*[{0}]", place))->name;
    return slot.find(std::to_string(taskId)) != std::string::npos;
  }
  // A task that the server picks for the player beside the chain.
  void Pick(int taskId) {
    server.Arrange([taskId](sandbox::Player& farmer) { sandbox::PickTask(farmer, taskId); });
    player.Sync();
    player.Wait(3);
    player.WaitUntilQuiet();
    player.Tap(kOpenGround);
    player.Wait(1);
  }
  // The tasks of the strip's cells, from the top.
  std::vector<int> Rows() {
    std::vector<int> tasks;
    for (int place = 0; place < player.Count("MainTaskView/Content/*"); ++place) {
      const Handle<Node> slot = player.Find(Format("MainTaskView/Content/*[{0}]", place));
      for (const Handle<Node>& cell : slot->Children()) {
        if (const auto grid = cell->Get<MainTaskGrid>()) tasks.push_back(grid->MainTaskID());
      }
    }
    return tasks;
  }
  static Ref<MainTaskView> Strip() {
    return RefCast<MainTaskView>(Game::UI()->GetVmByName("MainTaskView"));
  }
  static Ref<IMainTask> RunningTask(int taskId) {
    for (const Ref<IMainTask>& task : Injected<IMainTaskModule>()->AllInstanceMainTasks()) {
      if (task->Id() == taskId) return task;
    }
    return {};
  }
  std::string FirstCount() { return player.Reads(std::string(kFirstCell) + "/CountTmp"); }
  void PlantThreeWheat() {
    player.Tap(kPlotA);
    player.WaitFor("DialogFarmCropsPlant");
    player.Drag(kSeed, {kPlotA, kPlotB, kPlotC});
    player.WaitUntilQuiet();
  }
  // The picture of the badge on the first cell of the strip, or nothing when it wears none.
  std::string TagOfFirstCell() {
    const std::string tag = std::string(kFirstCell) + "/Root/Tag";
    if (!player.Sees(tag)) return {};
    return player.Find(tag + "/mask/Icon")->Get<Image>()->sprite->name;
  }
  void ReapTwo() {
    player.Tap(kPlotA);
    player.WaitFor("dialog_farm_reap");
    player.Drag(kSickle, {kPlotA, kPlotB});
    player.WaitUntilQuiet();
  }
  void ReapThreeWheat() {
    player.Tap(kPlotA);
    player.WaitFor("dialog_farm_reap");
    player.Drag(kSickle, {kPlotA, kPlotB, kPlotC});
    player.WaitUntilQuiet();
  }
};

TEST_F(MainTaskJourney, PlantingWheatFinishesTheFirstTaskOnceAndTheNextSlidesIn) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Shot("first task");
  EXPECT_EQ(FirstCount(), "0/3");
  const std::string plantingBadge = TagOfFirstCell();
  EXPECT_FALSE(plantingBadge.empty());
  EXPECT_EQ(Running(), std::vector{kPlantWheat});
  EXPECT_EQ(Strip()->Grids(), std::vector{kPlantWheat});

  const int diamonds = server.Diamonds();
  const int coins = server.Coins();
  PlantThreeWheat();
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Shot("next task");

  EXPECT_EQ(Completed(), std::vector{kPlantWheat});
  EXPECT_EQ(Running(), std::vector{kHarvestWheat});
  EXPECT_EQ(FirstCount(), "0/3");
  // Planting and harvesting the same wheat wear badges that tell them apart.
  EXPECT_NE(TagOfFirstCell(), plantingBadge);
  // The task's reward, once, and three seeds at a coin each.
  EXPECT_EQ(server.Diamonds(), diamonds + kPlantingReward);
  EXPECT_EQ(server.Coins(), coins - 3);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
  EXPECT_EQ(server.Count<protos::TaskTryFinish_C>(), 0) << "the server finishes a planting task";
  // The guide waits on these: the finished task has left, the new one stands once.
  EXPECT_EQ(Strip()->Grids(), std::vector{kHarvestWheat});

  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_EQ(FirstCount(), "0/3");
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), 1);
}

// A kill that cuts the answer which finished the task and brought the next one leaves the next one
// for the start to show: the server had handed it out already.
TEST_F(MainTaskJourney, TheTaskThatAKilledAnswerBroughtShowsAfterTheStart) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Hold<protos::Plant_Plant_C>();
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC});
  player.Wait(1);
  ASSERT_EQ(Running(), std::vector{kHarvestWheat});
  player.Kill();
  server.Release();

  player.EnterIsland();
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Shot("the next task after the kill");
  EXPECT_EQ(Strip()->Grids(), std::vector{kHarvestWheat});
  EXPECT_EQ(Rows(), std::vector{kHarvestWheat});
  EXPECT_EQ(FirstCount(), "0/3");
}

TEST_F(MainTaskJourney, RipeWheatLightsTheHarvestAndATapOnTheCottageIsFinishedOnce) {
  player.EnterIsland();
  PlantThreeWheat();
  player.Wait(3);
  player.WaitUntilQuiet();
  // A new player's first crops are ripe at once, so the harvest can be done now.
  EXPECT_TRUE(player.Sees(std::string(kFirstCell) + "/nodeEffect"));
  player.Shot("harvest ready");

  ReapThreeWheat();
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(Running(), std::vector{kVisitCottage});
  EXPECT_EQ(FirstCount(), "0/1");

  player.Tap(kCottage);
  player.Wait(1);
  player.Back();
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TaskTryFinish_C>(), 1);
  EXPECT_EQ(server.Only<protos::TaskTryFinish_C>()->taskId, kVisitCottage);
  EXPECT_EQ(Running(), std::vector{kPlantCorn});
  EXPECT_EQ(FirstCount(), "0/2");
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
}

// The order that finishes "Fill an order" pays the order's coins, and the task's own coins and
// wheat fly from the strip: the wheat that the warehouse gains is seen on its way there.
TEST_F(MainTaskJourney, AnOrderThatFinishesATaskFliesTheTasksWheatFromTheStrip) {
  constexpr int kFillAnOrder = 10005;
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::HandOutTask(farmer, kFillAnOrder, kPlantWheat); });
  server.Give(sandbox::Items(kWheat, 2));
  player.Sync();
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Tap(kOpenGround);
  player.Wait(1);
  ASSERT_EQ(std::ranges::count(Running(), kFillAnOrder), 1);
  const int wheat = server.Stock(kWheat);

  OpenOrderBoard(player);
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntil(
      "the task's wheat flies",
      [&] {
        if (!player.Sees("HudDropView/ItemRoot")) return false;
        return std::ranges::any_of(player.Find("HudDropView/ItemRoot")->Children(),
                                   [](const Handle<Node>& icon) {
                                     const auto image = icon->Find<Image>("Icon");
                                     return icon->ActiveInTree() && image && image->sprite &&
                                            image->sprite->name.find("wheat") != std::string::npos;
                                   });
      },
      12);
  player.Shot("the task's wheat flying");
  player.WaitUntilGone("HudDropView", 12);
  player.WaitUntilQuiet();
  EXPECT_EQ(std::ranges::count(Completed(), kFillAnOrder), 1);
  // The order took two and the task gave two.
  EXPECT_EQ(server.Stock(kWheat), wheat);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), wheat);
}

// A task that the player can finish now leaves its place and slides in at the top of the strip.
TEST_F(MainTaskJourney, ATaskThatBecomesReadyMovesToTheTopOfTheStrip) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Set(sandbox::Items(kPlank, 2));
  server.Set(sandbox::Items(kNail, 1));
  Pick(kUpgradeWarehouse);
  Pick(kCoopVisit);
  ASSERT_TRUE(CellShows(0, kCoopVisit));
  ASSERT_TRUE(CellShows(1, kUpgradeWarehouse));
  EXPECT_FALSE(player.Sees("MainTaskView/Content/*[1]/nodeEffect"));

  server.Give(sandbox::Items(kNail, 1));
  player.Sync();
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Shot("the ready upgrade on top");
  EXPECT_TRUE(CellShows(0, kUpgradeWarehouse));
  EXPECT_TRUE(CellShows(1, kCoopVisit));
  EXPECT_TRUE(CellShows(2, kPlantWheat));
  EXPECT_TRUE(player.Sees(std::string(kFirstCell) + "/nodeEffect"));
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), 3);

  // Each cell's icon shines now and then, but not all of them at once.
  std::set<float> delays;
  for (int place = 0; place < 3; ++place) {
    const auto shine = player.Find("MainTaskView/Content/*[" + std::to_string(place) + "]/Shine")
                           ->Get<engine::Shine>();
    ASSERT_TRUE(shine);
    EXPECT_GE(shine->loopDelay, 3);
    EXPECT_LE(shine->loopDelay, 5);
    delays.insert(shine->loopDelay);
  }
  EXPECT_GT(delays.size(), 1u);
}

// Grain in the warehouse makes no feed that the mill cannot make yet: the task is lit only once
// the player has the level for it.
TEST_F(MainTaskJourney, AnItemTheFactoryCannotMakeYetLeavesItsTaskUnlit) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Set(sandbox::Items(kWheat, 5));
  server.Set(sandbox::Items(kCorn, 5));
  Pick(kMakeSheepFeed);
  const auto lit = [&] {
    const std::vector<int> rows = Rows();
    const auto place = std::ranges::find(rows, kMakeSheepFeed) - rows.begin();
    return place < std::ssize(rows) &&
           player.Sees(Format("MainTaskView/Content/*[{0}]/nodeEffect", place));
  };
  ASSERT_EQ(std::ranges::count(Rows(), kMakeSheepFeed), 1);
  EXPECT_FALSE(lit());

  server.SetLevel(kSheepFeedLevel);
  // The server's picks are not kept over a restart.
  player.Restart();
  player.WaitUntilQuiet();
  Pick(kMakeSheepFeed);
  EXPECT_TRUE(lit());
}

// A new player who makes no progress for a while is pointed at the task list; a view hides it.
TEST_F(MainTaskJourney, AQuietNewPlayerIsPointedAtTheTasks) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("MainTaskView/ArrowAni"));
  player.Wait(14);
  EXPECT_TRUE(player.Sees("MainTaskView/ArrowAni"));
  player.Shot("pointed at the tasks");
  player.Tap("FeaturesView/WareHouseBtn");
  player.WaitFor("WareHouseView");
  EXPECT_FALSE(player.Sees("MainTaskView/ArrowAni"));
}

// The first chain asks for nothing that the tasks before it did not bring: the corn is sown and
// reaped before the feed mill is asked for the chicken feed that is ground from it, and the corn
// of the harvest makes the feed.
TEST_F(MainTaskJourney, TheChickenFeedIsAskedForOnceTheCornForItIsReaped) {
  server.Arrange([](sandbox::Player& farmer) {
    for (const int done : {kPlantWheat, kHarvestWheat}) sandbox::CompleteTask(farmer, done);
    sandbox::HandOutTask(farmer, kPlantCorn, kVisitCottage);
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kCorn), 0);

  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag("DialogFarmCropsPlant/Seed2", {kPlotA, kPlotB});
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(Running(), std::vector{kHarvestCorn});
  player.Wait(40);
  ReapTwo();
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(Running(), std::vector{kMakeFeed});
  EXPECT_EQ(server.Stock(kCorn), 2);

  first_steps::GrindFeed(player, "PlantView2/Recipe2");
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_THAT(Completed(), testing::Contains(kMakeFeed));
}

// Nails are made nowhere: the warehouse's second upgrade, which the third era asks for, is paid
// with the nails that the opening stock, the levels and the eras' gifts bring on the way there,
// less those of its first upgrade. A new player who plays there holds all that it asks.
TEST_F(MainTaskJourney, TheWarehousesSecondUpgradeFindsItsNailsOnTheWayToIt) {
  constexpr char kRows[] = "BuildUp/ItemsContent";
  constexpr int kExperienceToTheThirdLevel = 100;
  player.EnterIsland();
  PutAnOpenTaskWindowAway(player);
  player.Tap(kWarehouse);
  player.WaitFor(std::string(kRows) + "/*[1]/bg/BtnUp");
  for (const char* row : {"/*[0]", "/*[1]"}) {
    player.Tap(std::string(kRows) + row + "/bg/BtnUp");
    player.WaitFor(std::string(kRows) + row + "/bg/enoughIcon");
  }
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitUntilGone("BuildUp", 5);
  player.WaitUntilQuiet();

  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::AddExperience(farmer, kExperienceToTheThirdLevel); });
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.Tap("AccountLevelUpView/CollectBtn");
  player.WaitUntilGone("AccountLevelUpView", 5);
  era_upgrade::RaiseTheFirstEraToTheSecond(player, server);
  era_upgrade::CollectTheErasGift(player);
  era_upgrade::RaiseTheSecondEraToTheThird(player, server);
  era_upgrade::CollectTheErasGift(player);
  ASSERT_EQ(server.Profile()->ageLevel, 3);

  Pick(kUpgradeWarehouse);
  player.Tap(CellOfTask(player, kUpgradeWarehouse));
  player.WaitFor("MainTaskWindowView/ItemRoot2");
  player.Wait(0.5);
  player.Shot("the warehouse's second upgrade, its nails in hand");
  EXPECT_EQ(player.Reads("MainTaskWindowView/ItemRoot2/*[1]/Text"), "<color=#FFFFFF>4</color>/4");
  EXPECT_GE(server.Stock(kNail), 4);
}

// One bag of feed makes one egg, and the chain asks for two eggs after one bag is made: the hens
// are fed from the bags that a new farm starts with, and the coop that the task leads to lays
// both eggs.
TEST_F(MainTaskJourney, TheTwoEggsAreLaidFromTheFeedThatANewFarmHolds) {
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::HandOutTask(farmer, kCollectEggs, kVisitWarehouse); });
  player.EnterIsland();
  PutAnOpenTaskWindowAway(player);
  player.WaitUntilQuiet();
  player.Tap(CellOfTask(player, kCollectEggs));
  player.WaitFor("MainTaskWindowView/Find");
  player.Wait(0.5);
  player.Tap("MainTaskWindowView/Find");
  player.WaitUntilGone("MainTaskWindowView", 2);
  player.Wait(1.5);
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  EXPECT_LT(player.FromMiddle(kCoop), 300);

  const std::vector<std::string> hens = {"FeedCowView/Field1/*[0]", "FeedCowView/Field2/*[0]",
                                         "FeedCowView/Field3/*[0]"};
  player.Tap(kCoop);
  player.WaitFor(hens.back());
  player.Drag("FeedCowView/FoodIcon", {hens[0], hens[1], hens[2]});
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone("FeedCowView");
  player.Wait(40);
  player.Tap(kCoop);
  player.WaitFor(hens.back());
  player.Press(hens[0]);
  player.MoveTo(hens[1]);
  player.MoveTo(hens[2]);
  player.Lift();
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_GE(server.Stock(kEgg), 2);
  EXPECT_THAT(Completed(), testing::Contains(kCollectEggs));
}

// A record that cannot be applied is reported, and the records after it in its batch still apply.
TEST_F(MainTaskJourney, ABadRecordCostsNoOtherRecordOfItsBatch) {
  constexpr int kNotRunning = 10012;
  player.EnterIsland();
  player.WaitUntilQuiet();
  ExpectError("wip main task is null");
  server.Rewrite<protos::LoginLog_C>([](protos::Common_response_S& reply) {
    const auto replace = MakeRef<protos::Task>();
    replace->taskId = kVisitCottage;
    replace->noticeClient = static_cast<int>(TaskNotice::Replace);
    replace->replaceTaskId = kNotRunning;
    const auto add = MakeRef<protos::Task>();
    add->taskId = kMakeFeed;
    add->noticeClient = static_cast<int>(TaskNotice::Add);
    reply.updates->Task = {replace, add};
  });
  player.Sync();
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_TRUE(Injected<IMainTaskModule>()->GetMainTaskById(kMakeFeed));
  EXPECT_FALSE(Injected<IMainTaskModule>()->GetMainTaskById(kVisitCottage));
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), 2);
}

// Replies may come in another order than their requests: the completed list of a reply that was
// overtaken is older than the one held and takes back no task completed since.
TEST_F(MainTaskJourney, ALateReplyTakesBackNoCompletedTask) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = 2; });
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Hold<protos::Plant_Plant_C>();
  PlantThreeWheat();
  player.Tap(kCoop);
  player.Wait(1);
  player.Back();
  player.Wait(3);
  player.WaitUntilQuiet();
  ASSERT_EQ(Completed(), (std::vector{kPlantWheat, kCoopVisit}));
  ASSERT_TRUE(Injected<IMainTaskModule>()->IsCompleteTask(kCoopVisit));

  server.Release();
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_TRUE(Injected<IMainTaskModule>()->IsCompleteTask(kPlantWheat));
  EXPECT_TRUE(Injected<IMainTaskModule>()->IsCompleteTask(kCoopVisit));
  EXPECT_EQ(Running(), std::vector{kHarvestWheat});
  EXPECT_EQ(Rows(), std::vector{kHarvestWheat});
}

// A list emptied and filled again while the steps of its first filling still wait, as at a new
// login, shows each task once.
TEST_F(MainTaskJourney, AListFilledTwiceBeforeItsStepsRunShowsEachTaskOnce) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  Pick(kUpgradeWarehouse);
  auto& tasks = Injected<IMainTaskModule>()->AllInstanceMainTasks();
  const std::vector<Ref<IMainTask>> running = tasks.items();
  for (int filling = 0; filling < 2; ++filling) {
    tasks.Clear();
    for (const Ref<IMainTask>& task : running) tasks.Add(task);
  }
  // Each added task opens its window, which holds the steps after it until it is closed.
  for (int window = 0; window < 4; ++window) {
    player.Wait(2);
    if (player.Sees("MainTaskWindowView")) player.Tap(kOpenGround);
  }
  player.WaitUntilQuiet();

  std::vector<int> rows = Rows();
  std::ranges::sort(rows);
  EXPECT_EQ(rows, (std::vector{kPlantWheat, kUpgradeWarehouse}));
  std::vector<int> grids = Strip()->Grids();
  std::ranges::sort(grids);
  EXPECT_EQ(grids, rows);
}

// The window of a task that stands second opens higher up, and the strip's default anchor, on
// which every later window stands, stays where it was.
TEST_F(MainTaskJourney, ATaskAddedAgainWhileSecondLeavesTheDefaultAnchorInPlace) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  Pick(kUpgradeWarehouse);
  const std::vector<int> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  const Vec2 anchor = MainTaskView::DefaultPos()->AnchoredPosition();

  Injected<IMainTaskModule>()->AllInstanceMainTasks().Add(RunningTask(rows[1]));
  player.WaitFor("MainTaskWindowView");
  player.Wait(1);
  player.Shot("the window of the second task");
  player.Tap(kOpenGround);
  player.Wait(1);

  EXPECT_EQ(MainTaskView::DefaultPos()->AnchoredPosition(), anchor);
  EXPECT_EQ(Rows(), rows);
}

// On a screen with a notch the canvas leaves the notch out, and the strip and its arrow stand
// closer to that edge.
TEST_F(MainTaskJourney, OnANotchedScreenTheStripStandsCloserToTheEdge) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Find("MainTaskView/Left")->AnchoredPosition().x, -67);
  EXPECT_EQ(player.Find("MainTaskView")->FindDeep("ArrowAni")->AnchoredPosition().x, -68);

  SDKServiceImpl::isNotouchScreen = true;
  UIManager::Instance()->CloseView("MainTaskView");
  player.Step();
  OpenView("MainTaskView");
  player.Step();
  EXPECT_EQ(player.Find("MainTaskView/Left")->AnchoredPosition().x, -90);
  EXPECT_EQ(player.Find("MainTaskView")->FindDeep("ArrowAni")->AnchoredPosition().x, -91);
  player.Shot("the strip on a notched screen");
  SDKServiceImpl::isNotouchScreen = false;
}

// A cell whose object went before its task ended leaves no hole in the strip.
TEST_F(MainTaskJourney, ACellGoneBeforeItsTaskEndsLeavesNoHole) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Find(kFirstCell)->Child(0)->DestroyNow();
  PlantThreeWheat();
  player.Wait(3);
  player.WaitUntilQuiet();

  EXPECT_EQ(Running(), std::vector{kHarvestWheat});
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), 1);
  EXPECT_TRUE(CellShows(0, kHarvestWheat));
  EXPECT_EQ(FirstCount(), "0/3");
}

// A second account in the same run starts from its own tasks, not from what the first completed.
TEST_F(MainTaskJourney, AnAccountStartedAfreshBeginsTheChainAgain) {
  player.EnterIsland();
  PlantThreeWheat();
  player.Wait(3);
  player.WaitUntilQuiet();
  ASSERT_TRUE(Injected<IMainTaskModule>()->IsCompleteTask(kPlantWheat));

  OpenView("AboutGameView");
  player.Wait(1);
  player.Tap("AboutGameView/ResetGame");
  player.Wait(1);
  player.Tap("TipsPopupAccountResetView/CancelBtn");
  player.WaitFor("UserAgreementView");
  player.Tap("UserAgreementView/Confirm");
  player.WaitFor("hud_main/CoText");
  player.WaitUntilQuiet();

  EXPECT_FALSE(Injected<IMainTaskModule>()->IsCompleteTask(kPlantWheat));
  player.WaitUntil("the new account's first task", [] {
    return Injected<IMainTaskModule>()->GetTaskStatus(kPlantWheat) == MainTaskStatus::Wip;
  });
  EXPECT_EQ(Running(), std::vector{kPlantWheat});
  EXPECT_EQ(FirstCount(), "0/3");
}

// The strip is built afresh whenever it opens again, as after a visit to another island: its rows
// stand in their order from the first frame, not only once the first sort comes.
TEST_F(MainTaskJourney, AStripOpenedAgainShowsItsRowsInTheirOrderAtOnce) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = 2; });
  player.EnterIsland();
  player.WaitUntilQuiet();
  PlantThreeWheat();
  player.Wait(3);
  player.WaitUntilQuiet();
  // The harvest is ready at once, so it stands above the visit.
  const std::vector<int> order{kHarvestWheat, kCoopVisit};
  ASSERT_EQ(Rows(), order);

  UIManager::Instance()->CloseView("MainTaskView");
  player.Step();
  OpenView("MainTaskView");
  player.Step();
  EXPECT_EQ(Rows(), order);
  player.Wait(4);
  EXPECT_EQ(Rows(), order);
}

// A task with words counts only once they are heard, and its last words follow its finish.
TEST_F(MainTaskJourney, ATasksWordsComeBeforeItCountsAndAfterItIsDone) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::HandOutTask(farmer, kVisitMarket, kPlantWheat); });
  player.Sync();
  player.WaitFor(std::string(kDialog) + "/TextContent");
  player.Shot("the market visit told");
  const auto module = Injected<IMainTaskModule>();
  const Ref<IMainTask> task = module->GetMainTaskById(kVisitMarket);
  ASSERT_TRUE(task);
  EXPECT_TRUE(task->HasDialog());
  HearTheDialog(player,
                {"Fine flowers, farmer! The traders at the market have heard of them already.",
                 "Go and say hello. They like a farmer who grows pretty things!"});
  EXPECT_FALSE(task->HasDialog());

  player.Tap(kMarket);
  player.Wait(1);
  player.Back();
  // The next task's window comes first.
  player.WaitFor("MainTaskWindowView");
  player.Wait(1);
  player.Back();
  player.WaitFor(std::string(kDialog) + "/TextContent");
  player.Shot("the word after the visit");
  HearTheDialog(player, {"The whole market is talking about your island now. Well done!"});
  EXPECT_TRUE(module->IsCompleteTask(kVisitMarket));
  // The warehouse's next upgrade waits for the third era, which its step needs; the first era's
  // chain ends with the cottage's upgrade that opens the second, and the strip shows it.
  EXPECT_EQ(Running(), (std::vector{kHarvestWheat, kUpgradeTheCottage}));
  player.WaitUntilQuiet();
  PutAnOpenTaskWindowAway(player);
  EXPECT_THAT(Rows(), testing::Contains(kUpgradeTheCottage));
}

// Words left unheard when the player leaves are told once at the next login, though both the
// task's coming in and the entering of the island ask for them.
TEST_F(MainTaskJourney, WordsLeftUnheardAreToldOnceAtTheNextLogin) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Arrange([](sandbox::Player& farmer) { sandbox::GiveTask(farmer, kVisitMarket); });
  player.Sync();
  player.WaitFor(std::string(kDialog) + "/TextContent");
  player.Restart();
  HearTheDialog(player,
                {"Fine flowers, farmer! The traders at the market have heard of them already.",
                 "Go and say hello. They like a farmer who grows pretty things!"});
  player.Wait(2);
  EXPECT_FALSE(player.Sees(kDialog));
  EXPECT_FALSE(Injected<IMainTaskModule>()->GetMainTaskById(kVisitMarket)->HasDialog());
}

// The second era's carrots come with words that wait for the era's gift; a level reached with no
// gift to take tells them at once, beside Sky's, so that the carrots planted next count.
TEST_F(MainTaskJourney, TheCarrotsWordsAreToldAtOnceWithNoErasGiftToWaitFor) {
  constexpr int kPlantCarrots = 60005;
  FinishTheFirstEraTasks(server);
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.SetLevel(2);
  player.Sync();
  EXPECT_THAT(LinesHeard(player),
              testing::IsSupersetOf({kSkysWords,
                                     "A new era on the island! The soil is rich enough for carrots "
                                     "now.",
                                     "Plant three of them and see how sweet they grow."}));
  player.WaitUntilQuiet();
  const auto module = Injected<IMainTaskModule>();
  const Ref<IMainTask> task = module->GetMainTaskById(kPlantCarrots);
  ASSERT_TRUE(task);
  EXPECT_FALSE(module->_Level2Guide);
  EXPECT_FALSE(task->HasDialog());
}

// Once Sky has its wheat, the next task brings news from the harbour: told once, and not again
// after the player has confirmed it, on a later login either.
TEST_F(MainTaskJourney, TheHarboursNewsComesWithItsTaskUntilThePlayerHasConfirmedIt) {
  constexpr char kTips[] = "GameplayTips";
  server.Arrange([](sandbox::Player& farmer) { sandbox::CompleteTask(farmer, kVisitMarket); });
  server.SetLevel(2);
  player.EnterIsland();
  player.WaitUntilQuiet();
  HearTheDialog(player, {kSkysWords, kSkysWordsOnWheat});
  EXPECT_FALSE(player.Sees(kTips));

  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::HandOutTask(farmer, kHarbourTask, kSkysTask); });
  player.Sync();
  player.WaitFor(std::string(kTips) + "/READYBut", 10);
  player.Shot("the harbour's news");
  EXPECT_TRUE(player.SeesText("News from the harbour"));
  player.Tap(std::string(kTips) + "/READYBut");
  player.WaitUntilGone(kTips, 2);
  player.Wait(3);
  EXPECT_FALSE(player.Sees(kTips));
  EXPECT_THAT(Running(), testing::Contains(kHarbourTask));

  player.Restart();
  player.WaitUntilQuiet();
  player.Wait(3);
  EXPECT_FALSE(player.Sees(kTips));
  EXPECT_TRUE(Injected<IMainTaskModule>()->GetMainTaskById(kHarbourTask));
}

// In the second era the market's visit brings Sky's task. Its words come at once, over the
// market; its cell takes the visit's place in the strip once the market and the visit's last words
// are put away, without a restart.
TEST_F(MainTaskJourney, SkysTaskComesToTheStripOnceTheMarketVisitedInTheSecondEraIsClosed) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::CompleteTask(farmer, kBuildAFlowerbed);
    sandbox::GiveTask(farmer, kVisitMarket);
  });
  server.SetLevel(2);
  player.EnterIsland();
  player.WaitUntilQuiet();
  VisitTheMarketForSkysTask(player);
  player.Shot("the strip after the market");
  EXPECT_THAT(Rows(), testing::Contains(kSkysTask));
  EXPECT_THAT(Rows(), testing::Not(testing::Contains(kVisitMarket)));
  // The cottage was upgraded before the first era's chain was done: its task is behind the player.
  EXPECT_THAT(Running(), testing::Not(testing::Contains(kUpgradeTheCottage)));
  EXPECT_THAT(Completed(), testing::Contains(kUpgradeTheCottage));
}

// The second era's chain ends with the harbour's harvest; once the five sheaves are in, the strip
// leads to the cottage, whose upgrade opens the third era.
TEST_F(MainTaskJourney, TheHarboursHarvestDoneTheStripLeadsToTheCottage) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::CompleteTask(farmer, kVisitMarket);
    sandbox::CompleteTask(farmer, kUpgradeTheCottage);
    sandbox::CompleteTask(farmer, kSkysTask);
    sandbox::HandOutTask(farmer, kHarbourTask, kPlantWheat);
  });
  server.SetLevel(2);
  player.EnterIsland();
  player.WaitUntilQuiet();
  if (player.Sees("GameplayTips/READYBut")) player.Tap("GameplayTips/READYBut");
  player.WaitUntilGone("GameplayTips", 2);
  PutEveryTaskWindowAway(player);
  EXPECT_THAT(Running(), testing::Not(testing::Contains(kUpgradeTheCottageInTheSecondEra)));

  const std::vector<Place> plots = {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE};
  plots::Sow(player, plots);
  player.Wait(20);
  plots::Reap(player, plots);
  player.Wait(3);
  player.WaitUntilQuiet();
  PutEveryTaskWindowAway(player);
  EXPECT_THAT(Completed(), testing::Contains(kHarbourTask));
  EXPECT_THAT(Rows(), testing::Contains(kUpgradeTheCottageInTheSecondEra));
  player.Tap(CellOfTask(player, kUpgradeTheCottageInTheSecondEra));
  player.WaitFor("MainTaskWindowView/Find");
  player.Wait(0.5);
  player.Shot("the cottage's upgrade after the harbour's harvest");
  EXPECT_TRUE(player.SeesText("Upgrade the Cottage"));
}

// With the harbour's harvest and two tasks of the second era beside the chain, the carrots' task
// is done in the middle of the strip: its card goes, and the card below closes up at once under
// its own slot, where it stood apart, out of sight below the strip, until the strip seated it.
TEST_F(MainTaskJourney, TheCardBelowAMiddleTaskThatIsDoneClosesUpAtOnce) {
  constexpr int kPlantCarrots = 60005;
  constexpr float kSeated = 20;
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::CompleteTask(farmer, kVisitMarket);
    sandbox::CompleteTask(farmer, kUpgradeTheCottage);
    sandbox::CompleteTask(farmer, kSkysTask);
    sandbox::HandOutTask(farmer, kHarbourTask, kPlantWheat);
    sandbox::PickTask(farmer, kCoopVisit);
    sandbox::PickTask(farmer, kPlantCarrots);
  });
  server.SetLevel(2);
  player.UseASmallLaptopsWindow();
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (int look = 0; look < 3; ++look) {
    if (player.Sees("GameplayTips/READYBut")) player.Tap("GameplayTips/READYBut");
    if (player.Sees(kDialog)) TapThroughTheDialog(player);
    PutEveryTaskWindowAway(player);
    player.Wait(2);
  }
  ASSERT_EQ(Rows(), (std::vector{kHarvestWheat, kCoopVisit, kPlantCarrots, kHarbourTask}));

  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant/Seed3");
  player.Drag("DialogFarmCropsPlant/Seed3", {kPlotA, kPlotB, kPlotC});
  player.WaitUntil("the carrots' card goes", [&] { return Rows().size() == 3; }, 10);
  float farthest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    player.Step();
    for (const Handle<Node>& slot : player.Find("MainTaskView/Content")->Children()) {
      for (const Handle<Node>& card : slot->Children()) {
        farthest =
            std::max(farthest, std::abs(ScreenRect(card).center().y - ScreenRect(slot).center().y));
      }
    }
  }
  player.Shot("the cards closed up");
  EXPECT_EQ(Rows(), (std::vector{kHarvestWheat, kCoopVisit, kHarbourTask}));
  EXPECT_LT(farthest, kSeated);
}

}  // namespace
}  // namespace thornvale
