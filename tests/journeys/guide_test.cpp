#include "protos/guide.h"
#include <fstream>

#include "activities/activity_info.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/assets/bitmap.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/hole_veil.h"
#include "engine/widgets/layout_check.h"
#include "farm/crops/plant_data_module.h"
#include "guide/service/guide_service_impl.h"
#include "guide/views/work_node_view_ui_animation2.h"
#include "hud/views/hud_main.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/farm.h"
#include "protos/order.h"
#include "sandbox/characters.h"
#include "sandbox/guide.h"
#include "sandbox/sign_in.h"
#include "services/guide/guide_service.h"
#include "tables/AccountLevelUp.h"
#include "tables/Guide2.h"
#include "tables/StoryDialogue.h"
#include "tasks/era_upgrade_module.h"
#include "tests/support/elf_food_button.h"
#include "tests/support/flying_drops.h"
#include "tests/support/goat.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/picture_light.h"
#include "tests/support/pressing_hand.h"
#include "tests/support/replace_table.h"
#include "tests/support/screen_search.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;

using namespace island;
using Progress = std::map<std::string, int>;

class GuideJourney : public Journey {
 protected:
  // A player who has yet to meet the beginner guide, as a new account has.
  void BeNew() { server.Arrange(sandbox::MeetBeginnerGuide); }

  Progress ServerProgress() {
    return server.Look(
        [](sandbox::Player& player) { return player.Part<sandbox::GuideProgress>().groups; });
  }
  static Progress ClientProgress() {
    Progress progress;
    const auto guides = RefCast<GuideServiceImpl>(GameApp::Resolve<IGuideService>());
    for (const auto& [group, index] : guides->Progress()) progress[group] = index;
    return progress;
  }
  // What the phone would have sent away as analytics.
  std::vector<std::string> AnalyticsLines() {
    std::ifstream file(player.DataFolder() / "phone/analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  static bool GuideRuns() { return Game::Guide()->HasGoingGuide(); }
  static int CurrentStep() {
    const auto step = Game::Guide()->GetCurRunningGuideData();
    return step ? step->ID : 0;
  }
  void WaitForStep(int id) {
    player.WaitUntil("the guide's step " + std::to_string(id),
                     [id] { return CurrentStep() == id; });
  }
};

// Three steps that each wait for a tap anywhere. The second is the point to come back to.
class TappedGuideJourney : public GuideJourney {
 protected:
  TappedGuideJourney() {
    player.prepare = [] {
      ReplaceTable<Guide2_GuideData>("ID,nextId,returnId,Group,TriggerScene,type",
                                     {"901,902,0,initguide,-1,102", "902,903,902,initguide,-1,102",
                                      "903,-1,0,initguide,-1,102"});
    };
  }
  void TapAnywhere() {
    player.Tap(ScreenPoint{960, 540});
    player.Wait(0.2);
  }
};

TEST_F(TappedGuideJourney, AGuideComesBackAtItsSavedStepAndOnceOverNeverRunsAgain) {
  BeNew();
  player.EnterIsland();
  WaitForStep(901);
  EXPECT_TRUE(GuideRuns());
  EXPECT_EQ(server.Count<protos::GuideBeginner_C>(), 0) << "a step that neither ends nor returns";

  TapAnywhere();
  WaitForStep(902);
  EXPECT_EQ(ServerProgress(), (Progress{{"initguide", 902}}));

  // Quitting here comes back at the step saved.
  player.Restart();
  WaitForStep(902);
  TapAnywhere();
  WaitForStep(903);
  EXPECT_EQ(ServerProgress(), (Progress{{"initguide", -1}}));
  TapAnywhere();
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  EXPECT_EQ(ClientProgress()["initguide"], -1);

  player.Restart();
  player.Wait(2);
  EXPECT_FALSE(GuideRuns());
  EXPECT_EQ(ClientProgress()["initguide"], ServerProgress()["initguide"]);
}

TEST_F(TappedGuideJourney, APlayerPastTheBeginnerGuideNeverMeetsIt) {
  player.EnterIsland();
  player.Wait(2);
  EXPECT_FALSE(GuideRuns());
  EXPECT_EQ(ClientProgress()["initguide"], -1);
  EXPECT_EQ(server.Count<protos::GuideBeginner_C>(), 0);
}

// The level's own guide waits behind the beginner guide that comes back after a restart.
class QueuedGuideJourney : public TappedGuideJourney {
 protected:
  QueuedGuideJourney() {
    player.prepare = [] {
      ReplaceTable<Guide2_GuideData>(
          "ID,nextId,returnId,Group,TriggerScene,type",
          {"901,902,0,initguide,-1,102", "902,903,902,initguide,-1,102",
           "903,-1,0,initguide,-1,102", "931,932,0,levelone,-1,102", "932,-1,0,levelone,-1,102"});
      ReplaceTable<AccountLevelUp_Data>("id,ExpToNextLevel,MaxVigor,Guide", {"1,30,60,931"});
    };
  }
};

TEST_F(QueuedGuideJourney, AGuideStartedWhileAnotherRunsWaitsAndThenRuns) {
  BeNew();
  player.EnterIsland();
  WaitForStep(901);
  TapAnywhere();
  WaitForStep(902);
  player.Restart();
  WaitForStep(902);
  EXPECT_EQ(ServerProgress()["levelone"], 931) << "a queued guide saves its first step at once";
  TapAnywhere();
  WaitForStep(903);
  TapAnywhere();
  WaitForStep(931);
  TapAnywhere();
  WaitForStep(932);
  TapAnywhere();
  player.WaitUntil("the guides' end", [] { return !GuideRuns(); });
  EXPECT_EQ(ServerProgress(), (Progress{{"initguide", -1}, {"levelone", -1}}));
}

// A line with two replies, each of which leads on to a branch of the guide.
class ChoiceGuideJourney : public GuideJourney {
 protected:
  ChoiceGuideJourney() {
    player.prepare = [] {
      ReplaceTable<Guide2_GuideData>("ID,nextId,returnId,Group,TriggerScene,type,StoryDialogID",
                                     {"941,0,0,initguide,-1,34,1201", "951,952,0,initguide,-1,35,0",
                                      "952,-1,0,initguide,-1,102,0", "961,-1,0,initguide,-1,35,0"});
      ReplaceTable<StoryDialogue_Data>(
          "ID,nextId,guideID,characterID,speaklimbsAnimation,msg",
          {"1201,1202|1203,0,1001,idle,guide_story_1002", "1202,-1,951,1001,idle,guide_dialog_tap",
           "1203,-1,961,1001,idle,guide_dialog_skip"});
    };
  }
};

TEST_F(ChoiceGuideJourney, TheReplyChosenRunsItsBranchOfTheGuide) {
  BeNew();
  player.EnterIsland();
  player.WaitFor("WorkNodeView_StoryDialogView2/TalkOne");
  player.Wait(1);
  player.Shot("two replies");
  player.Tap("WorkNodeView_StoryDialogView2/TalkOne");
  WaitForStep(952);
  player.WaitUntilGone("WorkNodeView_StoryDialogView2");
  player.Tap(ScreenPoint{960, 540});
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  EXPECT_EQ(ServerProgress()["initguide"], -1);
}

// A guide that belongs to the activities of the home island.
class ActivityGuideJourney : public GuideJourney {
 protected:
  ActivityGuideJourney() {
    player.prepare = [] {
      ReplaceTable<Guide2_GuideData>("ID,nextId,returnId,Group,TriggerScene,type",
                                     {"911,912,0,initguide,0,102", "912,-1,0,initguide,0,102"});
    };
  }
};

// Once the activity it belongs to changes, the guide ends as a stop would: what waited for it goes
// on and the HUD works again.
TEST_F(ActivityGuideJourney, AChangeOfItsActivityEndsTheGuideAndGivesTheHudBack) {
  BeNew();
  player.EnterIsland();
  WaitForStep(911);
  EXPECT_FALSE(player.Find("FeaturesView/WareHouseBtn")->Get<Button>()->interactable);
  const auto activity = MakeRef<ActivityInfo>();
  activity->activityDataInfo = MakeRef<protos::ActivityInfo>();
  Game::Event().Dispatch(LocalMessageType::LimitActivityStateChange, activity);
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  player.WaitUntilQuiet();
  EXPECT_EQ(ServerProgress()["initguide"], -1);
  EXPECT_EQ(Game::Sequence()->Count(), 0) << "the line does not wait for the guide";
  EXPECT_TRUE(player.Find("FeaturesView/WareHouseBtn")->Get<Button>()->interactable);
  player.Tap("FeaturesView/WareHouseBtn");
  player.WaitFor("WareHouseView");
}

// Guides that a view starts at once, without waiting in the line: one that may run on the island,
// and one that belongs to another island's instance.
class PanelGuideJourney : public GuideJourney {
 protected:
  PanelGuideJourney() {
    player.prepare = [] {
      ReplaceTable<Guide2_GuideData>(
          "ID,nextId,returnId,Group,TriggerScene,type",
          {"921,922,921,panel,0,102", "922,-1,0,panel,0,102", "941,-1,0,elsewhere,101008,102"});
    };
  }
};

// A panel guide's first step counts as its step: it is saved, and one that may not run here stops
// the guide at once.
TEST_F(PanelGuideJourney, TheFirstStepOfAPanelGuideIsItsOwn) {
  player.EnterIsland();
  ASSERT_TRUE(Game::Guide()->StartPanelGuide("panel"));
  EXPECT_EQ(CurrentStep(), 921);
  player.WaitUntilQuiet();
  EXPECT_EQ(ServerProgress()["panel"], 921);
  player.Wait(1);
  player.Tap(ScreenPoint{960, 540});
  WaitForStep(922);
  player.Wait(1);
  player.Tap(ScreenPoint{960, 540});
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });

