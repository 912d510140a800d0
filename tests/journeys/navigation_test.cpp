#include <fstream>
#include <limits>

#include "activities/festival/template_activity_data_module.h"
#include "activities/gifts/grid/grid_gift_sources.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/device/files.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "farm/crops/farm_event.h"
#include "guide/arrow_helper.h"
#include "guide/manual/manual_guide.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "navigation/custom_skip_panel.h"
#include "navigation/skip.h"
#include "player/item_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/farm.h"
#include "sandbox/account_tasks.h"
#include "sandbox/activities.h"
#include "sandbox/characters.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/tasks.h"
#include "tables/AccountTask.h"
#include "tables/ActivityDeZa.h"
#include "tables/Boss.h"
#include "tables/BuildingLock.h"
#include "tables/DailyTask.h"
#include "tables/ScrapsPaper.h"
#include "tables/ShopMall.h"
#include "tables/TActivityQuenloLibrary.h"
#include "tables/TemplateActivity.h"
#include "tables/TimeLimitDuplicate.h"
#include "tables/Unlock.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/order_board.h"
#include "tests/support/plots.h"
#include "tests/support/replace_table.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"
#include "tests/support/task_window.h"
#include "tests/support/willow_isle.h"
#include "ui/ui_service.h"
#include "util/json.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kWheat = 1001;
constexpr int kCorn = 1002;
constexpr int kChickenFeed = 1201;
constexpr int kCheese = 1302;
constexpr int kWormBait = 43021707;
constexpr int kHoney = 1603;
constexpr int kApple = 1602;
constexpr int kRareSeed = 43013039;
constexpr char kSeedSearches[] = "search_times_for_seed_skip";
constexpr int kExpBook = 43021601;
constexpr int kPlank = 1503;
constexpr int kHomeIsland = 100000;
constexpr int kWillow = 102001;
constexpr int kSeasideTheme = 1;
constexpr int kFullBeehive = 841101;
constexpr int kBambooRod = 43021607;
constexpr int kMinnow = 43030001;
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr char kCornSeed[] = "DialogFarmCropsPlant/Seed2";
constexpr int kCropField = 43050004;
constexpr char kArrow[] = "WorkNodeView_ArrowGuide2";
constexpr int kDuplicateTaskItem = 11010501;
constexpr char kTaskRewardsView[] = "TimeLimitDuplicateAwardView";
constexpr char kFirstNeed[] = "OrderView/ConsumablesRoot/*[0]/Root";

// How often the analytics module was told that this view opened.
size_t OpenedViews(const std::string& key) {
  std::ifstream file(engine::DataFolder() / "phone" / "analytics.jsonl");
  size_t opened = 0;
  for (std::string line; std::getline(file, line);) {
    const JsonValue data = json::Parse(line).value("data", JsonValue::object());
    if (data.is_object() && data.value("eventName", "") == "Open_View" &&
        data.value("view_key", "") == key)
      ++opened;
  }
  return opened;
}

class NavigationJourney : public Journey {
 protected:
  void OpenBoard() { OpenOrderBoard(player); }
  // The first two orders ask for wheat, the third for chicken feed.
  void ChooseOrder(int index) {
    player.Tap("OrderView/OrderRoot/Cells/*[" + std::to_string(index) + "]");
    player.Wait(0.5);
  }
  // With no chicken feed held, the third order's missing feed leads away from the board.
  void GoFromTheBoardForChickenFeed() {
    player.EnterIsland();
    server.Set(sandbox::Items(kChickenFeed, 0));
    player.Sync();
    OpenBoard();
    ChooseOrder(2);
    player.Tap(kFirstNeed);
    player.WaitUntilGone("OrderView");
  }
  void Plant(Vec2i plot) {
    player.OpenBy(plot, "DialogFarmCropsPlant");
    player.Drag(kSeed, {plot});
    player.WaitUntilQuiet();
  }
  // The item that the building arrow shown last leads on to.
  static int ArrowItem() {
    const auto& settings = ArrowHelper::ArrowSettingCaches();
    return settings.empty() ? 0 : settings.back().itemId;
  }
};

TEST_F(NavigationJourney, AnOrderLackingWheatGoesToRipeWheatBeforeTheEmptyPlots) {
  player.EnterIsland();
  server.Set(sandbox::Items(kWheat, 0));
  player.Sync();
  Plant(island::kPlotF);
  player.Wait(30);
  OpenBoard();
  ChooseOrder(0);
  server.Forget();
  player.Tap(kFirstNeed);
  player.WaitUntilGone("OrderView");
  player.Wait(1);
  player.Shot("ripe wheat");

  EXPECT_TRUE(player.Sees(kArrow));
  EXPECT_EQ(ArrowItem(), kWheat);
  EXPECT_LT(player.FromMiddle(island::kPlotF), player.FromMiddle(island::kPlotA));
  EXPECT_TRUE(server.Sends().empty());
}

// The crop plots in the order that the go-to offers them for planting, or for reaping wheat, each
// as a letter: wheat growing, corn growing, ripe or empty; a run of one letter stands for all. The
// growing wheat's seconds left go with them in that order.
std::pair<std::string, std::vector<float>> PlotsInTheOrderOffered(bool reapingWheat) {
  std::vector<std::string> sids =
      World::Current()->GetAllBuildingSidByBuildingCiD(kCropField, false);
  if (reapingWheat) {
    SkipHelper::SortFarmWithReap(kWheat, sids);
  } else {
    SkipHelper::SortFarmWithPlant(kWheat, sids);
  }
  std::string kinds;
  std::vector<float> wheatSecondsLeft;
  for (const std::string& sid : sids) {
    const Handle<FarmEvent> plot = FarmEvent::BySid(sid);
    char kind = 'E';
    if (plot->IsRipe()) {
      kind = 'R';
    } else if (plot->HasCrop()) {
      kind = plot->GetCropItemId() == kWheat ? 'W' : 'C';
      if (kind == 'W') wheatSecondsLeft.push_back(-plot->GetLastTimes());
    }
    if (kinds.empty() || kinds.back() != kind) kinds += kind;
  }
  return {kinds, wheatSecondsLeft};
}

