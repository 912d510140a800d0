#include <algorithm>

#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "guide/arrow_helper.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "net/net_manager.h"
#include "protos/farm.h"
#include "protos/login.h"
#include "protos/task.h"
#include "protos/task_records.h"
#include "sandbox/characters.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/player.h"
#include "sandbox/tasks.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"
#include "tests/support/back_steps.h"
#include "tests/support/building_sight.h"
#include "tests/support/first_steps.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"
#include "tests/support/story_dialog.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"
#include "world/input/gesture_service_impl.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

constexpr char kFirstCell[] = "MainTaskView/Content/*[0]";
constexpr char kWindow[] = "MainTaskWindowView";
constexpr char kGuideHand[] = "WorkNodeView_ArrowGuide2";
constexpr char kStory[] = "WorkNodeView_StoryDialogView2";
constexpr ScreenPoint kOpenGround{1300, 700};
constexpr int kUpgradeWarehouse = 60001;
constexpr int kFillAnOrder = 10005;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
constexpr int kCollectEggs = 10009;
constexpr int kPlantCarrots = 60005;
constexpr int kPlantCorn = 10007;  // A task that comes with no words.
constexpr int kBuildAFlowerbed = 10012;
constexpr int kVisitTheMarket = 10013;
constexpr int kVisitTheCoop = 60002;
constexpr int kPlantWheat = 10001;
constexpr int kFeedSky = 60021;
constexpr int kFlowerbed = 850001;
constexpr int kFlowerbedPrice = 10;
// The coins that the task gives once its bed is built.
constexpr int kFlowerbedTaskCoins = 60;
constexpr int kRepairTheBakery = 60004;
constexpr int kOldBakery = 842002;
constexpr int kBrick = 1505;

class TaskWindowJourney : public Journey {
 protected:
  std::string Window(const std::string& node) { return std::string(kWindow) + "/" + node; }
  float PanelPadding() {
    const Padding padding = player.Find(Window("PanelRoot2"))->Get<LayoutGroup>()->padding;
    EXPECT_EQ(padding.left, padding.right);
    return padding.left;
  }

  // The strip shows a new player's first task in its window by itself.
  void EnterAndSeeTheFirstTask() {
    player.EnterIsland();
    player.WaitFor(Window("Find"));
    player.Wait(0.5);
  }

  // The server hands out the warehouse's upgrade, whose cell comes first in the strip.
  void PickTheWarehouseUpgrade() {
    server.Arrange([](sandbox::Player& farmer) {
      const auto picked = MakeRef<protos::RandomTask>();
      picked->taskId = kUpgradeWarehouse;
      picked->state = 1;
      farmer.updates->randomTask.push_back(picked);
    });
    player.Sync();
    player.Wait(3);
    player.WaitUntilQuiet();
  }

  // The server hands out the warehouse's upgrade, and its card is opened from the strip.
  void OpenTheWarehouseUpgradesCard() {
    PickTheWarehouseUpgrade();
    player.Tap(kOpenGround);
    player.Wait(1);
    player.Tap("MainTaskView/Content/*[0]");
    player.WaitFor(Window("ItemRoot2"));
    player.Wait(0.5);
  }

  // Planting the first wheat finishes the first task, and reaping it the second, which brings
  // the visit to the cottage.
  void PlantAndReapTheFirstWheat() {
    player.Tap(island::kPlotA);
    player.WaitFor("DialogFarmCropsPlant");
    player.Drag("DialogFarmCropsPlant/Seed1", {island::kPlotA, island::kPlotB, island::kPlotC});
    player.Wait(3);
    player.WaitUntilQuiet();
    player.Tap(island::kPlotA);
    player.WaitFor("dialog_farm_reap");
    player.Drag("dialog_farm_reap/Scroll View/*[0]",
                {island::kPlotA, island::kPlotB, island::kPlotC});
  }

  // A player past the first level, whose cards come without the hand, reaps the first wheat; the
  // next task's card comes by itself.
  void ReapAndSeeTheNextCardComeByItself() {
    server.SetLevel(2);
    player.EnterIsland();
    PutTheTaskWindowAway(player);
    PlantAndReapTheFirstWheat();
    player.WaitFor(Window("Find"), 5);
    ASSERT_EQ(player.Reads(Window("Title")), "Visit the Cottage");
  }

  std::string CellOf(int task) { return CellOfTask(player, task); }

  // A player past the first level, whose cards come without the hand, is handed the coop's visit;
  // the cards that came by themselves are put away.
  void HandOutTheCoopsVisit() {
    server.SetLevel(2);
    player.EnterIsland();
    PutTheTaskWindowAway(player);
    server.Arrange([](sandbox::Player& farmer) { sandbox::PickTask(farmer, kVisitTheCoop); });
    player.Sync();
    player.Wait(3);
    PutEveryTaskWindowAway(player);
    player.WaitUntilQuiet();
  }
  void OpenTheCoopsCard() {
    player.Tap(CellOf(kVisitTheCoop));
    player.WaitFor(Window("Find"));
    player.Wait(0.5);
  }