  Game::Guide()->StartPanelGuide("elsewhere");
  EXPECT_FALSE(GuideRuns());
  EXPECT_EQ(ClientProgress()["elsewhere"], -1);
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Find("FeaturesView/WareHouseBtn")->Get<Button>()->interactable);
  player.Tap("FeaturesView/WareHouseBtn");
  player.WaitFor("WareHouseView");
}

// The first guide of the sample content, as a new player meets it.
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr char kCorn[] = "DialogFarmCropsPlant/Seed2";
constexpr char kSickle[] = "dialog_farm_reap/Scroll View/*[0]";
// Hazel's word on the lit plot once the crops are ripe, whichever seed was sown.
constexpr char kRipe[] = "Your crops are ripe! Tap the lit plot to take the sickle.";
// The hand that the guide shows dragging a seed or the sickle.
constexpr char kDragHand[] = "WorkNodeView_UIAnimation2/*[0]";
constexpr int kWheat = 1001;
// More wheat than the first warehouse holds.
constexpr int kOverFull = 200;
// The first era's task of coins earned.
constexpr int kEraEarnCoins = 50020002;
constexpr int kMoss = 18020;

// The buttons of the HUD that a newcomer sees.
constexpr const char* kHudButtons[] = {
    "FeaturesView/ShopBtn",      "FeaturesView/PetsBtn",   "FeaturesView/BluePrintBtn",
    "FeaturesView/WareHouseBtn", "FeaturesView/OrderBtn",  "CommonView/MailBtn",
    "CommonView/ChangedModeBtn", "CommonView/WorldMapBtn", "CommonView/GmBtn",
    "hud_main/Diamond",          "hud_main/ViBackground",  "hud_main/yuan",
};