// Growing plots go by the time they have left, the most first, each within its group: growing
// wheat before the empty plots when reaping wheat, and the growing corn, which has longer still,
// after them; when planting, the empty plots first, then the corn and the wheat.
TEST_F(NavigationJourney, GrowingPlotsAreOfferedByTheTimeLeftWithinTheirGroups) {
  using namespace island;
  player.EnterIsland();
  // A new player's first six crops are ripe at once.
  const std::vector<Place> row = {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF};
  plots::Sow(player, row);
  player.Wait(1);
  plots::Reap(player, row);
  player.Wait(3);
  Plant(island::kPlotF);
  player.Wait(2);
  Plant(island::kPlotD);
  player.OpenBy(island::kPlotB, "DialogFarmCropsPlant");
  player.Drag(kCornSeed, {island::kPlotB});
  player.WaitUntilQuiet();

  for (const bool reaping : {true, false}) {
    const auto [kinds, wheatSecondsLeft] = PlotsInTheOrderOffered(reaping);
    EXPECT_EQ(kinds, reaping ? "WEC" : "ECW");
    EXPECT_TRUE(std::ranges::is_sorted(wheatSecondsLeft, std::ranges::greater{})) << kinds;
  }
}

// With no wheat in the field, reaping wheat goes to an empty plot, where wheat can be sown, before
// the ripe corn; with every plot holding ripe corn, to the corn, which frees a plot once reaped.
TEST_F(NavigationJourney, ReapingWheatInAFieldOfRipeCornGoesToAnEmptyPlotFirst) {
  using namespace island;
  player.EnterIsland();
  // A new player's first six crops are ripe at once.
  player.OpenBy(kPlotB, "DialogFarmCropsPlant");
  player.Drag(kCornSeed, {kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_EQ(PlotsInTheOrderOffered(true).first, "ER");

  player.OpenBy(kPlotA, "DialogFarmCropsPlant");
  player.Drag(kCornSeed, {kPlotA});
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_EQ(PlotsInTheOrderOffered(true).first, "R");
}

TEST_F(NavigationJourney, AnOrderLackingWheatWithNothingGrowingPointsAtAnEmptyPlot) {
  player.EnterIsland();
  server.Set(sandbox::Items(kWheat, 0));
  player.Sync();
  OpenBoard();
  ChooseOrder(0);
  player.Tap(kFirstNeed);
  player.WaitUntilGone("OrderView");
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kArrow));
  EXPECT_EQ(ArrowItem(), kWheat);
  EXPECT_LT(player.FromMiddle(island::kPlotA), 200);
}

// A wheat task of the fifth era, whose magnifier points the hand at a plot: at home a task that
// the server hands out, on Willow Isle the first of the island's own, or the one that sowing
// brings.
struct PlotTask {
  const char* name;
  bool onWillowIsle;
  int handed;          // At home.
  bool sown;           // The row is sown first, and its first crops ripen at once.
  const char* title;   // Of the task's window.
  const char* opened;  // What a tap on the plot pointed at opens.
};

constexpr PlotTask kPlotTasks[] = {
    {"HarvestWheat", false, 60101, true, "Harvest 6 Wheat", "dialog_farm_reap"},
    {"PlantWheat", false, 60102, false, "Plant 4 Wheat", "DialogFarmCropsPlant"},
    {"HarvestWheatOnWillowIsle", true, 0, true, "Harvest 3 Wheat", "dialog_farm_reap"},
    {"PlantWheatOnWillowIsle", true, 0, false, "Plant 3 Wheat", "DialogFarmCropsPlant"},
};

class PlotTaskJourney : public NavigationJourney, public testing::WithParamInterface<PlotTask> {
 protected:
  void ComeToTheTask(const PlotTask& test) {
    using namespace island;
    server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = 5; });
    if (test.onWillowIsle) {
      willow_isle::SailThere(player, server, 12);
    } else {
      server.SetLevel(12);
      player.EnterIsland();
    }
    PutAnOpenTaskWindowAway(player);
    if (test.sown) plots::Sow(player, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
    if (test.handed != 0) {
      const int task = test.handed;
      server.Arrange([task](sandbox::Player& farmer) { sandbox::PickTask(farmer, task); });
      player.Sync();
    }
    player.Wait(3);
    player.WaitUntilQuiet();
    PutAnOpenTaskWindowAway(player);
  }
  // The window of the task with this title, from its cell in the strip.
  void OpenTheWindowOf(const std::string& title) {
    for (int cell = 0; cell < 4; ++cell) {
      player.Tap("MainTaskView/Content/*[" + std::to_string(cell) + "]");
      player.WaitFor("MainTaskWindowView/Find");
      if (player.Reads("MainTaskWindowView/Title") == title) return;
    }
    FAIL() << "no cell of the strip shows " << title;
  }
};

// The hand bobs down from the point it stands on, and the fingertip that the picture draws lies a
// little under the picture's top: a tap a finger's breadth under the fingertip's lowest point still
// lands on the plot and opens it. The hand stood on the plot's middle, so low on the flat soil that
// it bobbed over the grass in front of the field, where a tap opened nothing.
TEST_P(PlotTaskJourney, ATapUnderTheBobbingHandsFingertipOpensThePlotItPointsAt) {
  constexpr float kFingerBreadth = 12;
  ComeToTheTask(GetParam());
  OpenTheWindowOf(GetParam().title);
  player.OpenBy("MainTaskWindowView/Find", kArrow);
  player.Wait(1);
  player.Shot("the hand on a plot");

  const auto view = FindOpenView<WorkNodeView_ArrowGuide2>();
  ASSERT_TRUE(view);
  Vec2 lowest(0, std::numeric_limits<float>::max());
  for (int frame = 0; frame < 60; ++frame, player.Step()) {
    const Handle<Node> hand = view->Pointer();
    const Rect picture = ScreenRect(hand);
    const Vec2 tip = picture.min() + picture.size() * hand->Pivot();
    if (tip.y < lowest.y) lowest = tip;
  }
  player.Tap(ScreenPoint{lowest.x, lowest.y - kFingerBreadth});
  player.WaitFor(GetParam().opened, 3);
}