  // The server hands the player the task, and its cell in the strip is tapped.
  void TapTheCellOfAHandedTask(int task) {
    EnterAndSeeTheFirstTask();
    server.Arrange([task](sandbox::Player& farmer) { sandbox::PickTask(farmer, task); });
    player.Sync();
    player.Wait(3);
    player.WaitUntilQuiet();
    // A task handed out with no era's gift to wait for tells its words as it comes.
    if (player.Sees(kStory)) TapThroughTheDialog(player);
    player.Tap(kOpenGround);
    player.Wait(1);
    player.Tap(kFirstCell);
  }
  // The server hands the player the task, whose window opens from its cell in the strip.
  void SeeTheWindowOf(int task) {
    TapTheCellOfAHandedTask(task);
    // Some tasks come with a few words of the story, each tapped away before the cell is tapped.
    for (int words = 0; words < 10 && player.Sees(kStory); ++words) {
      player.Tap(kOpenGround);
      player.Wait(1);
      if (!player.Sees(kStory)) player.Tap(kFirstCell);
    }
    player.WaitFor(Window("Find"));
  }
};

TEST_F(TaskWindowJourney, ATaskShowsItsTargetProgressAndRewardBesideItsCellUntilATapElsewhere) {
  EnterAndSeeTheFirstTask();
  player.Shot("the first task's window");
  EXPECT_EQ(player.Reads(Window("Title")), "Plant 3 Wheat");
  EXPECT_EQ(player.Reads(Window("TargetNode2/Text")), "0/3");
  EXPECT_EQ(player.Reads(Window("RewardRoot1/Text (1)")), "+2");
  EXPECT_FALSE(player.Sees(Window("RightRoot2")));
  EXPECT_EQ(PanelPadding(), 175);
  const Rect cell = ScreenRect(player.Find(kFirstCell));
  const Rect window = ScreenRect(player.Find(Window("TipCommon_1")));
  EXPECT_GE(window.x, cell.x + cell.width);

  player.Tap(kOpenGround);
  player.WaitUntilGone(kWindow, 2);
  player.Tap(kFirstCell);
  player.WaitFor(Window("Find"));
  EXPECT_EQ(player.Reads(Window("TargetNode2/Text")), "0/3");
}

// A new player's window points the hand at the first material missing once it has opened,
// however long its opening takes. The hand is for a task of the first era, which the warehouse's
// upgrade here stands for.
TEST_F(TaskWindowJourney, TheHandComesOnceTheWindowHasOpened) {
  EnterAndSeeTheFirstTask();
  MainTask_Data::Get(kUpgradeWarehouse)->LevelLimt = 1;
  // The windows share their clips.
  player.Find(Window("Panel"))->Get<Animator>()->clips.Find("UI_MainTaskWindow_OnOpen")->length = 2;
  player.Tap(kOpenGround);
  player.WaitUntilGone(kWindow, 2);
  server.Arrange([](sandbox::Player& farmer) { sandbox::PickTask(farmer, kUpgradeWarehouse); });
  player.Sync();
  player.WaitFor(Window("ItemRoot2"));
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kGuideHand));
  player.Wait(1.5);
  EXPECT_TRUE(player.Sees(kGuideHand));
}

// Counts the task window's openings from the next launch on.
class WindowOpenings {
 public:
  explicit WindowOpenings(JourneyPlayer& player) {
    player.prepare = [this] {
      Game::Event().Listen(LocalMessageType::EVENT_OPEN_VIEW,
                           {_owner.get(), [this](const EventObject& event) {
                              if (event.m_eventData.GetOr<std::string>() == kWindow) ++_count;
                            }});
    };
  }
  int Count() const { return _count; }

 private:
  struct Owner : RefCounted {};
  Ref<Owner> _owner = MakeRef<Owner>();
  int _count = 0;
};

// The login hands over every running task at once; the strip pops the first task's window by
// itself once, and the back key that shuts it at once leaves it shut.
TEST_F(TaskWindowJourney, ALoginWithSeveralRunningTasksOpensTheFirstTasksWindowOnce) {
  EnterAndSeeTheFirstTask();
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::GiveTask(farmer, kCollectEggs);
    sandbox::GiveTask(farmer, kFillAnOrder);
  });
  player.Sync();
  player.Wait(3);
  player.WaitUntilQuiet();
  ASSERT_GE(player.Count("MainTaskView/Content/*"), 2);

  const WindowOpenings openings(player);
  player.Restart();
  player.WaitFor(Window("Find"));
  EXPECT_EQ(player.Reads(Window("Title")), "Plant 3 Wheat");
  player.Wait(0.5);
  player.Back();
  player.WaitUntilGone(kWindow, 2);
  player.Wait(12);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kWindow));
  EXPECT_EQ(openings.Count(), 1);
}

// The third task asks for a visit to the cottage, and its window leads there.
TEST_F(TaskWindowJourney, ItsTargetLeadsToTheBuildingAndPointsAtIt) {
  player.EnterIsland();
  PlantAndReapTheFirstWheat();
  player.Wait(3);
  player.WaitUntilQuiet();

  player.Tap(kFirstCell);
  player.WaitFor(Window("Find"));
  EXPECT_EQ(player.Reads(Window("TargetNode2/Text")), "0/1");
  player.Tap(Window("Find"));
  player.WaitUntilGone(kWindow, 2);
  player.Wait(1);
  player.Shot("led to the cottage");
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  EXPECT_EQ(server.Count<protos::CheckTaskFungas_C>(), 0);
}