class FirstGuideJourney : public GuideJourney {
 protected:
  // The plot that the guide's hole shows.
  static Vec2i GuidedPlot() {
    const Vec3i cell = World::Current()->GetCellPosByBuildingId(kCropPlotCid);
    return {cell.x, cell.y};
  }
  // A drag whose moves, a few pixels apart as a mouse reports them, all come between two frames,
  // as a window hands over a quick one.
  void DragInOneFrame(const Place& from, const std::vector<Place>& through) {
    constexpr float kPixelsApart = 8;
    const auto at = [&](const Place& place) {
      const auto point = player.OnScreen(place);
      if (!point) throw std::runtime_error(place.Describe() + " is not on the screen");
      return *point;
    };
    Vec2 finger = at(from);
    Input::InjectDown(finger);
    for (const Place& place : through) {
      const Vec2 to = at(place);
      const int moves = std::max(1, static_cast<int>(glm::distance(finger, to) / kPixelsApart));
      for (int move = 1; move <= moves; ++move) {
        Input::InjectMove(glm::mix(finger, to, static_cast<float>(move) / moves));
      }
      finger = to;
    }
    Input::InjectUp(finger);
    player.Wait(0.5);
  }
  // A mouse's press and release a frame apart, not waiting for what it clicks to settle.
  void QuickClick(const Place& place) {
    const Vec2 point = player.OnScreen(place).value();
    Input::InjectDown(point);
    player.Wait(0.02);
    Input::InjectUp(point);
    player.Wait(0.02);
  }
  void GoOnTalking() {
    player.WaitFor("WorkNodeView_StoryDialogView2/TextContent");
    player.Tap("WorkNodeView_StoryDialogView2/FullScreenBtn");
    player.Wait(0.5);
  }
  // A new player, past the welcome, with the seeds open on the guided plot.
  void MeetTheSeeds() {
    BeNew();
    player.EnterIsland();
    GoOnTalking();
    GoOnTalking();
    OpenOnTheGuidedPlot("DialogFarmCropsPlant");
  }
  // A new player, past the welcome, before the lit plot that the hole has closed in on.
  void MeetTheLitPlot() {
    BeNew();
    player.EnterIsland();
    GoOnTalking();
    GoOnTalking();
    player.WaitFor("WorkNodeView_HoleMask2");
    player.Wait(1);
  }
  void OpenTheSickle() { OpenOnTheGuidedPlot("dialog_farm_reap"); }
  static int EraTaskDone(int taskId) {
    for (const auto& task : Injected<IEraUpgradeModule>()->taskList()) {
      if (task->taskId == taskId) return task->curNum;
    }
    return -1;
  }
  // The lit plot has the hand on it and Hazel's word beside it.
  void ExpectToldToTap(const std::string& words) {
    player.WaitFor("WorkNodeView_StoryTipView2/Text");
    EXPECT_EQ(player.Reads("WorkNodeView_StoryTipView2/Text"), words);
    ASSERT_TRUE(player.Sees("WorkNodeView_ArrowGuide2/Hand"));
    const Rect hand = engine::ScreenRect(player.Find("WorkNodeView_ArrowGuide2/Hand"));
    const Rect hole = engine::ScreenRect(player.Find("WorkNodeView_HoleMask2/ScreenMaskHole"));
    EXPECT_TRUE(hole.Overlaps(hand)) << "the hand points into the hole";
  }
  // The guide's hand drags from the tool's cell to the field's first plot and on to its last.
  void ExpectAHandDraggingAlongThePlots(const std::string& tool) {
    player.WaitFor(std::string(kDragHand) + "/Picture");
    player.Wait(1);
    const Handle<GuideInDaoXiaoShou> hand = player.Find(kDragHand)->Get<GuideInDaoXiaoShou>();
    ASSERT_TRUE(hand);
    const auto at = [](const Handle<Node>& node) { return engine::ScreenRect(node).center(); };
    EXPECT_TRUE(engine::ScreenRect(player.Find(tool)).Contains(at(hand->startPoint))) << tool;
    constexpr float kOnAPlot = 40;
    EXPECT_LT(glm::distance(at(hand->point1), player.OnScreen(kPlotA).value()), kOnAPlot);
    EXPECT_LT(glm::distance(at(hand->point3), player.OnScreen(kPlotF).value()), kOnAPlot);
  }
  // The player's own drag takes the hand away as it begins.
  void DragAlongThePlotsAndSeeTheHandGo(const std::string& tool) {
    player.Press(tool);
    player.MoveTo(kPlotA);
    player.Wait(0.2);
    EXPECT_FALSE(player.Sees(kDragHand));
    for (const Vec2i plot : {kPlotB, kPlotC, kPlotD, kPlotE, kPlotF}) player.MoveTo(plot);
    player.Lift();
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees(kDragHand));
  }
  // A new player who has sown every plot and swept the sickle over them all.
  void SowAndSweepEveryPlot() {
    MeetTheSeeds();
    player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
    WaitForStep(1008);
    OpenTheSickle();
    player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  }
  // Past the talk after the reap, with the arrow on the order button.
  void ReachTheOrderArrow() {
    WaitForStep(1010);
    GoOnTalking();
    WaitForStep(1014);
    player.WaitFor("WorkNodeView_ArrowGuide2");
  }
  void OpenOnTheGuidedPlot(const std::string& view) {
    player.WaitFor("WorkNodeView_HoleMask2");
    player.OpenBy(GuidedPlot(), view);
  }
  // How much lighter the node's place on the screen shows with the veil taken away a moment.
  double LighterWithoutTheVeil(const std::string& path) {
    const Rect place = engine::ScreenRect(player.Find(path));
    const Handle<HoleVeil> veil = player.Find("WorkNodeView_HoleMask2/Mask/Image")->Get<HoleVeil>();
    engine::Runtime& runtime = player.client().runtime();
    const engine::Bitmap veiled = runtime.Picture();
    const Color color = std::exchange(veil->color, veil->color.WithAlpha(0));
    const engine::Bitmap bare = runtime.Picture();
    veil->color = color;
    return Brightness(bare, place) / std::max(Brightness(veiled, place), 1.0);
  }
};