INSTANTIATE_TEST_SUITE_P(EachTask, PlotTaskJourney, testing::ValuesIn(kPlotTasks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationJourney, AMissingFactoryGoodPointsAtTheFactoryThatMakesIt) {
  GoFromTheBoardForChickenFeed();
  player.Wait(1);
  player.Shot("feed mill");
  EXPECT_TRUE(player.Sees(kArrow));
  EXPECT_LT(player.FromMiddle(island::kFeedMill), 200);
}

TEST_F(NavigationJourney, ABuildingPointerAimedAtACoopsMiddleTakesTheCoopsPointerPlace) {
  player.EnterIsland();
  const Vec3i origin(island::kCoop.x, island::kCoop.y, 0);
  const Ref<BuildingModel> coop = BuildingUtils::GetBuildingModelByCellpos(origin);
  ASSERT_TRUE(coop);
  Vec3 aim = BuildingUtils::GetBuildingCenterWorldPos(origin, coop->cid);
  const Vec3i middle = WorldUtil::WorldPos2CellPos(aim);
  ASSERT_NE(middle, origin) << "the coop is wider than a cell";
  ArrowSetting setting = ArrowSetting::BuildingSetting(0);
  ArrowHelper::MathBuildingArrow(setting, aim, middle);
  EXPECT_EQ(setting.ArrowType, ArrowSetting::kHand);
  const Vec3 mark =
      World::Current()->GetBuildingGameObject(origin)->FindDeep("arrowpos")->Position();
  EXPECT_EQ(aim, mark);
}

// Where the miller's words show, when he says any.
std::optional<Rect> MillersWords() {
  for (const Handle<Text>& label : Game::UI()->TagsNode()->GetAllInChildren<Text>()) {
    const std::string& line = label->GetText();
    if (line.starts_with("Fresh feed") || line.starts_with("Round and round") ||
        line.starts_with("Bring me grain"))
      return ScreenRect(label->GetNode());
  }
  return std::nullopt;
}

// The ribbon over a factory that makes something new at the player's level.
std::optional<Rect> NewGoodsRibbon() {
  for (const Handle<Text>& label : Game::UI()->PendNode()->GetAllInChildren<Text>()) {
    if (label->GetText() == "New!" && label->GetNode()->ActiveInTree())
      return ScreenRect(label->GetNode()->Parent());
  }
  return std::nullopt;
}

TEST_F(NavigationJourney, TheHandOnTheFeedMillShowsBesideTheMillersWordsAndItsNewRibbon) {
  GoFromTheBoardForChickenFeed();
  player.WaitUntil("the miller speaks", [] { return MillersWords().has_value(); }, 20);
  player.Shot("the hand and the miller");
  const auto arrow = FindOpenView<WorkNodeView_ArrowGuide2>();
  ASSERT_TRUE(arrow);
  const Rect hand = ScreenRect(arrow->Pointer());
  EXPECT_FALSE(hand.Overlaps(*MillersWords()));
  const std::optional<Rect> ribbon = NewGoodsRibbon();
  ASSERT_TRUE(ribbon) << "the mill makes chicken feed, new at the first level";
  EXPECT_FALSE(hand.Overlaps(*ribbon));
}

TEST_F(NavigationJourney, AGoodWhoseFactoryIsNotBuiltOpensTheStoreAtItsOffer) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(Skip::Helper()->SkipWithItemId(kCheese, true, true, false));
  player.WaitFor("FarmStoreView");
  player.Wait(1.5);
  player.Shot("dairy offer");
}

// The dairy is not built; the history holds a view's place and then the feed mill, which is.
TEST_F(NavigationJourney, ABuildingPlaceFallsBackOnTheBuildingsTriedBeforeAndPassesOverViews) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto skip = Skip::Helper();
  const std::vector<std::string> history = {"FeaturesView_-5", "807101", "809101"};
  EXPECT_FALSE(skip->SkipBySkipFuncType(kCheese, 2, "809101", history, 4)) << "too few tried";
  EXPECT_TRUE(skip->SkipBySkipFuncType(kCheese, 2, "809101", history, 3));
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kFeedMill), 200);
  EXPECT_THROW(skip->SkipBySkipFuncType(kCheese, 2, "mill", {"mill"}, -1), std::invalid_argument);
  EXPECT_THROW(skip->SkipBySkipFuncType(kCheese, 9, "807101", {"807101"}, -1), std::out_of_range);
}

// The arrow that a jump asks for comes a frame later, not while the jump's own frame runs.
TEST_F(NavigationJourney, AnArrowAskedOfTheHelperComesAFrameLaterAtItsElement) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  engine::Routines routines;
  routines.Start(Skip::Helper()->ArrowGuide("CommonView", -1));
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));
  player.WaitFor("WorkNodeView_ArrowGuide2");
  player.Shot("arrow at the HUD");
  const auto arrow = ScreenRect(player.Find("WorkNodeView_ArrowGuide2/*[0]")).min();
  EXPECT_LT(arrow.x, 200) << "at the islands button in the HUD's corner";
  EXPECT_LT(arrow.y, 200);
}

// Experience is what the ruin gives when it is cleared; energy no lock building gives.
TEST_F(NavigationJourney, ACurrencyThatALockBuildingGivesTapsItAndOtherwiseTheShortageOpens) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(Skip::Helper()->SkipWithCurrency(CurrencyType::Ex));
  player.WaitFor("BuildingUnlockView");
  player.Wait(1);
  player.Shot("lock building tapped");
  player.Back();
  player.WaitUntilGone("BuildingUnlockView");

  EXPECT_TRUE(Skip::Helper()->SkipWithCurrency(CurrencyType::Vi));
  player.WaitFor("ShopMallView");
}

// No lock building gives the seaside scraps' point item; while its theme joins the draw, the
// search falls back on the theme's buildings, here the full beehive, which a tap empties.
TEST_F(NavigationJourney, AScrapsPointItemLeadsToItsThemesBuildingsWhileTheThemeJoinsTheDraw) {
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, 2, 3010);
    run->instanceId = run->giftGroupId = 301001;
    run->show = kSeasideTheme;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Drag(ScreenPoint{960, 540}, {ScreenPoint{560, 340}});
  player.Wait(1);
  ASSERT_GT(player.FromMiddle(island::kBeehive), 200);
  const Ref<ScrapsPaper_ThemeConfig> theme = ScrapsPaper_ThemeConfig::Get(kSeasideTheme);
  theme->ReplaceCid_S = kFullBeehive;
  for (const auto [joins, found] : {std::pair{2, 0}, std::pair{1, kFullBeehive}}) {
    SCOPED_TRACE(joins);
    theme->IsJoinRandom = joins;
    EXPECT_EQ(Skip::Helper()->SkipBuildingLockWithItemId(theme->PointID, true), found);
  }
  player.Wait(1);
  player.Shot("a scraps point item at its theme's beehive");
  EXPECT_LT(player.FromMiddle(island::kBeehive), 200);
}

// Apples are looked for among the fruit trees by their tag, honey at the hive by its tile; each
// go-to brings its own building nearer the middle than its neighbour, which the other had.
TEST_F(NavigationJourney, ApplesLeadToTheFruitTreesAndHoneyToTheHive) {
  struct Case {
    int item;
    Vec2i place;
    Vec2i neighbour;
  };
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Drag(ScreenPoint{960, 540}, {ScreenPoint{560, 340}});
  player.Wait(1);
  ASSERT_GT(player.FromMiddle(island::kAppleTree), 200);
  ASSERT_GT(player.FromMiddle(island::kBeehive), 200);
  for (const Case& c : {Case{kApple, island::kAppleTree, island::kBeehive},
                        Case{kHoney, island::kBeehive, island::kAppleTree}}) {
    SCOPED_TRACE(c.item);
    EXPECT_TRUE(Skip::Helper()->SkipWithItemId(c.item, true, true, false));
    player.Wait(1);
    EXPECT_TRUE(player.Sees(kArrow));
    EXPECT_LT(player.FromMiddle(c.place), player.FromMiddle(c.neighbour));
  }
  player.Shot("honey's go-to at the hive");
}