// A new task's card comes by itself and stays long enough to be read before its magnifier is
// tapped: once it closed after five seconds, and the tap fell on the island behind.
TEST_F(TaskWindowJourney, ANewTasksCardReadForAWhileStillLeadsToTheTasksPlace) {
  ReapAndSeeTheNextCardComeByItself();
  player.Wait(1);
  // The player has looked about the island: the market lies behind the magnifier.
  const Vec2 magnifier = ScreenRect(player.Find(Window("Find"))).center();
  BringUnder(player, PictureOf(island::kMarket)->Position(), magnifier);
  ASSERT_GT(player.FromMiddle(island::kCottage), 300);
  player.Wait(6.5);
  EXPECT_FALSE(player.Sees(kGuideHand));
  player.Tap(ScreenPoint{magnifier.x, magnifier.y});
  player.WaitUntilGone(kWindow, 2);
  player.Wait(1.5);
  player.Shot("a new task's card read, then followed");
  EXPECT_TRUE(player.Sees(kGuideHand));
  EXPECT_LT(player.FromMiddle(island::kCottage), 300);
  EXPECT_FALSE(player.Sees("BuildUp"));
}

// The planting that finishes the first task is answered in the very frame that the player presses
// the magnifier on the coop's card: the strip moves on and the card goes, but only once the click
// has led to the coop, as a click on a card that stood there should.
TEST_F(TaskWindowJourney, AMagnifierClickedAsTheTaskBeforeFinishesStillLeads) {
  HandOutTheCoopsVisit();
  server.Hold<protos::Plant_Plant_C>();
  player.Tap(island::kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag("DialogFarmCropsPlant/Seed1", {island::kPlotA, island::kPlotB, island::kPlotC});
  OpenTheCoopsCard();
  ASSERT_EQ(player.Reads(Window("Title")), "Visit the Chicken Coop");
  const Vec2 magnifier = player.OnScreen(Window("Find")).value();
  server.Release();
  player.Click(ScreenPoint{magnifier.x, magnifier.y});
  player.Wait(1.5);
  player.Shot("the coop's card followed as the planting finished");
  EXPECT_TRUE(Injected<IMainTaskModule>()->IsCompleteTask(kPlantWheat));
  EXPECT_TRUE(player.Sees(kGuideHand));
  EXPECT_LT(player.FromMiddle(island::kCoop), 300);
}

// A new task's card takes the place of the coop's card at the same spot, just as the player clicks
// the coop's magnifier: the click, meant for the card that was there, leads to no other task.
TEST_F(TaskWindowJourney, AClickMeantForTheCardThatANewCardReplacedLeadsToNoOtherTask) {
  HandOutTheCoopsVisit();
  OpenTheCoopsCard();
  ASSERT_EQ(player.Reads(Window("Title")), "Visit the Chicken Coop");
  const Vec2 magnifier = player.OnScreen(Window("Find")).value();
  server.Arrange([](sandbox::Player& farmer) { sandbox::PickTask(farmer, kPlantCorn); });
  NetManager::Post(protos::LoginLog_C{});
  player.WaitUntil("the new task's magnifier where the coop's was", [&] {
    const std::optional<Vec2> find = player.OnScreen(Window("Find"));
    return find && glm::distance(*find, magnifier) < 20 &&
           player.Reads(Window("Title")) != "Visit the Chicken Coop";
  });
  player.Click(ScreenPoint{magnifier.x, magnifier.y});
  player.Wait(1.5);
  player.Shot("a click meant for the coop's card");
  EXPECT_FALSE(player.Sees(kGuideHand));
  // The new card, once it has stood a moment, leads to its own task.
  ASSERT_TRUE(player.Sees(Window("Find")));
  player.Tap(Window("Find"));
  player.WaitFor(kGuideHand, 3);
}

// The strip moves on under the coop's card, and the player at once taps the coop's cell again: the
// card that the tap opens is the player's own, and its magnifier leads to the coop at the first
// click, where it took no press for a moment as though it had taken another card's place.
TEST_F(TaskWindowJourney, ACardTappedOpenJustAfterTheStripShutOneTakesTheFirstClick) {
  HandOutTheCoopsVisit();
  OpenTheCoopsCard();
  EventSystem::Instance().Dispatch(LocalMessageType::OnTaskRootScrollValueChange);
  player.WaitUntilGone(kWindow, 1);
  player.Tap(CellOf(kVisitTheCoop));
  player.WaitFor(Window("Find"));
  player.Wait(0.2);
  player.Tap(Window("Find"));
  player.WaitFor(kGuideHand, 3);
  EXPECT_LT(player.FromMiddle(island::kCoop), 300);
}

// A task that comes while a magnifier's hand points at a plot opens its card once the hand has
// gone: the card opened over the hand and the plot.
TEST_F(TaskWindowJourney, ANewTasksCardWaitsForTheHandThatTheCardBeforeShowed) {
  EnterAndSeeTheFirstTask();
  player.Tap(Window("Find"));
  player.WaitUntilGone(kWindow, 2);
  server.Arrange([](sandbox::Player& farmer) { sandbox::PickTask(farmer, kVisitTheCoop); });
  player.Sync();
  for (int step = 0; step < 6; ++step) {
    player.Wait(0.5);
    if (!player.Sees(kGuideHand)) break;
    EXPECT_FALSE(player.Sees(kWindow)) << "a card over the hand after " << (step + 1) * 0.5 << " s";
  }
  player.Shot("the plot's hand, with no card over it");
  EXPECT_LT(player.FromMiddle(island::kPlotA), 300);
  player.WaitFor(Window("Title"), 3);
  player.Wait(0.5);
  EXPECT_EQ(player.Reads(Window("Title")), "Visit the Chicken Coop");
  EXPECT_FALSE(player.Sees(kGuideHand));
}

// The harvest that finishes the second task brings the second level; once its gift is taken, the
// next task's card comes by itself. Its magnifier leads to the cottage with the hand, and the back
// key shuts it alone, with no offer to quit over the island.
class CardAfterALevelJourney : public TaskWindowJourney,
                               public testing::WithParamInterface<bool> {};

TEST_P(CardAfterALevelJourney, LeadsToItsPlaceOrGoesByTheBackKey) {
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  server.Give(sandbox::Experience(first_steps::kFirstLevelExperience - 1 - server.Profile()->exp));
  player.Sync();
  PlantAndReapTheFirstWheat();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.Tap("AccountLevelUpView/CollectBtn");
  player.WaitUntilGone("AccountLevelUpView");
  player.WaitFor(Window("Find"), 5);
  ASSERT_EQ(player.Reads(Window("Title")), "Visit the Cottage");
  if (!GetParam()) {
    back_steps::LeaveByBack(player, kWindow, 0.3, "Popup_tip_twoBtnOneX");
    return;
  }
  player.Tap(Window("Find"));
  player.WaitUntilGone(kWindow, 2);
  player.Wait(1.5);
  player.Shot("the card after a level, followed");
  EXPECT_TRUE(player.Sees(kGuideHand));
  EXPECT_LT(player.FromMiddle(island::kCottage), 300);
}

INSTANTIATE_TEST_SUITE_P(Endings, CardAfterALevelJourney, testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "TheMagnifier" : "TheBackKey");
});