TEST_F(FirstGuideJourney, LeadsANewPlayerToPlantReapAndFillAnOrder) {
  BeNew();
  player.EnterIsland();
  WaitForStep(1001);
  player.Shot("welcome");
  // The HUD does nothing while the guide speaks.
  EXPECT_FALSE(player.Find("FeaturesView/WareHouseBtn")->Get<Button>()->interactable);
  GoOnTalking();
  WaitForStep(1002);
  player.Wait(0.5);
  player.Shot("pointing at the fields");
  GoOnTalking();

  // A dark mask with a hole over a plot; only a tap inside it reaches the island.
  WaitForStep(1005);
  player.WaitFor("WorkNodeView_HoleMask2");
  player.Shot("hole on a plot");
  // A hand and a word say what the lit plot is for before it is tapped.
  ExpectToldToTap("Tap the lit plot to sow.");
  // The window that the first task popped beside the strip reached into the hole; it is put away.
  EXPECT_FALSE(player.Sees("MainTaskWindowView/Window/Panel/TipCommon_1"));
  player.Tap(ScreenPoint{300, 300});
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("DialogFarmCropsPlant"));
  player.Tap(GuidedPlot());
  player.WaitFor("DialogFarmCropsPlant");
  EXPECT_EQ(ServerProgress()["initguide"], 1006) << "the drag is a point to come back to";
  // The seeds' own hint takes over from them.
  EXPECT_FALSE(player.Sees("WorkNodeView_StoryTipView2"));
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));
  player.Wait(1);
  player.Shot("seed drag");
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});

  // The crops ripen, and the sickle reaps them.
  const int wheat = server.Stock(kWheat);
  WaitForStep(1008);
  EXPECT_EQ(server.Only<protos::Plant_Plant_C>()->plants.size(), 6u);
  player.WaitFor("WorkNodeView_HoleMask2");
  ExpectToldToTap(kRipe);
  player.OpenBy(GuidedPlot(), "dialog_farm_reap");
  EXPECT_FALSE(player.Sees("WorkNodeView_StoryTipView2"));
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1010);
  EXPECT_EQ(server.Only<protos::Plant_Reap_C>()->sids.size(), 6u);
  EXPECT_EQ(server.Stock(kWheat), wheat + 6);

  // The hand and a hole on the order button, and the board's first order sent.
  GoOnTalking();
  WaitForStep(1014);
  player.WaitFor("WorkNodeView_ArrowGuide2");
  player.Shot("hand on the order button");
  player.Tap("FeaturesView/OrderBtn");
  player.WaitFor("OrderView/CompletedBtn");
  WaitForStep(1019);
  player.Wait(1);
  player.Shot("the first order");
  // All but the lit button lies under the veil, the boat docked beside the board as the board;
  // the boat only looks bright against the island, which the board's own shade darkens as well.
  for (const char* path : {"OrderView/ShipDock/ship/*[0]", "OrderView/Cells/*[1]"}) {
    EXPECT_GT(LighterWithoutTheVeil(path), 1.8) << path;
  }
  // The order that the board shows is the cell that stands out, the first.
  EXPECT_GT(player.Find("OrderView/Cells/*[0]")->LocalScale().x, 1.05f);
  EXPECT_EQ(player.Find("OrderView/Cells/*[1]")->LocalScale().x, 1);
  // The lit place is the button's own, not a square as tall as it is wide.
  const Rect hole = engine::ScreenRect(player.Find("WorkNodeView_HoleMask2/MaskAniHole"));
  const Rect send = engine::ScreenRect(player.Find("OrderView/CompletedBtn"));
  EXPECT_NEAR(hole.height, send.height, 1);
  EXPECT_NEAR(hole.width, send.width, 1);
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntilGone("OrderView");
  WaitForStep(1021);
  GoOnTalking();
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 1);
  // The guided send takes the order's two wheat like any other.
  EXPECT_EQ(server.Stock(kWheat), wheat + 6 - 2);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), server.Stock(kWheat));
  // The free ripening is asked for once, though the guide's end goes over its step again.
  EXPECT_EQ(server.Count<protos::PlantSpeedUpWithGuide_C>(), 1);
  // Each step is counted, told in words.
  EXPECT_THAT(AnalyticsLines(), Contains(HasSubstr(R"("guild_dic.StoryDialogID":"1001_Welcome)")));
  // A step's words come in the order of its fields: the hand's kind, then where it points.
  EXPECT_THAT(
      AnalyticsLines(),
      Contains(ContainsRegex(R"("guild_dic\.ArrowType":"[^"]*","guild_dic\.ArrowDirection")")));
  EXPECT_EQ(ServerProgress()["initguide"], -1);
  EXPECT_EQ(ClientProgress()["initguide"], -1);
  // The HUD works again.
  for (const char* button : kHudButtons) {
    EXPECT_TRUE(player.Find(button)->Get<Button>()->interactable) << button;
  }
  player.Tap("FeaturesView/WareHouseBtn");
  player.WaitFor("WareHouseView");
}

// What the guide holds still only waits its turn, and shows its colours: the HUD's buttons while
// the hand points at the orders, and the board that the guide opens with its orders, their rewards,
// ticks and goods under the veil, as the board opened from the HUD shows them.
TEST_F(FirstGuideJourney, WhatTheGuideHoldsStillKeepsItsColours) {
  // Grey shows a little colour still, where an edge is smoothed against what lies around.
  constexpr double kInColour = 0.15;
  SowAndSweepEveryPlot();
  ReachTheOrderArrow();
  const auto colourful = [this](const std::string& path) {
    return Colourfulness(player.client().runtime().Picture(),
                         engine::ScreenRect(player.Find(path)));
  };
  for (const char* button : {"FeaturesView/ShopBtn", "FeaturesView/WareHouseBtn"}) {
    EXPECT_GT(colourful(button), kInColour) << button;
  }
  player.Tap("FeaturesView/OrderBtn");
  WaitForStep(1019);
  player.Wait(1);
  for (const char* path :
       {"OrderView/Cells/*[0]/CompletedIcon", "OrderView/Cells/*[1]/Currency1/Icon",
        "OrderView/Cells/*[2]/Currency2/Icon", "OrderView/ConsumablesRoot/*[0]"}) {
    EXPECT_GT(colourful(path), kInColour) << path;
  }
  // Held still all the same: only the send is for the player to press.
  EXPECT_FALSE(player.Find("OrderView/Cells/*[1]")->Get<Button>()->interactable);
}

// The first order is sent by a double click, as many players click: it goes once and pays once,
// and the era's count of coins earned grows by the same coins. The plant and harvest tasks, done
// while the guide ran, booked their diamonds and coins then; they fly to the top bar when it ends.
TEST_F(FirstGuideJourney, AFirstOrderSentByADoubleClickPaysOnce) {
  SowAndSweepEveryPlot();
  ReachTheOrderArrow();
  player.Tap("FeaturesView/OrderBtn");
  WaitForStep(1019);
  player.Wait(1);
  const int reward = std::stoi(player.Reads("OrderView/Currency1Value"));
  const int coins = server.Coins();
  const int earned = EraTaskDone(kEraEarnCoins);
  player.DoubleClick("OrderView/CompletedBtn");
  WaitForStep(1021);
  GoOnTalking();
  WaitForFlying(player, {"diamond", "coin"});
  player.WaitUntilQuiet();
  // The counters count up as the drops land.
  player.WaitUntil("the drops to land", [] { return FlyingDrops().empty(); });
  player.Wait(1);

  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + reward);
  EXPECT_EQ(EraTaskDone(kEraEarnCoins), earned + reward);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
}

// The server pays the plant and harvest tasks as soon as they are done, while their diamonds and
// coins wait for the guide's end to fly: the top bar keeps them back until then and counts them up
// as they land, once, to what the server holds.
TEST_F(FirstGuideJourney, TheTasksPaidWhileTheGuideRunsAreCountedAsTheirRewardsLand) {
  MeetTheSeeds();
  const std::string diamonds = player.Reads("hud_main/DiText");
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  // Past the bar's re-sync.
  player.Wait(4);
  EXPECT_GT(server.Diamonds(), std::stoi(diamonds));
  EXPECT_EQ(player.Reads("hud_main/DiText"), diamonds);

  OpenTheSickle();
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  ReachTheOrderArrow();
  player.Tap("FeaturesView/OrderBtn");
  WaitForStep(1019);
  player.Wait(1);
  player.Tap("OrderView/CompletedBtn");
  WaitForStep(1021);
  GoOnTalking();
  WaitForFlying(player, {"diamond", "coin"});
  EXPECT_LT(std::stoi(player.Reads("hud_main/CoText")), server.Coins());
  player.WaitUntil("the drops to land", [] { return FlyingDrops().empty(); });
  player.Wait(1);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
}

// Many players click twice out of habit: the second click of a double click on a line is not taken
// for a tap on the line that the first click brought, which stays to be read.
TEST_F(FirstGuideJourney, ADoubleClickOnALineLeavesTheNextOneToBeRead) {
  BeNew();
  player.EnterIsland();
  WaitForStep(1001);
  player.Wait(0.5);
  player.DoubleClick("WorkNodeView_StoryDialogView2/FullScreenBtn");
  player.Wait(1);
  EXPECT_EQ(player.Reads("WorkNodeView_StoryDialogView2/TextContent"),
            "Fields feed everything here. Let's plant your very first wheat.");
  GoOnTalking();
  WaitForStep(1005);
}

TEST_F(FirstGuideJourney, AQuickSweepPlantsAndReapsEveryPlotItCrosses) {
  MeetTheSeeds();
  DragInOneFrame(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  EXPECT_EQ(server.Only<protos::Plant_Plant_C>()->plants.size(), 6u);
  OpenTheSickle();
  DragInOneFrame(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1010);
  EXPECT_EQ(server.Only<protos::Plant_Reap_C>()->sids.size(), 6u);
}

// A sickle swept with the warehouse full reaps nothing: the guide that waited for the harvest lets
// go, and what the full warehouse opened closes by its cross and by the back key.
TEST_F(FirstGuideJourney, TheSickleStepLetsGoWhenTheWarehouseIsFull) {
  MeetTheSeeds();
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  server.Give(sandbox::Items(kWheat, kOverFull));
  player.Sync();
  OpenTheSickle();
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  player.WaitFor("BuildUp/BtnClose");
  player.Wait(1);
  player.Shot("the warehouse's upgrade over the field");
  EXPECT_FALSE(GuideRuns());
  EXPECT_EQ(server.Count<protos::Plant_Reap_C>(), 0);
  player.Tap("BuildUp/BtnClose");
  player.WaitUntilGone("BuildUp");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("dialog_farm_reap")) << "the sickle comes back only when asked for";
  player.OpenBy("FeaturesView/WareHouseBtn", "WareHouseView");
  player.Wait(0.5);
  // The first back takes away the word on making room, which the warehouse opens with.
  player.Back();
  player.Wait(0.5);
  player.Back();
  player.WaitUntilGone("WareHouseView");
}

// The seeds come back after a drag that missed plots, and the field is sent once, when it is full.
// A farmer who quits with the crops ripe comes back to the hand and the word on the lit plot.
TEST_F(FirstGuideJourney, TheSickleStepComesBackWithItsHandAndItsWord) {
  MeetTheSeeds();
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  OpenTheSickle();
  player.Restart();
  player.EnterIsland();
  player.WaitFor("WorkNodeView_HoleMask2");
  ExpectToldToTap(kRipe);
}

// The guide takes any seed on its plots, and what Hazel says over the ripe field fits corn too.
TEST_F(FirstGuideJourney, HazelsWordOverTheRipeFieldFitsTheCornSown) {
  MeetTheSeeds();
  player.Drag(kCorn, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  player.WaitFor("WorkNodeView_HoleMask2");
  ExpectToldToTap(kRipe);
  player.Shot("ripe corn");
}

TEST_F(FirstGuideJourney, TheSeedsComeBackUntilEveryPlotIsPlanted) {
  MeetTheSeeds();
  player.Drag(kSeed, {kPlotB, kPlotC, kPlotD});
  player.Wait(1);
  EXPECT_TRUE(player.Sees("DialogFarmCropsPlant"));
  EXPECT_EQ(server.Count<protos::Plant_Plant_C>(), 0);
  player.Drag(kSeed, {kPlotA, kPlotE, kPlotF});
  WaitForStep(1008);
  EXPECT_EQ(server.Only<protos::Plant_Plant_C>()->plants.size(), 6u);
}

// A seed pressed and let go without a drag brings the hand that presses on it, its fingertip on
// the seed's middle, where it came down on the cell's corner.
TEST_F(FirstGuideJourney, ASeedLetGoWithoutADragShowsTheHandPressingOnIt) {
  MeetTheSeeds();
  player.Tap(kSeed);
  player.Wait(0.3);
  player.Shot("the hand pressing on the wheat");
  EXPECT_TRUE(PressesOnTheMiddleOf(player.Find(kDragHand), player.Find(kSeed)));
}

// The seeds and the sickle open with a hand that drags them out of their cell and along the
// plots, and that makes way for the player's own drag.
TEST_F(FirstGuideJourney, TheSeedsAndTheSickleOpenWithAHandThatDragsThemAlongThePlots) {
  MeetTheSeeds();
  ExpectAHandDraggingAlongThePlots(kSeed);
  player.Shot("the hand dragging the wheat");
  DragAlongThePlotsAndSeeTheHandGo(kSeed);
  WaitForStep(1008);
  EXPECT_EQ(server.Only<protos::Plant_Plant_C>()->plants.size(), 6u);

  OpenTheSickle();
  ExpectAHandDraggingAlongThePlots(kSickle);
  player.Shot("the hand sweeping the sickle");
  DragAlongThePlotsAndSeeTheHandGo(kSickle);
  WaitForStep(1010);
  EXPECT_EQ(server.Only<protos::Plant_Reap_C>()->sids.size(), 6u);
}

// The field's last plot sends the sowing, whose answer is foreseen at once: its coins are taken
// off the counter once, and none stays promised to come off a later payment.
TEST_F(FirstGuideJourney, TheGuidedSowingsCoinsComeOffTheCounterOnce) {
  MeetTheSeeds();
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  constexpr int kLaterPayment = -10;
  EXPECT_EQ(hud_main::ConsumeCacheBeforehandCurrency(CurrencyType::Co, kLaterPayment),
            kLaterPayment);
}

// A quick hand's clicks on the board's close, in the moment before the guide's hole covers it,
// come before the board could be seen and leave it open; the arrow comes over it, and its order
// can be sent.
TEST_F(FirstGuideJourney, TheOrderBoardIsNotClosedUnseenBeforeItsArrowComes) {
  SowAndSweepEveryPlot();
  ReachTheOrderArrow();
  QuickClick("FeaturesView/OrderBtn");
  const auto pointedAtSend = [] { return CurrentStep() == 1018 || CurrentStep() == 1019; };
  for (int click = 0; click < 5 && player.Sees("OrderView") && !pointedAtSend(); ++click)
    QuickClick("OrderView/closeButton");
  ASSERT_TRUE(player.Sees("OrderView"));

  player.WaitFor("WorkNodeView_HoleMask2");
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntilGone("OrderView");
  WaitForStep(1021);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 1);
}

// The frame around the order button's hole marks that button alone: none of its neighbours' labels
// lies under it.
TEST_F(FirstGuideJourney, TheFrameOnTheOrderButtonLeavesItsNeighboursLabelsUncovered) {
  SowAndSweepEveryPlot();
  ReachTheOrderArrow();
  player.WaitFor("WorkNodeView_HoleMask2/ScreenMaskHole/Farm");
  player.Wait(1);
  player.Shot("frame on the order button");
  const Rect frame = engine::ScreenRect(player.Find("WorkNodeView_HoleMask2/ScreenMaskHole/Farm"));
  const Handle<Node> orders = player.Find("FeaturesView/OrderBtn");
  for (const Handle<Node>& label :
       engine::FindTextsUnder(frame, {Game::UI()->GetOpenedView("FeaturesView")})) {
    EXPECT_TRUE(label->IsWithin(orders)) << label->Path();
  }
}

// The frame on the order button stands round the button as its lit hole does, one middle for the
// three, and takes in the button's label below it: in a big window and in a small laptop's.
TEST_F(FirstGuideJourney, TheFrameOnTheOrderButtonStandsRoundItAndItsLabel) {
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "a small laptop's window" : "a big window");
    if (small) player.UseASmallLaptopsWindow();
    SowAndSweepEveryPlot();
    ReachTheOrderArrow();
    player.WaitFor("WorkNodeView_HoleMask2/ScreenMaskHole/Farm");
    player.Wait(1);
    player.Shot(small ? "frame on the order button, small window" : "frame on the order button");
    const Rect frame =
        engine::ScreenRect(player.Find("WorkNodeView_HoleMask2/ScreenMaskHole/Farm"));
    const Rect hole = engine::ScreenRect(player.Find("WorkNodeView_HoleMask2/MaskAniHole"));
    const Rect button = engine::ScreenRect(player.Find("FeaturesView/OrderBtn"));
    const Rect label = engine::ScreenRect(player.Find("FeaturesView/OrderBtn/Text"));
    for (const Vec2 middle : {frame.center(), hole.center()}) {
      EXPECT_NEAR(middle.x, button.center().x, 1);
      EXPECT_NEAR(middle.y, button.center().y, 1);
    }
    EXPECT_LT(frame.y, label.y);
    EXPECT_GT(frame.max().y, button.max().y);
    player.Quit();
  }
}

// A quick click on the guided plot in the moment after the sickle's last sweep, while the hole
// still shows it, finds it empty and opens the seeds; they must not stay over the HUD that the
// next hole shows, or the guide waits behind its mask for a button nobody can reach.
TEST_F(FirstGuideJourney, TheSeedsOpenedAgainAfterTheReapGiveWayToTheOrderButton) {
  SowAndSweepEveryPlot();
  ASSERT_EQ(CurrentStep(), 1009);
  QuickClick(GuidedPlot());
  ReachTheOrderArrow();
  EXPECT_FALSE(player.Sees("DialogFarmCropsPlant"));
  player.Tap("FeaturesView/OrderBtn");
  player.WaitFor("OrderView/CompletedBtn");
}

// The sickle, opened over the guided plot while its hole waits, as the game may after a restart in
// the lesson, reaps the field before the hole is tapped: the seeds that the empty plot then offers
// must not stay over the HUD, now that the sickle's lesson is passed by.
TEST_F(FirstGuideJourney, TheSeedsOfAFieldReapedBeforeItsLessonGiveWayToTheOrderButton) {
  MeetTheSeeds();
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  player.WaitFor("WorkNodeView_HoleMask2/Mask/Image");
  const Vec2i plot = GuidedPlot();
  OpenView("dialog_farm_reap", BuildingUtils::GetBuildingModelByCellpos({plot.x, plot.y, 0})->sid);
  player.WaitFor("dialog_farm_reap");
  player.Wait(1);
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  player.WaitUntilGone("dialog_farm_reap");
  player.WaitUntilQuiet();
  ASSERT_EQ(CurrentStep(), 1008);
  player.WaitFor("WorkNodeView_HoleMask2/Mask/Image");
  player.Tap(plot);
  ReachTheOrderArrow();
  EXPECT_FALSE(player.Sees("DialogFarmCropsPlant"));
  player.Tap("FeaturesView/OrderBtn");
  player.WaitFor("OrderView/CompletedBtn");
}

// A panel that the game opens while the planting waits for the server stands over the plot that
// the next hole shows: the mask lets the panel be closed, and then lights the plot.
TEST_F(FirstGuideJourney, APanelOpenedOverTheGuidedPlotCanBeClosedBeforeTheHoleShowsIt) {
  MeetTheSeeds();
  server.Hold<protos::Plant_Plant_C>();
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  player.WaitUntilGone("DialogFarmCropsPlant");
  OpenView("ShopMallView");
  player.WaitFor("ShopMallView");
  server.Release();
  WaitForStep(1008);
  player.Wait(1);
  player.Shot("the shop over the guided plot");
  player.Tap("ShopMallView/closeBtn");
  player.WaitUntilGone("ShopMallView");
  player.WaitFor("WorkNodeView_HoleMask2/Mask/Image");
  OpenTheSickle();
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1010);
}