// The sample island has no tree or reward box that gives energy, only the hungry cabin, whose
// meal the player can deliver once the warehouse holds it.
TEST_F(NavigationJourney, EnergyLeadsToTheHungryCabinAndNotToTreesOrBoxesTheIslandLacks) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto skip = Skip::Helper();
  EXPECT_FALSE(skip->HaveStrengthTree());
  EXPECT_FALSE(skip->SkipStrengthTree());
  EXPECT_FALSE(skip->HaveViRewardBoxTree());
  EXPECT_FALSE(skip->SkipStrengthRewardBox());
  EXPECT_FALSE(skip->SkipStrength());

  ASSERT_TRUE(skip->HavePeopleHouseStrength());
  player.Drag(ScreenPoint{960, 540}, {ScreenPoint{560, 340}});
  player.Wait(0.5);
  ASSERT_GT(player.FromMiddle(island::kCabin), 200);
  EXPECT_TRUE(skip->CurrencyCommonJumpPeopleHouse()) << "the last hungry house, food or not";
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kCabin), 200);
  EXPECT_TRUE(player.Sees(kArrow));
  player.Shot("hungry cabin");

  server.Give(sandbox::Items(kWheat, 10));
  server.Give(sandbox::Items(kCorn, 10));
  player.Sync();
  player.WaitUntilQuiet();
  player.Drag(ScreenPoint{1500, 900}, {ScreenPoint{1100, 700}});
  player.Wait(1);
  ASSERT_GT(player.FromMiddle(island::kCabin), 200);
  EXPECT_TRUE(skip->CurrencyCommonJumpPeopleHouse());
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kCabin), 200);
  EXPECT_EQ(server.Count<protos::TryFinishFeedOrder_C>(), 0) << "a jump feeds no one";
}

// No factory of the sample island has a production slot still locked, so diamonds lead nowhere
// on the home island, and say nothing of a ruin there.
TEST_F(NavigationJourney, DiamondsAtHomeLeadOnlyToALockedSlotAndSayNothingWithoutOne) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const float before = player.FromMiddle(island::kFeedMill);
  EXPECT_FALSE(Skip::SkipToConsumeDi());
  player.Wait(1);
  EXPECT_FALSE(Skip::hintUnlockCardSlot());
  EXPECT_FALSE(player.SeesText(Game::Localize("sikila_quzhucheng_1")));
  EXPECT_FLOAT_EQ(player.FromMiddle(island::kFeedMill), before) << "the camera stays";
  EXPECT_FALSE(Skip::Helper()->SkipWithConsumeDi()) << "no wheel, and no factory at work";
  EXPECT_FALSE(Skip::Helper()->SkipToActivityNeedDi());
  player.Wait(1);
  EXPECT_FLOAT_EQ(player.FromMiddle(island::kFeedMill), before);
}

// Chicken feed's place names the feed mill, which stands on the island; cheese's names the dairy,
// which does not, and then nothing else is searched.
TEST_F(NavigationJourney, ADuplicateMaterialGoesToTheBuildingItsPlaceNamesAndOnlyThere) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto skip = Skip::Helper();
  EXPECT_FALSE(skip->SpecialDuplicateMaterialsSkip(kChickenFeed)) << "not a duplicate's island";
  EXPECT_FALSE(skip->SpecialDuplicateMaterialsSkip2(kCheese));
  player.Drag(ScreenPoint{960, 540}, {ScreenPoint{560, 340}});
  player.Wait(1);
  ASSERT_GT(player.FromMiddle(island::kFeedMill), 200);
  EXPECT_TRUE(skip->SpecialDuplicateMaterialsSkip2(kChickenFeed));
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kFeedMill), 200);
  EXPECT_FALSE(player.SeesText(Game::Localize("Map_No_Find_Materials")));
}

// The sample island has no ad building nor beach ad, but ads supply energy: the supplies' page is
// the place to watch one, and the search for ad spots alone finds none.
// The crate on the west shore is opened by watching an ad: a player who asks to watch one is led
// there.
TEST_F(NavigationJourney, WatchingAnAdLeadsToTheCrateThatAVideoOpens) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_EQ(Skip::Helper()->HandleSkipFroWatchAdNew(), WatchAdJump::AdBuilding);
}

TEST_F(NavigationJourney, WatchingAnAdWithNoSpotOnTheIslandLeadsToTheEnergySupplies) {
  constexpr int kCrate = 860008;
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& crate : sandbox::BuildingsOfKind(farmer, kCrate))
      sandbox::RemoveBuilding(farmer, crate->sid);
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_EQ(Skip::Helper()->HandleSkipFroWatchAdNew(), WatchAdJump::ViSupply);

  EXPECT_FALSE(Skip::Helper()->HandleSkipForWatchAd(true));
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText(Game::Localize("Exl_guanggao_zhuanshibai")));
}

// Neither an energy box nor a treasure box stands on the sample island, and no
// time-limited duplicate is on the schedule: its runs are long past.
TEST_F(NavigationJourney, EnergyWithNoBoxOnTheIslandSaysAnEventIsComing) {
  server.Arrange([](sandbox::Player& farmer) {
    constexpr int64_t kDayMs = 86'400'000;
    farmer.Part<sandbox::ActivitySchedule>().from = farmer.Now() - 100 * kDayMs;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(Skip::SkipToLimitTimeDuplicate());
  EXPECT_FALSE(Skip::SkipToGainVi());
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText(Game::Localize("quanxin_huodongfuben_jijiangkaiqi")));
  player.Shot("no energy box");
}

// The cabin and the apple tree stand for battle-locked buildings: the cabin's fight names no boss,
// the tree's names one boss that is known and one that is not. Such made-up locks ask to be
// cleared with no fight won, which the sandbox refuses.
TEST_F(NavigationJourney, ABattleLockGoesToTheFirstBuildingWhoseBossesTheHeroesCanBeat) {
  player.prepare = [] {
    ReplaceTable<BuildingLock_tile>(
        "ID,type,typeParam,reward,repairBuild,DontCanArrowJump,OnSceneBuildingRepairExpend,"
        "repairTimes,isShowUnlockEffect,RepairHintTxt",
        {"830101,3,,,0,0,,0,0,", "840101,3,9001_9002,,0,0,,0,0,",
         "841101,10,,1_1603_1,841102,0,,0,0,", "841102,9,180,,841101,1,,0,0,",
         "842002,6,,0_4_12|1_1503_1,815101,0,1_1503_3|1_1504_2|0_1_40,120,1,repair_start"});
    ReplaceTable<Boss_Boss>("ID,combatPower,BossName", {"9001,100,boss"});
  };
  ExpectError("buildingCid=830101, typeParam=");
  server.ExpectRefusal(1103);
  ExpectError("buildingCid=840101, bossId=9002");
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Drag(ScreenPoint{960, 540}, {ScreenPoint{1460, 340}});
  player.Wait(1);
  ASSERT_GT(player.FromMiddle(island::kAppleTree), 200);
  EXPECT_TRUE(Skip::Helper()->SkipBuildingLockWithBattle(false));
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kAppleTree), 200);
  player.Shot("battle lock");
}