// Left alone, the card goes by itself in the end.
TEST_F(TaskWindowJourney, ANewTasksCardLeftAloneGoesByItself) {
  ReapAndSeeTheNextCardComeByItself();
  player.Wait(11);
  EXPECT_FALSE(player.Sees(kWindow));
  EXPECT_FALSE(player.Sees(kGuideHand));
}

// A picked task to upgrade the warehouse lists what the upgrade costs, owned and needed.
TEST_F(TaskWindowJourney, AnUpgradeTaskListsItsMaterialsOwnedAndNeeded) {
  player.EnterIsland();
  server.Give(sandbox::Items(kPlank, 5));
  server.Set(sandbox::Items(kNail, 1));
  OpenTheWarehouseUpgradesCard();
  player.Shot("an upgrade's materials");
  EXPECT_EQ(player.Reads(Window("ItemRoot2/*[0]/Text")), "<color=#FFFFFF>2</color>/2");
  EXPECT_EQ(player.Reads(Window("ItemRoot2/*[1]/Text")), "<color=#FF635C>1</color>/2");
  EXPECT_EQ(PanelPadding(), 0);
}

// At its top level the warehouse has no step left to pay for: the upgrade's card comes without
// materials, and with no error.
TEST_F(TaskWindowJourney, AnUpgradeOfAWarehouseAtItsTopListsNoMaterials) {
  constexpr int kWarehouseCid = 801101;
  constexpr int kTopLevel = 3;
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& building : sandbox::BuildingsOfKind(farmer, kWarehouseCid))
      building->level = kTopLevel;
  });
  EnterAndSeeTheFirstTask();
  player.Tap(kOpenGround);
  player.WaitUntilGone(kWindow, 2);
  PickTheWarehouseUpgrade();
  if (!player.Sees(kWindow)) player.Tap("MainTaskView/Content/*[0]");
  player.WaitFor(Window("Title"));
  player.Wait(0.5);
  player.Shot("an upgrade at the top");
  EXPECT_EQ(player.Reads(Window("Title")), "Upgrade the Warehouse");
  EXPECT_FALSE(player.Sees(Window("RightRoot2")));
}

// Nails come only with rewards. Before anything on sale brings them, the magnifier of the lacking
// nail on the upgrade's card says where they come from: the card closed on nothing.
TEST_F(TaskWindowJourney, ALackingNailsMagnifierSaysWhereNailsComeFrom) {
  constexpr char kWhereNailsComeFrom[] =
      "Holds it all together. Comes with new levels, gifts and the supply boxes of some orders.";
  server.SetLevel(3);
  player.EnterIsland();
  server.Set(sandbox::Items(kNail, 0));
  OpenTheWarehouseUpgradesCard();
  ASSERT_EQ(player.Reads(Window("ItemRoot2/*[1]/Text")), "<color=#FF635C>0</color>/2");
  player.Tap(Window("ItemRoot2/*[1]"));
  player.WaitUntilGone(kWindow, 2);
  player.Wait(0.5);
  player.Shot("where nails come from, by the card");
  EXPECT_TRUE(player.SeesText(kWhereNailsComeFrom));
  EXPECT_FALSE(player.Sees("CurrencyCommonView"));
}