// The hole lets the tap through to the island as well, yet the plot hears of it once.
TEST_F(FirstGuideJourney, TheTapInTheHoleTapsThePlotOnce) {
  BeNew();
  player.EnterIsland();
  GoOnTalking();
  GoOnTalking();
  player.WaitFor("WorkNodeView_HoleMask2");
  int taps = 0;
  const Ref<RefCounted> listener = MakeRef<RefCounted>();
  Game::Event().Listen(LocalMessageType::OnBuildingClickEvent, {listener.get(), [&] { ++taps; }});
  player.OpenBy(GuidedPlot(), "DialogFarmCropsPlant");
  EXPECT_EQ(taps, 1);
}

// The tap in the hole taps the ground under the finger: on the lit grass above the plot it opens
// nothing and the step waits, and an elf standing on the plot leaves a tap there to the plot.
TEST_F(FirstGuideJourney, OnlyATapOnTheGuidedPlotInTheHoleSowsIt) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  MeetTheLitPlot();
  const Rect hole = engine::ScreenRect(player.Find("WorkNodeView_HoleMask2/MaskAniHole"));
  const ScreenPoint aboveThePlot{hole.center().x, hole.max().y - 10};
  ASSERT_LT(World::Current()->GetBuildingId(
                WorldUtil::Screen2CellPos(Vec2(aboveThePlot.x, aboveThePlot.y))),
            0)
      << "lit grass";
  player.Tap(aboveThePlot);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("DialogFarmCropsPlant"));
  EXPECT_EQ(CurrentStep(), 1005);

  const Handle<FarmElf_AI> elf = FarmElfAIController::Instance().GetHeroByCid(kMoss)->FarmAi();
  elf->ClearWork();
  const Vec2i plot = GuidedPlot();
  elf->GetNode()->SetPosition(WorldUtil::CellPos2WorldPos({plot.x, plot.y, 0}));
  player.Step();
  player.OpenBy(ScreenPoint{player.OnScreen(plot)->x, player.OnScreen(plot)->y},
                "DialogFarmCropsPlant");
}