// Bait is sold at the beach stall; the sample rods are got as their descriptions say.
TEST_F(NavigationJourney, FishingGoodsLeadToTheShoalTheBeachStallOrWhatTheRodSays) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto skip = Skip::Helper();
  player.Drag(ScreenPoint{960, 540}, {ScreenPoint{1360, 340}});
  player.Wait(1);
  ASSERT_GT(player.FromMiddle(island::kBeachStall), 200);
  EXPECT_TRUE(skip->SkipPlayFishByItemID(kWormBait));
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kBeachStall), 200);

  EXPECT_TRUE(skip->SkipPlayFishByItemID(kBambooRod));
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText(Game::Localize("item_bamboo_rod_desc")));
  player.Shot("rod description");

  EXPECT_TRUE(skip->SkipPlayFishByItemID(kMinnow));
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText(Game::Localize("Fishing_not_opened")));
  EXPECT_FALSE(skip->SkipPlayFishByItemID(kWheat));
}

// The home island is a major city, so a lottery's good is not looked for among its buildings,
// only on the scraps papers and at the temple, neither of which runs.
TEST_F(NavigationJourney, ALotteryGoodOnAMajorCityLeavesTheBuildingsAlone) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto skip = Skip::Helper();
  player.Drag(ScreenPoint{960, 540}, {ScreenPoint{560, 340}});
  player.Wait(1);
  const float before = player.FromMiddle(island::kFeedMill);
  EXPECT_FALSE(skip->LotterySkipByItemId(kChickenFeed));
  player.Wait(1);
  EXPECT_FLOAT_EQ(player.FromMiddle(island::kFeedMill), before);
  EXPECT_FALSE(SkipGridGiftWithItemType(AssetsType::Item));
  EXPECT_FALSE(skip->ScrapsTipWithId(kMinnow));
}

// The beehive gives honey and the old bakery's ruin a plank; no duplicate runs to send the player
// to, and the home island has no ground-lock points.
TEST_F(NavigationJourney, AGoodThatALockBuildingDropsIsKnownAndNoDuplicateIsOpenedWithoutOne) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto skip = Skip::Helper();
  EXPECT_TRUE(skip->SkipByInstanceDrop(kHoney));
  EXPECT_TRUE(skip->SkipByInstanceDrop(kPlank));
  EXPECT_FALSE(skip->SkipByInstanceDrop(kWheat));
  EXPECT_EQ(skip->GetSkipInstanceId(), 0);
  EXPECT_EQ(skip->checkSubInstance(kHomeIsland), kHomeIsland) << "it has no child islands";
  EXPECT_FALSE(skip->SkipBPWithItemId(kHoney));
  EXPECT_FALSE(skip->checkGroundLockInInstanceByPos({island::kCottage.x, island::kCottage.y, 0}));
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("InstanceEntryView"));
}

// Willow Isle's duplicate entry names a region that is open, so the item's own search runs there;
// when it fails it is not run a second time, which opened its view twice. The sample has no
// duplicate running, so the view closes at once.
TEST_F(NavigationJourney, AnItemSearchInsideADuplicateRunsOnceWhenItFails) {
  player.prepare = [] { ReplaceTable<ShopMall_DuplicateData>("ID,AreaPoint", {"102001,10001"}); };
  ExpectError("TimeLimitDuplicateAwardView was opened without a duplicate");
  player.EnterIsland();
  player.WaitUntilQuiet();
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  const int home = self->InstanceId;
  self->InstanceId = kWillow;
  const size_t before = OpenedViews(kTaskRewardsView);
  EXPECT_FALSE(Skip::Helper()->SkipInstanceItemABJump(MakeRef<ItemData>(kDuplicateTaskItem, 1)));
  self->InstanceId = home;
  player.Wait(0.5);
  EXPECT_EQ(OpenedViews(kTaskRewardsView), before + 1);
}

// A duplicate's gift holds an item when one of its reward entries is of that item's id.
TEST_F(NavigationJourney, ADuplicatesGiftHoldsAnItemByItsEntriesIds) {
  player.prepare = [] {
    ReplaceTable<ShopMall_DuplicateActivity>("ID,DuplicateID", {"7001,102001"});
    ReplaceTable<ShopMall_Purchase>("ID,reward", {"7001,3_120_1|1_1001_2"});
  };
  player.EnterIsland();
  const auto skip = Skip::Helper();
  EXPECT_TRUE(skip->HasItemInGift(kWheat, kWillow));
  EXPECT_FALSE(skip->HasItemInGift(12, kWillow)) << "a longer id is another item";
  EXPECT_FALSE(skip->HasItemInGift(kWheat, kHomeIsland)) << "not that duplicate's gift";
}

// No scraps pass runs and no balloon stands on the sample island, so a hero's book is bought.
TEST_F(NavigationJourney, AHeroBookWithNoPassNorBalloonOpensTheShopAtItsHeroes) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(Skip::Helper()->SkipWithItemId(kExpBook, true, true, false));
  player.WaitFor("ShopMallView");
  player.Wait(1);
  EXPECT_TRUE(player.SeesText("Homestead pack")) << "on its offers";
  EXPECT_FALSE(player.Sees("BattlePassView"));
  player.Shot("hero book in the shop");
}

// An island's scraps run while the pass does not: the hero list's way to its books still leads to
// the shop, not to nothing.
TEST_F(NavigationJourney, TheHeroListsWayToBooksLeadsToTheShopWhileScrapsRunWithoutTheirPass) {
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, 2, 3010);
    run->instanceId = run->giftGroupId = 301001;
    run->show = 1;
  });
  player.EnterIsland();
  player.Tap("FeaturesView/PetsBtn");
  player.Tap("RoleListView/goButton");
  player.WaitFor("ShopMallView");
  EXPECT_FALSE(player.Sees("RoleListView"));
}