// The card is the same from task to task. Both magnifiers of an upgrade's card, the round one on
// its corner tapped on its half that stands over the island, lead to the warehouse and open
// nothing behind them, though the card showed a planting task before: they ran nothing, or the
// planting's go-to for the upgrade, and the card closed leading nowhere.
TEST_F(TaskWindowJourney, AnUpgradesMagnifiersLeadToTheWarehouseAfterAnotherTasksCard) {
  for (const bool roundOne : {true, false}) {
    SCOPED_TRACE(roundOne ? "the round magnifier" : "the magnifier over the picture");
    if (roundOne) {
      EnterAndSeeTheFirstTask();
      player.Tap(Window("Find"));
      player.WaitUntilGone(kWindow, 2);
      player.Wait(5);
      PickTheWarehouseUpgrade();
      player.Tap(kOpenGround);
      player.Wait(1);
    }
    player.Tap(kFirstCell);
    player.WaitFor(Window("ItemRoot2"));
    player.Wait(1);
    if (roundOne) {
      const Vec2 outer = OuterHalfOfTheMagnifier(player);
      BringUnder(player, PictureOf(island::kCottage)->Position(), outer);
      player.Tap(ScreenPoint{outer.x, outer.y});
    } else {
      player.Tap(Window("TargetNode2/fangdajing_image"));
    }
    player.WaitUntilGone(kWindow, 2);
    player.Wait(1.5);
    player.Shot(roundOne ? "an upgrade's round magnifier" : "an upgrade's small magnifier");
    EXPECT_TRUE(player.Sees(kGuideHand));
    EXPECT_LT(player.FromMiddle(island::kWarehouse), 300);
    EXPECT_FALSE(player.Sees("BuildUp"));
    player.Wait(5);
  }
}

// The round magnifier on a task card's corner stands half over the island. Tapped there, over a
// building, it leads to the task's place and opens nothing of the building behind.
struct MagnifierCase {
  int task;
  Vec2i place;
  Vec2i behind;
};

class TaskMagnifierJourney : public TaskWindowJourney,
                             public testing::WithParamInterface<MagnifierCase> {};

TEST_P(TaskMagnifierJourney, ItsOuterHalfLeadsToTheTasksPlaceAndNotTheBuildingBehind) {
  SeeTheWindowOf(GetParam().task);
  player.Wait(1);
  const Vec2 outer = OuterHalfOfTheMagnifier(player);
  BringUnder(player, PictureOf(GetParam().behind)->Position(), outer);
  player.Tap(ScreenPoint{outer.x, outer.y});
  player.WaitUntilGone(kWindow, 2);
  player.Wait(1.5);
  player.Shot("led by the round magnifier");
  EXPECT_TRUE(player.Sees(kGuideHand));
  EXPECT_LT(player.FromMiddle(GetParam().place), 300);
  EXPECT_FALSE(player.Sees("BuildUp"));
  EXPECT_FALSE(player.Sees("PlantView2"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TaskMagnifierJourney,
    testing::Values(MagnifierCase{10004, island::kFeedMill, island::kWarehouse},
                    MagnifierCase{10006, island::kWarehouse, island::kFeedMill}));

// The second era brings the coop's visit and, once the market has been visited, Sky's task. A
// player who has just swiped the island to look about it takes the task's magnifier while the
// island still glides a little: the camera goes to the task's place and the hand points there,
// where the camera kept to its glide and the press led nowhere.
struct GlidingCase {
  const char* name;
  int task;
};

class MagnifierAfterASwipeJourney : public TaskWindowJourney,
                                    public testing::WithParamInterface<GlidingCase> {
 protected:
  static Handle<Node> Sky() {
    const auto common = FarmElfAIController::Instance().GetHeroByCid(kSky);
    return common ? common->GetNode() : nullptr;
  }
};

TEST_P(MagnifierAfterASwipeJourney, LeadsToTheTasksPlace) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::GiveStartingFarmCharacters(farmer);
    sandbox::CompleteTask(farmer, kBuildAFlowerbed);
    sandbox::GiveTask(farmer, kVisitTheMarket);
  });
  server.SetLevel(2);
  player.EnterIsland();
  player.WaitUntilQuiet();
  VisitTheMarketForSkysTask(player);
  PutEveryTaskWindowAway(player);
  // Sky's cell stands lowest, under the strip's edge, till the strip is pulled up.
  player.Wheel("MainTaskView/Content/*[2]", -5);
  player.Wait(1);
  const Vec3 before = Camera::Main()->GetNode()->Position();
  player.Drag(ScreenPoint{1100, 600}, {ScreenPoint{1000, 600}, ScreenPoint{800, 600}});
  player.Tap(CellOf(GetParam().task));
  player.WaitFor(Window("Find"), 2);
  player.Click(Window("Find"));
  player.WaitFor(kGuideHand, 3);
  player.Shot("led by the magnifier after a swipe");
  EXPECT_GT(glm::distance(Camera::Main()->GetNode()->Position(), before), 1.f);
  if (GetParam().task == kFeedSky) {
    const auto pointed = ArrowHelper::WalkerPointedAt();
    ASSERT_TRUE(pointed);
    EXPECT_EQ(pointed->walker, Sky());
  } else {
    EXPECT_LT(player.FromMiddle(island::kCoop), 300);
  }
}