// The goat may wander onto the lit plot while the sickle's hole waits, its bubble asking for corn
// that a newcomer lacks. A tap on the bubble is the bubble's alone, each time it is asked: its
// question opens and closes, and the plot beneath is not tapped as well, which stood the sickle
// over the question, where the lesson holds the back key and the taps beside both and brings the
// sickle back at each sweep. The question opens in the frame of the tap, and by then lies where
// the tap landed.
TEST_F(FirstGuideJourney, TheGoatsBubbleOverTheLitPlotTakesItsTapAlone) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  MeetTheSeeds();
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  ExpectToldToTap(kRipe);
  player.WaitFor(goat::kBubble);
  player.Wait(1);
  const Rect hole = engine::ScreenRect(player.Find("WorkNodeView_HoleMask2/MaskAniHole"));
  for (const std::string time : {"first", "again"}) {
    SCOPED_TRACE(time);
    goat::HangTheBubbleOver(player, hole.center());
    player.Shot("the goat's bubble over the lit plot, " + time);
    player.Tap(goat::Bubble());
    player.WaitFor("BuyCommonView/Buy");
    player.Wait(2);
    EXPECT_FALSE(player.Sees("dialog_farm_reap"));
    EXPECT_EQ(CurrentStep(), 1008);
    // The lesson's hand and words stood over the question's price.
    EXPECT_FALSE(player.Sees("WorkNodeView_StoryTipView2/Text"));
    EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2/Hand"));
    player.Shot("the goat's question over the lesson, " + time);
    player.Tap("BuyCommonView/closeButton");
    player.WaitUntilGone("BuyCommonView");
  }

  goat::HangTheBubbleOver(player, Vec2(hole.center().x, hole.max().y + 200));
  ExpectToldToTap(kRipe);
  OpenTheSickle();
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1010);
}