// A hero book is spent on the heroes, whatever building would take it.
TEST_F(NavigationJourney, AHeroBookThatABuildingSpendsOpensTheHeroesAtTheirExperience) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(Skip::Helper()->SkipBuildingWithExpendID(kExpBook, true, true));
  player.WaitFor("RoleListView");
  player.Wait(1);
  EXPECT_FALSE(player.SeesText(Game::Localize("shenlingdao_notice01")));
  player.Shot("hero book spent on the heroes");
}

// The feed mill's card slot is free; the second search always goes to the crop plots, and later
// ones take turns without counting on.
TEST_F(NavigationJourney, SeedSearchesGoToAFreeSlotThenToThePlotsThenTakeTurns) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto skip = Skip::Helper();
  const auto searches = [] { return Game::Storage()->UserLoad<int>(kSeedSearches, 0); };
  player.Drag(ScreenPoint{960, 540}, {ScreenPoint{560, 340}});
  player.Wait(1);
  ASSERT_GT(player.FromMiddle(island::kFeedMill), 200);

  EXPECT_TRUE(skip->SkipWithItemId(kRareSeed, true, true, false));
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kFeedMill), 200);
  EXPECT_EQ(searches(), 1);
  Ref<BuildingDispatchInfo> hint = ManualGuide::GetInfo<BuildingDispatchInfo>();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->buildingCid, 807101);
  EXPECT_FALSE(hint->dispatched);

  EXPECT_TRUE(skip->SkipWithItemId(kRareSeed, true, true, false));
  player.Wait(1);
  hint = ManualGuide::GetInfo<BuildingDispatchInfo>();
  EXPECT_EQ(hint->searchTimes, 1);
  EXPECT_EQ(hint->buildingCid, 43050004);
  EXPECT_EQ(searches(), 2);
  player.Shot("seed to the plots");

  EXPECT_TRUE(skip->SkipWithItemId(kRareSeed, true, true, false));
  EXPECT_TRUE(skip->SkipWithItemId(kRareSeed, true, true, false));
  EXPECT_EQ(searches(), 2);
}

Ref<AccountTask_Data> AccountTask(int type, int target) {
  auto task = MakeRef<AccountTask_Data>();
  task->id = 1;
  task->TaskType = type;
  task->TaskTarget = target;
  return task;
}

// Each leads to a view, to a place, or says in a tip why it cannot.
TEST_F(NavigationJourney, EachKindOfAccountTaskLeadsToAViewAPlaceOrATip) {
  constexpr int kVacantDoorTask = 26;
  constexpr int kPaidWarehouseTask = 32;
  struct Case {
    int type;
    int target;
    std::string view;
    std::string text;
  };
  const Case cases[] = {
      {38, 0, "AccountInfoView", ""},
      {36, 43050004, "FarmStoreView", ""},
      {kVacantDoorTask, 0, "", "That could not be found."},
      {kPaidWarehouseTask, 0, "", "There is nowhere on your island to do this yet."},
  };
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_TRUE(Skip::ByTask(AccountTask(c.type, c.target)));
    if (!c.view.empty()) {
      player.WaitFor(c.view);
      player.Back();
      player.WaitUntilGone(c.view);
    } else {
      player.WaitUntil(c.text, [&] { return player.SeesText(c.text); });
      player.Wait(4);
    }
  }
  // Planting goes to the plots, and filling orders to the pier.
  EXPECT_TRUE(Skip::ByTask(AccountTask(1, 0)));
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kArrow));
  EXPECT_LT(player.FromMiddle(island::kPlotA), 300);
  EXPECT_TRUE(Skip::ByTask(AccountTask(34, 0)));
  player.Wait(1);
  player.Shot("account task at the pier");
  EXPECT_LT(player.FromMiddle(island::kPier), 300);
}

// An item whose place is the panel of ways to get it: the gift centre's page, once it is open.
TEST_F(NavigationJourney, ThePanelOfWaysToGetAnItemListsTheGiftPageOnceTheGiftCentreIsOpen) {
  constexpr int kCustomPanel = 1;
  player.prepare = [] {
    ReplaceTable<Unlock_Data>("ID,Type,Level,Show,ShowTxt,name", {"110,1,1,0,,unlock_share"});
  };
  // The other features' unlocks are not in this table.
  ExpectError("unlockdata is null");
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(Skip::Helper()->SkipBySkipFuncType(kWheat, kCustomPanel, "", {}, 0));
  player.WaitFor("CurrencyCommonView");
  player.Wait(1);
  player.Shot("ways to get an item");
  EXPECT_EQ(player.Count("CurrencyCommonView/*/=GO"), 1);
  // The panel has no title, so its board is not shown empty.
  EXPECT_FALSE(player.Sees("CurrencyCommonView/Title"));
  EXPECT_TRUE(player.SeesText("Ways to get it"));
}