INSTANTIATE_TEST_SUITE_P(SecondEra, MagnifierAfterASwipeJourney,
                         testing::Values(GlidingCase{"TheCoopsVisit", kVisitTheCoop},
                                         GlidingCase{"SkysWheat", kFeedSky}),
                         [](const auto& info) { return std::string(info.param.name); });

// A villager stands in front of the middle of the warehouse, where the visit's hand first points,
// and takes the taps there: the hand moves to a part of the warehouse that a tap reaches, and a tap
// where it points opens the warehouse's upgrade, where it opened the villager's food.
TEST_F(TaskWindowJourney, AVisitsHandPointsWhereATapReachesTheBuildingPastAVillager) {
  constexpr int kVisitTheWarehouse = 10006;
  constexpr int kBerry = 18021;
  server.Arrange([](sandbox::Player& farmer) { sandbox::GiveStartingFarmCharacters(farmer); });
  SeeTheWindowOf(kVisitTheWarehouse);
  player.Tap(Window("Find"));
  player.WaitUntilGone(kWindow, 2);
  player.WaitFor(kGuideHand, 3);
  player.Wait(1);
  const Handle<Node> warehouse =
      BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kWarehouse, 0));
  const auto follower =
      FindOpenView<WorkNodeView_ArrowGuide2>()->gameobject->Get<WorkNodeView_ArrowGuide2Mono>();
  const auto pointed = [&] { return Vec2(Camera::Main()->WorldToScreen(follower->posWorld)); };
  const auto reachesTheWarehouse = [&](Vec2 point) {
    const auto taker = RegistTapDown::TakerAt(Camera::Main(), point);
    for (Handle<Node> node = taker && *taker ? (*taker)->GetNode() : nullptr; node;
         node = node->Parent()) {
      if (node == warehouse) return true;
    }
    return false;
  };
  const Vec3 first = follower->posWorld;
  const Handle<FarmElf_AI> berry = FarmElfAIController::Instance().GetHeroByCid(kBerry)->FarmAi();
  berry->ClickClear();
  berry->StartOrStopBehaviour(false);
  // Berry stands as low in front of the warehouse as it can and still cover that point.
  const auto takesTheFirstPoint = [&] {
    const auto taker =
        RegistTapDown::TakerAt(Camera::Main(), Vec2(Camera::Main()->WorldToScreen(first)));
    return taker && *taker && (*taker)->GetNode() == berry->GetNode();
  };
  for (float below = 0.1f; below < 3 && !takesTheFirstPoint(); below += 0.1f) {
    berry->SetPosition(first - Vec3(0, below, 0));
    player.Step();
  }
  ASSERT_TRUE(takesTheFirstPoint()) << "Berry stands in front of the hand's first point";
  ASSERT_FALSE(player.Sees("BuildUp"));
  player.Wait(0.5);
  player.Shot("the visit's hand past a villager in front of the warehouse");
  EXPECT_TRUE(reachesTheWarehouse(pointed()));
  player.Tap(ScreenPoint{pointed().x, pointed().y});
  player.WaitFor("BuildUp", 3);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
}

// While the lantern festival runs, its tower and the lock over it stand clear of the feed mill: the
// hand that "Make 1 Chicken Feed" points at the mill has no lock beside it, and a tap on it opens
// the mill. The tower stood in front of the mill, and a newcomer tapped its lock and met the
// festival.
TEST_F(TaskWindowJourney, TheFeedsHandAtTheMillLiesClearOfTheLanternTowersLock) {
  constexpr int kMakeChickenFeed = 10004;
  constexpr int kLanternFestival = 44;
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::GiveTask(farmer, kMakeChickenFeed);
    RunAlone(farmer, kLanternFestival, 4499)->tbGroupId = 4401;
  });
  player.EnterIsland();
  PutAnOpenTaskWindowAway(player);
  player.Tap(CellOf(kMakeChickenFeed));
  player.Click(Window("Find"));
  player.WaitFor(kGuideHand, 3);
  player.Wait(1.5);
  player.Shot("the feed's hand clear of the tower's lock");
  const Rect hand = ScreenRect(FindOpenView<WorkNodeView_ArrowGuide2>()->Pointer());
  ASSERT_TRUE(player.Sees("disable"));
  EXPECT_FALSE(ScreenRect(player.Find("disable")).Overlaps(hand)) << "the lock lies by the hand";
  player.Click(ScreenPoint{hand.center().x, hand.center().y});
  player.WaitFor("PlantView2", 2);
  EXPECT_FALSE(player.Sees("FestivalActivityView"));
}

// A ruin that carries a repair cost of its own lists that cost, as its repair view does, not the
// one that ruins of its kind take.
TEST_F(TaskWindowJourney, ARepairTaskListsTheRuinsOwnCost) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kOldBakery, island::kMeadow.x, island::kMeadow.y)->repairItem =
        "1_1505_4|0_1_10";
  });
  server.Set(sandbox::Items(kBrick, 1));
  SeeTheWindowOf(kRepairTheBakery);
  player.WaitFor(Window("ItemRoot2"));
  player.Wait(0.5);
  player.Shot("a repair's own materials");
  EXPECT_EQ(player.Reads(Window("ItemRoot2/*[0]/Text")), "<color=#FF635C>1</color>/4");
  EXPECT_EQ(player.Reads(Window("ItemRoot2/*[1]/Text")), "<color=#FFFFFF>10</color>/10");
  EXPECT_FALSE(player.Sees(Window("ItemRoot2/*[2]")));
}