// An elf walks into the lit plot with its food button while the guide waits, as its tea cup does
// on a new island. The button does nothing while a guide runs, so a click on the plot beneath it
// is the plot's: the seeds open, and then the sickle, where two clicks there did nothing.
TEST_F(FirstGuideJourney, AnElfsFoodButtonInTheHoleLeavesTheClickToTheLitPlot) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  MeetTheLitPlot();
  const Handle<FarmElf_AI> moss = FarmElfAIController::Instance().GetHeroByCid(kMoss)->FarmAi();
  const Handle<ClickBehaviourShowView> food = elf_food_button::StillAndHushed(moss);
  ASSERT_TRUE(food);
  const Handle<Node> button = food->GetNode()->FindDeep("FoodBtn");
  // On the plot, on the side of the hole away from the hand, from which the button steps aside.
  const auto awayFromTheHand = [&] {
    const Rect hole = engine::ScreenRect(player.Find("WorkNodeView_HoleMask2/MaskAniHole"));
    const Rect hand = engine::ScreenRect(player.Find("WorkNodeView_ArrowGuide2/Hand"));
    const float side = hand.center().y > hole.center().y ? 0.3f : 0.7f;
    return Vec2(hole.center().x - hole.width * 0.1f, hole.y + hole.height * side);
  };
  const auto clickThroughTheButton = [&](const std::string& view) {
    const Vec2 plot = awayFromTheHand();
    elf_food_button::WalkOver(player, moss, *food, plot);
    ASSERT_TRUE(engine::ScreenRect(button).Contains(plot)) << "the button lies over the plot";
    ASSERT_TRUE(screen_search::IsVisible(button));
    ASSERT_EQ(World::Current()->GetBuildingId(WorldUtil::Screen2CellPos(plot)), kCropPlotCid);
    player.Shot("an elf's food button over the lit plot before " + view);
    player.Click(ScreenPoint{plot.x, plot.y});
    player.WaitFor(view, 2);
    EXPECT_FALSE(player.Sees("ElfFeedView"));
  };
  clickThroughTheButton("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  player.WaitFor("WorkNodeView_HoleMask2");
  player.Wait(1);
  clickThroughTheButton("dialog_farm_reap");
}