// The meadow ribbons are got by the panel of ways to get them. Its one entry is the first-purchase
// gift while that is sold, else the gift centre's page; either button leaves for its view.
TEST_F(NavigationJourney, TheRibbonsWaysToGetThemLeadToTheFirstPurchaseGiftOrTheGiftPage) {
  constexpr int kRibbon = 43240001;
  constexpr int kGiftCentreLevel = 4;
  constexpr int kFirstPurchaseLevel = 5;
  const auto getTheRibbons = [&](const char* leadsTo) {
    EXPECT_TRUE(Skip::Helper()->SkipWithItemId(kRibbon, true, true, false));
    player.WaitFor("CurrencyCommonView");
    player.Wait(1);
    player.Shot(std::string("ways to get ribbons to ") + leadsTo);
    EXPECT_EQ(player.Count("CurrencyCommonView/*/=GO"), 1);
    EXPECT_TRUE(player.SeesText("Ways to get it"));
    player.Tap("CurrencyCommonView/*/=GO");
    player.WaitFor(leadsTo);
    EXPECT_FALSE(player.Sees("CurrencyCommonView"));
    player.Back();
    player.WaitUntilGone(leadsTo);
    player.WaitUntilQuiet();
  };
  server.SetLevel(kGiftCentreLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  getTheRibbons("OperatingCenterView");
  // The gold bricks never get the panel, and the jump still counts as done.
  EXPECT_TRUE(Skip::Helper()->SkipBySkipFuncType(5124006, 1, "", {}, 0));
  player.Wait(1);
  EXPECT_FALSE(player.Sees("CurrencyCommonView"));

  // Buying the three-day gift puts the older first-purchase gift on sale.
  player.Quit();
  server.SetLevel(kFirstPurchaseLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.OpenBy("HudGiftAndActivityView/IceGiftNewBtn", "IceGiftNewView");
  player.Tap("IceGiftNewView/BuyBtn");
  PayInTheStoreSheet(player);
  if (player.Sees("OperatingCenterView")) player.Back();
  player.WaitUntilQuiet();
  getTheRibbons("IceGiftView");
}

// The daily tasks' entry of that panel is there only while the player's board runs.
TEST_F(NavigationJourney, ThePanelsDailyTaskEntryIsThereOnlyWhileTheBoardRuns) {
  constexpr int64_t kYearMs = int64_t{365} * 24 * 60 * 60 * 1000;
  server.Arrange([&](sandbox::Player& farmer) {
    farmer.Part<sandbox::AccountBoard>().from = farmer.Now() - kYearMs;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(CustomSkipPanel().CreateDailyTask(0));
  player.Quit();
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::AccountBoard>().from = farmer.Now(); });
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto entry = CustomSkipPanel().CreateDailyTask(0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->iconPath, "Atlas/Icon%Icon.icon_xitong_07_a");
}

// The goat gives its milk: the camera glides to where it walks, and the arrow shows it.
TEST_F(NavigationJourney, AnAnimalsProductLeadsToTheAnimalWhereverItWalks) {
  constexpr int kGoatMilk = 1102;
  constexpr int kGoat = 27001;
  // Journeys' islands are without their figures unless they ask for them.
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  player.EnterIsland();
  const auto goat = [] { return FarmElfAIController::Instance().GetAnimalNpcByCid(kGoat); };
  player.WaitUntil("the goat", [&] { return bool(goat()); });
  const Vec3 at = goat()->GetNode()->Position();
  EXPECT_TRUE(Skip::Helper()->SkipWithItemId(kGoatMilk, true, true, false));
  player.Wait(1);
  player.Shot("the goat");
  EXPECT_TRUE(player.Sees(kArrow));
  const Vec3 camera = CameraController::Instance()->GetNode()->Position();
  EXPECT_LT(std::hypot(camera.x - at.x, camera.y - at.y), 1.0f);
}

// A daily task's Go: planting to the plots, orders to the pier, the large ship order to the
// lighthouse; a beach task with nothing on the beach says so.
TEST_F(NavigationJourney, ADailyTaskLeadsToThePlaceOfItsKind) {
  struct Case {
    CConst::TaskDailyType type;
    Vec2i place;
  };
  const Case cases[] = {{CConst::TaskDailyType::Plantingtasks, island::kPlotA},
                        {CConst::TaskDailyType::Order, island::kPier},
                        {CConst::TaskDailyType::largeShipOrder, island::kLighthouse}};
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto task = MakeRef<DailyTask_DailyTask>();
    task->TaskType = static_cast<int>(c.type);
    EXPECT_TRUE(Skip::ByTask(task));
    player.Wait(1);
    EXPECT_TRUE(player.Sees(kArrow));
    EXPECT_LT(player.FromMiddle(c.place), 300);
  }
  auto beach = MakeRef<DailyTask_DailyTask>();
  beach->TaskType = static_cast<int>(CConst::TaskDailyType::Seaside);
  EXPECT_FALSE(Skip::ByTask(beach));
  player.WaitUntil("the tip", [&] { return player.SeesText("That could not be found."); });
}

// The ranking group's Go: the harvest day to the plots; the coin and gold-key days by turns.
TEST_F(NavigationJourney, TheRankingGroupsGoLeadsByItsDayAndTakesTurnsWhereItHasSeveral) {
  constexpr auto kCoinDay = static_cast<ActivityType>(30);
  constexpr auto kGoldKeyDay = static_cast<ActivityType>(28);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(Skip::SkipByElfGuardian(ActivityType::HarvestDay));
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kArrow));
  EXPECT_LT(player.FromMiddle(island::kPlotA), 300);

  const auto turns = [](const char* key) { return Game::Storage()->UserLoad<int>(key, 0); };
  Skip::SkipByElfGuardian(kCoinDay);
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kPier), 300);
  EXPECT_EQ(turns("skip_gold_30"), 1);
  Skip::SkipByElfGuardian(kCoinDay);
  player.Wait(1);
  EXPECT_EQ(turns("skip_gold_30"), 2);

  Skip::SkipByElfGuardian(kGoldKeyDay);
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kLighthouse), 200);
  EXPECT_EQ(turns("skip_gold_key_28"), 1);
}

// A Deza task's Go: spending energy at home opens the islands' entry; a task still locked says so,
// and so does a material that nothing on the island gives.
TEST_F(NavigationJourney, ADezaTaskLeadsToItsPlaceOrSaysWhyNot) {
  constexpr int kSpendEnergy = 5;
  constexpr int kMaterials = 20;
  constexpr int kLocked = 56;
  player.EnterIsland();
  player.WaitUntilQuiet();
  auto task = MakeRef<ActivityDeZa_Data>();
  task->TaskType = kSpendEnergy;
  Skip::ByDezaTask(task);
  player.WaitFor("InstanceEntryView");
  player.Back();
  player.WaitUntilGone("InstanceEntryView");
  task->TaskType = kLocked;
  Skip::ByDezaTask(task);
  player.WaitUntil("the tip", [&] {
    return player.SeesText("Finish the other tasks of the event to open this one.");
  });
  task->TaskType = kMaterials;
  task->TargetId = kWheat;
  Skip::ByDezaTask(task);
  player.WaitUntil("the tip",
                   [&] { return player.SeesText(Game::Localize("Map_No_Find_Materials")); });
}

// The kinds of the main tasks are not the Deza board's: planting, goods and orders lead nowhere
// and say nothing.
TEST_F(NavigationJourney, ADezaTaskOfAKindTheBoardDoesNotListDoesNothing) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const Vec3 before = CameraController::Instance()->GetNode()->Position();
  for (const auto [kind, target] : {std::pair{1, kWheat}, {2, kWheat}, {11, 0}}) {
    auto task = MakeRef<ActivityDeZa_Data>();
    task->TaskType = kind;
    task->TargetId = target;
    Skip::ByDezaTask(task);
    player.Wait(1);
    EXPECT_EQ(CameraController::Instance()->GetNode()->Position(), before) << kind;
    EXPECT_FALSE(player.Sees(kArrow)) << kind;
    EXPECT_FALSE(player.SeesText(Game::Localize("Exl_ErrorCode_Data_Describe_21"))) << kind;
  }
}