// An order names no item: its window shows the order board, not what the last window showed.
TEST_F(TaskWindowJourney, AnOrderTaskShowsTheBoardAsItsTarget) {
  SeeTheWindowOf(kFillAnOrder);
  player.Wait(0.5);
  player.Shot("an order's window");
  EXPECT_EQ(player.Reads(Window("Title")), "Fill an order");
  // The strip's cell shows the same picture of the board.
  const auto picture = [this](const std::string& path) {
    return player.Find(path)->Get<Image>()->sprite;
  };
  EXPECT_TRUE(picture(Window("TargetNode2/Image (1)")));
  EXPECT_EQ(picture(Window("TargetNode2/Image (1)")),
            picture(std::string(kFirstCell) + "/Mask/Icon"));
}

// A task for several eggs or carrots counts them in the plural.
class TaskTitleJourney : public TaskWindowJourney,
                         public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(TaskTitleJourney, ATaskForSeveralOfAThingNamesThemInThePlural) {
  SeeTheWindowOf(GetParam().first);
  EXPECT_EQ(player.Reads(Window("Title")), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Plurals, TaskTitleJourney,
                         testing::Values(std::pair{kCollectEggs, "Collect 2 eggs"},
                                         std::pair{kPlantCarrots, "Plant 3 carrots"}));

// A task to build leads to the store, on the tab that sells the building.
// The order that fills "Fill 2 orders" brings the warehouse's upgrade, which the warehouse has
// already reached: that task is done as it comes, and its window shows the diamonds that it paid,
// not the coins of the flower bed that comes after it.
TEST_F(TaskWindowJourney, ATaskDoneAsItComesShowsTheRewardThatItPaid) {
  constexpr int kWarehouseCid = 801101;
  constexpr int kFillTwoOrders = 10010;
  constexpr int kOrderTask = 11;
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& building : sandbox::BuildingsOfKind(farmer, kWarehouseCid))
      building->level = 2;
    for (const int done : {10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009})
      sandbox::CompleteTask(farmer, done);
    sandbox::HandOutTask(farmer, kFillTwoOrders, 10001);
  });
  EnterAndSeeTheFirstTask();
  player.Tap(kOpenGround);
  player.WaitUntilGone(kWindow, 2);
  const int diamonds = server.Diamonds();
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Raise(sandbox::TaskProgress{kOrderTask, 0, 2}); });
  player.Sync();
  player.WaitFor(Window("Title"));
  for (int tries = 0; tries < 20 && player.Reads(Window("Title")) != "Upgrade the Warehouse";
       ++tries)
    player.Wait(0.2);
  player.Shot("a task done as it came");
  EXPECT_EQ(player.Reads(Window("Title")), "Upgrade the Warehouse");
  EXPECT_EQ(player.Reads(Window("TargetNode2/Text")), "Done!");
  EXPECT_EQ(player.Reads(Window("RewardRoot1/Text (1)")), "+5");
  EXPECT_EQ(server.Diamonds(), diamonds + 5);
}