// A farmer past the level where the step gifts' offers greet the login, come back with the first
// guide unfinished, meets the guide in its place among the login's popups. The offers after it wait
// for the guide's end: opened over the lit plot, they stood where the guide's hand pointed and
// could be neither closed nor got past.
TEST_F(FirstGuideJourney, TheLoginsOffersWaitForTheGuideThatTheyFindRunning) {
  constexpr int kOffersLevel = 12;
  constexpr int kNewcomersCalendar = 1;
  constexpr double kHourAway = 60 * 60;
  MeetTheSeeds();
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  WaitForStep(1008);
  server.SetLevel(kOffersLevel);
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::SignIn>().group = kNewcomersCalendar;
    farmer.Part<sandbox::SignIn>().held = false;
  });
  player.Restart(kHourAway);
  player.WaitFor("SignTyroView/closeBtn", 30);
  player.Tap("SignTyroView/closeBtn");
  player.WaitUntilGone("SignTyroView");

  // The popups showed when the island came, so the guide begins again from its first line.
  GoOnTalking();
  GoOnTalking();
  WaitForStep(1008);
  player.Wait(2);
  player.Shot("the ripe field after the restart");
  EXPECT_FALSE(player.Sees("OperatingCenterView"));
  ExpectToldToTap(kRipe);
  OpenTheSickle();
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  ReachTheOrderArrow();
  EXPECT_FALSE(player.Sees("OperatingCenterView"));
  player.Tap("FeaturesView/OrderBtn");
  player.WaitFor("OrderView/CompletedBtn");
  WaitForStep(1019);
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntilGone("OrderView");
  WaitForStep(1021);
  GoOnTalking();
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });

  // Then the offers come, and the popups after them, which close as ever.
  player.WaitFor("OperatingCenterView", 10);
  player.Wait(1);
  player.Shot("the offers after the guide");
  CloseTheLoginPopups(player);
}

// The guided sowing shows the seeds alone, also for a developer, for whom every feature is open.
TEST_F(FirstGuideJourney, TheHeroesPanelStaysAwayFromTheGuidedSowing) {
  player.settings = "[main]\ndeveloper = true\n";
  MeetTheSeeds();
  EXPECT_FALSE(player.Sees("BuildingCardSlotView"));
}

// The guide holds every button of the HUD still from its first word, and a quick click on one in
// the moment between two holes, after the planting, opens nothing.
TEST_F(FirstGuideJourney, HoldsTheHudsButtonsStill) {
  BeNew();
  player.EnterIsland();
  WaitForStep(1001);
  for (const char* button : kHudButtons) {
    EXPECT_FALSE(player.Find(button)->Get<Button>()->interactable) << button;
  }
  GoOnTalking();
  GoOnTalking();
  OpenOnTheGuidedPlot("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  player.WaitUntilGone("DialogFarmCropsPlant");
  ASSERT_FALSE(player.Sees("WorkNodeView_HoleMask2/Mask/Image"));
  QuickClick("FeaturesView/ShopBtn");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("ShopMallView"));
  WaitForStep(1008);
}

}  // namespace
}  // namespace thornvale