// A duplicate's Collection goes to the building of its target's id, where a daily task's goes to
// the sources of an item; the kinds both boards know lead alike.
TEST_F(NavigationJourney, ADuplicateTaskLeadsToTheBuildingOfItsTargetOrThePlaceOfItsKind) {
  constexpr int kPierCid = 822101;
  player.EnterIsland();
  player.WaitUntilQuiet();
  auto task = MakeRef<TimeLimitDuplicate_Task>();
  task->TaskType = static_cast<int>(CConst::TaskDailyType::Collection);
  task->TargetId = kPierCid;
  Skip::ByTask(task);
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kArrow));
  EXPECT_LT(player.FromMiddle(island::kPier), 300);

  task->TaskType = static_cast<int>(CConst::TaskDailyType::largeShipOrder);
  task->TargetId = 0;
  Skip::ByTask(task);
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kLighthouse), 300);
}

// A festival's task: planting is handled whatever it finds, spending a currency needs no jump,
// an order answers whether the pier was found.
TEST_F(NavigationJourney, AFestivalTaskSaysWhetherItWasHandled) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  auto task = MakeRef<TemplateActivity_TaskPool>();
  task->TaskType = static_cast<int>(TemplateTask::ConsumeCurrency);
  const Vec3 before = CameraController::Instance()->GetNode()->Position();
  EXPECT_TRUE(Skip::ByTask(task));
  player.Wait(1);
  EXPECT_EQ(CameraController::Instance()->GetNode()->Position(), before);
  task->TaskType = static_cast<int>(TemplateTask::Order);
  EXPECT_TRUE(Skip::ByTask(task));
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(island::kPier), 300);
  // The island has no mine.
  task->TaskType = static_cast<int>(TemplateTask::Collect);
  task->TaskTarget = 43080009;
  EXPECT_FALSE(Skip::ByTask(task));
}

// A Scura task goes to the place of its kind; a kind that leads nowhere, or only says something,
// ends in the tip that its kind's row names.
TEST_F(NavigationJourney, AScuraTaskLeadsToItsPlaceElseToTheTipOfItsKind) {
  player.prepare = [] {
    ReplaceTable<TActivityQuenloLibrary_Data>("id,TaskType,TargetId",
                                              {"1,14,0", "2,56,0", "3,10,0", "4,60,0"});
    ReplaceTable<TActivityQuenloLibrary_TaskTypeConfig>(
        "TaskType,SkipKeyzhucheng,SkipKeyfuben,SkipTextRule",
        {"56,sikila_quzhucheng_1,lxb_tiaozhuan_02,0",
         "10,ACTIVITY_IS_NOT_OPEN,lxb_tiaozhuan_02,0"});
  };
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto task = [](int row) {
    auto bean = MakeRef<protos::QuenloLibraryTaskBean>();
    bean->primaryKey = row;
    return bean;
  };
  Skip::ByTask(task(1));
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kArrow));
  EXPECT_LT(player.FromMiddle(island::kPier), 300);

  Skip::ByTask(task(2));
  EXPECT_TRUE(player.SeesText(Game::Localize("Deza_Jump_01")));
  EXPECT_TRUE(player.SeesText(Game::Localize("sikila_quzhucheng_1")));
  // The island has no mine: the kind's tip on the home island.
  Skip::ByTask(task(3));
  EXPECT_TRUE(player.SeesText(Game::Localize("ACTIVITY_IS_NOT_OPEN")));
  // A kind beyond the table's with no row of its own says nothing.
  Skip::ByTask(task(4));
  Skip::ByTask(task(99));
}

// Away from home, a Scura task of a building kind glides to the nearest such building on the
// island and points at it.
TEST_F(NavigationJourney, AScuraBuildingTaskAwayFromHomePointsAtTheNearestOfItsKind) {
  constexpr int kTreeTag = 4;
  player.prepare = [] {
    ReplaceTable<TActivityQuenloLibrary_Data>("id,TaskType,TargetId", {"1,30,4"});
  };
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) { lantern_cove::Runs(farmer); });
  player.EnterIsland();
  player.WaitUntilQuiet();
  lantern_cove::SailThere(player);
  // The sprites' gift greets the landing.
  player.WaitFor("ActivityGift_NewPresent", 5);
  player.Back();
  player.WaitUntilGone("ActivityGift_NewPresent");
  player.WaitUntilQuiet();
  auto bean = MakeRef<protos::QuenloLibraryTaskBean>();
  bean->primaryKey = 1;
  Skip::ByTask(bean);
  player.Wait(1);
  player.Shot("scura building task on the cove");
  EXPECT_TRUE(player.Sees(kArrow));
  const auto trees = Injected<IBuildingDataModule>()->GetBuildingsByTagId(kTreeTag, false);
  ASSERT_FALSE(trees.empty());
  const Ref<BuildingData> nearest = Skip::Helper()->SortBuilding(trees).front();
  EXPECT_LT(player.FromMiddle(Vec2i{nearest->x, nearest->y}), 200);
}

// A region's Go: to the boulder on its lock point, or to the sign of a region for sale.
TEST_F(NavigationJourney, ARegionLeadsToTheLockBuildingOnItsPointOrToItsSign) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto navigator = Skip::Helper();
  EXPECT_TRUE(navigator->SkipBuildingWithRegionId(10003, true));
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kArrow));
  EXPECT_LT(player.FromMiddle(Vec2i{31, 150}), 100);
  // The sign is near the island's edge, where the camera stops short of it.
  const float before = player.FromMiddle(Vec2i{45, 129});
  EXPECT_TRUE(navigator->GotoTip(10006));
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(Vec2i{45, 129}), before - 100);
  EXPECT_FALSE(navigator->GotoTip(10003));
  EXPECT_FALSE(navigator->SkipBuildingWithRegionId(10006, true));
}

// A ship order's big reward holds an item only as an item of its box; the cards have nowhere to
// go while no blind box is sold.
TEST_F(NavigationJourney, TheShipOrdersBoxAndTheCardsSourcesAreReadAsTheirTablesSay) {
  player.EnterIsland();
  struct Case {
    const char* reward;
    int item;
    bool holds;
  };
  // Box 1901 holds planks, 1902 only currencies, each entry with its weight.
  for (const Case& c :
       {Case{"1|1901", kPlank, true}, Case{"1|1901", kCorn, false}, Case{"1|1902", 1, false},
        Case{"", kPlank, false}, Case{"1901", kPlank, false}, Case{"1|x", kPlank, false},
        Case{"1|99", kPlank, false}}) {
    EXPECT_EQ(SkipHelper::ShipOrderIsContainItem(c.reward, c.item), c.holds) << c.reward;
  }
  EXPECT_TRUE(Skip::Helper()->SkipWithCardId(0));
  EXPECT_TRUE(player.SeesText(Game::Localize("tip_comingSoon")));
  EXPECT_FALSE(Skip::Helper()->SkipBllindBox());
  EXPECT_FALSE(Skip::Helper()->SkipJouneryCard());
}

}  // namespace
}  // namespace thornvale