// The beds that stand by the cottage from the start are not counted: the task counts the bed that
// is built while it runs.
TEST_F(TaskWindowJourney, ABuildingTaskOpensTheStoreWhereTheBuildingIsSoldAndCountsTheOneBuilt) {
  SeeTheWindowOf(kBuildAFlowerbed);
  EXPECT_EQ(player.Reads(Window("Title")), "Build a Flower Bed");
  EXPECT_EQ(player.Reads(Window("TargetNode2/Text")), "0/1");
  player.OpenBy(Window("Find"), "FarmStoreView/Content/*[0]/nameText");
  player.Shot("the store of a building task");
  EXPECT_TRUE(player.Sees("FarmStoreView/=Flower Bed"));

  player.Tap("FarmStoreView/Content/*[0]/buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap(island::kMeadow);
  player.Wait(0.5);
  player.Tap("Cur_Btns/confirmBtn");
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_TRUE(server.Look([](sandbox::Player& farmer) {
    return std::ranges::count(sandbox::CompletedTasks(farmer), kBuildAFlowerbed) == 1;
  }));
}

// On a small laptop's window the hand of the store that a building task opens stands on the bed's
// price, all of it inside the window, through each tap it shows; it stood under the price, its
// fingertip on the scroll bar and half of it below the window.
TEST_F(TaskWindowJourney, OnASmallWindowTheStoresHandTapsTheBedsPriceInsideTheWindow) {
  player.UseASmallLaptopsWindow();
  SeeTheWindowOf(kBuildAFlowerbed);
  player.OpenBy(Window("Find"), "FarmStoreView/Content/*[0]/nameText");
  player.WaitFor(kGuideHand);
  player.Shot("the store's hand on a small window");
  const Rect price = ScreenRect(player.Find("FarmStoreView/Content/*[0]/buyButton"));
  const Rect window{0, 0, static_cast<float>(Screen::Width()),
                    static_cast<float>(Screen::Height())};
  for (int moment = 0; moment < 6; ++moment, player.Wait(0.15)) {
    const auto arrow = FindOpenView<WorkNodeView_ArrowGuide2>();
    ASSERT_TRUE(arrow) << "at " << moment;
    const Rect hand = ScreenRect(arrow->Pointer());
    const Vec2 fingertip{hand.x + hand.width * arrow->Pointer()->Pivot().x,
                         hand.y + hand.height * arrow->Pointer()->Pivot().y};
    EXPECT_TRUE(price.Contains(fingertip)) << "at " << moment;
    EXPECT_TRUE(window.Contains(hand.min()) && window.Contains(hand.min() + hand.size()))
        << "at " << moment;
  }
}

// The bed that the task leads to is put where it is first offered, with a quick double tap on the
// tick: it costs the store's price once, the task pays its coins, and the next one offered can be
// put back.
TEST_F(TaskWindowJourney, TheBedOfTheBuildingTaskCostsItsPriceOnce) {
  SeeTheWindowOf(kBuildAFlowerbed);
  player.OpenBy(Window("Find"), "FarmStoreView/Content/*[0]/nameText");
  const int coins = server.Coins();
  const int beds = server.Owned(kFlowerbed);
  player.Tap("FarmStoreView/Content/*[0]/buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  const Vec2 tick = ScreenRect(player.Find("Cur_Btns/confirmBtn")).center();
  player.Tap(ScreenPoint{tick.x, tick.y});
  player.Wait(0.15);
  player.Tap(ScreenPoint{tick.x, tick.y});
  player.Wait(1);
  player.WaitUntilQuiet();
  player.Shot("the next bed offered");
  if (player.Sees("Cur_Btns/recoveBtn")) {
    player.Tap("Cur_Btns/recoveBtn");
    player.WaitUntilGone("Cur_Btns");
  }
  EXPECT_EQ(server.Owned(kFlowerbed), beds + 1);
  EXPECT_EQ(server.Coins(), coins - kFlowerbedPrice + kFlowerbedTaskCoins);
}

// In the fifth era, while the Scura board runs, the flower bed brings the board's task beside the
// market's, and the board's guide waits for the next bed that the store offers and for the market's
// words: the bed's cross and the words answer a touch while the guide holds the screen for itself,
// and the screen answers again once the guide is over.
TEST_F(TaskWindowJourney, TheMarketsWordsGoOnWhileTheBoardsGuideWaitsBehindThem) {
  constexpr int kScuraTask = 4030003;
  constexpr int kScura = 1;
  constexpr int kScuraBatch = 199;
  server.Arrange([](sandbox::Player& farmer) {
    for (int done = 10001; done < kBuildAFlowerbed; ++done) sandbox::CompleteTask(farmer, done);
    sandbox::HandOutTask(farmer, kBuildAFlowerbed, kBuildAFlowerbed - 1);
    sandbox::Profile(farmer).ageLevel = 5;
    RunAlone(farmer, kScura, kScuraBatch);
  });
  server.SetLevel(12);
  player.EnterIsland();
  CloseTheLoginPopups(player);
  player.Tap(CellOf(kBuildAFlowerbed));
  player.WaitFor(Window("Find"));
  ASSERT_EQ(player.Reads(Window("Title")), "Build a Flower Bed");
  player.OpenBy(Window("Find"), "FarmStoreView/Content/*[0]/nameText");
  player.Tap("FarmStoreView/Content/*[0]/buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitFor("Cur_Btns/recoveBtn");
  player.Shot("the next bed offered");
  player.Click("Cur_Btns/recoveBtn");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("Cur_Btns")) << "the cross of the next bed";
  player.WaitFor(std::string(kStory) + "/TextContent");
  player.Back();
  EXPECT_TRUE(Injected<IMainTaskModule>()->GetMainTaskById(kScuraTask));
  player.Shot("the market's words");
  // The carrots, which the bed brings too, tell their words after the market's.
  HearTheDialog(player,
                {"Fine flowers, farmer! The traders at the market have heard of them already.",
                 "Go and say hello. They like a farmer who grows pretty things!",
                 "A new era on the island! The soil is rich enough for carrots now.",
                 "Plant three of them and see how sweet they grow."});
  player.WaitUntil("the screen free of the guide",
                   [] { return !Injected<IGestureService>()->IsGLockUI(); });
}

// The story that comes with the carrots can be skipped by a button beside its line, which leaves
// the counters at the top of the screen in sight.
TEST_F(TaskWindowJourney, AStorysSkipButtonLeavesTheCountersInSight) {
  EnterAndSeeTheFirstTask();
  server.Arrange([](sandbox::Player& farmer) { sandbox::PickTask(farmer, kPlantCarrots); });
  player.Sync();
  player.WaitFor(std::string(kStory) + "/SkipBtn");
  player.Wait(1);
  player.Shot("a story's skip");
  const Rect skip = ScreenRect(player.Find(std::string(kStory) + "/SkipBtn"));
  const Rect line = ScreenRect(player.Find(std::string(kStory) + "/TextBGFixed"));
  for (const char* counter : {"hud_main/Diamond", "hud_main/DiText", "hud_main/CoText"}) {
    EXPECT_FALSE(skip.Overlaps(ScreenRect(player.Find(counter)))) << counter;
  }
  EXPECT_TRUE(line.Contains(skip.center()));
}

}  // namespace
}  // namespace thornvale
