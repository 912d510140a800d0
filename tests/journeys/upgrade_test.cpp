#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_check.h"
#include "player/item_data_module.h"
#include "protos/factory.h"
#include "protos/item.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/price_discount.h"
#include "tests/support/willow_isle.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kWarehouse = 801101;
constexpr int kDairy = 809101;
constexpr int kFeedMill = 807101;
constexpr int kMillsTopLevel = 3;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
constexpr int kHinge = 1505;
constexpr int kSkinCoin = 43040006;
constexpr int kUpgradeSeconds = 300;
constexpr char kTag[] = "BuildingUpdateTag";
constexpr char kRows[] = "BuildUp/ItemsContent";
constexpr ScreenPoint kMiddle{960, 540};

// The warehouse at its second level, whose step to the third takes five minutes.
class UpgradeJourney : public Journey {
 protected:
  explicit UpgradeJourney(int level = 2, int materials = 4, int planks = 4)
      : level(level), materials(materials), planks(planks) {}

  void SetUp() override {
    server.Arrange([this](sandbox::Player& farmer) {
      sandbox::BuildingsOfKind(farmer, kWarehouse).front()->level = level;
      // At its top the mill can go up no more: the popup's arrows pass between the warehouse and
      // the magic sandbox alone.
      sandbox::BuildingsOfKind(farmer, kFeedMill).front()->level = kMillsTopLevel;
    });
    server.SetLevel(3);
    server.Set(sandbox::Items(kPlank, planks));
    server.Set(sandbox::Diamonds(100));
    server.Set(sandbox::Items(kNail, 4));
    server.Set(sandbox::Items(kHinge, 2));
    server.Set(sandbox::Coins(500));
    player.EnterIsland();
  }

  static bool WarehouseShows(const std::string& art) {
    const auto building = BuildingUtils::GetBuildingEventBySid(
        BuildingUtils::GetSidByCellpos(Vec3i(island::kWarehouse, 0)));
    const auto sprite = building ? building->GetNode()->GetInChildren<SpriteRenderer>() : nullptr;
    return sprite && sprite->GetSprite() == LoadAsset<Sprite>("Atlas/BuildingIcon/" + art);
  }

  // How far the tag hangs above the building's top, on the screen.
  Vec2 TagAboveBuilding() {
    const Rect tag = ScreenRect(player.Find(std::string(kTag) + "/reparingNode/timeFrame"));
    const auto building = BuildingUtils::GetBuildingEventBySid(
        BuildingUtils::GetSidByCellpos(Vec3i(island::kWarehouse, 0)));
    const Vec3 top = CameraController::Instance()->MainCamera()->WorldToScreen(
        building->GetNode()->Find("MountPoint")->Position());
    return tag.min() + tag.size() * 0.5f - Vec2(top);
  }

  void HandInEveryMaterial() {
    player.Tap(island::kWarehouse);
    player.WaitFor(std::string(kRows) + "/*[" + std::to_string(materials - 1) + "]/bg/BtnUp");
    player.Shot("the materials of level " + std::to_string(level + 1));
    for (int row = 0; row < materials; ++row) {
      const std::string handIn = std::string(kRows) + "/*[" + std::to_string(row) + "]/bg/BtnUp";
      player.Tap(handIn);
      player.WaitFor(std::string(kRows) + "/*[" + std::to_string(row) + "]/bg/enoughIcon");
    }
  }

  // Until the tag counts the upgrade down.
  void StartTheUpgrade() {
    HandInEveryMaterial();
    player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
    player.WaitFor(std::string(kTag) + "/reparingNode/SpeedUp");
  }

  void SailToWillowAndHome() {
    player.Tap("CommonView/DuplicateShowBtn");
    player.WaitFor("InstanceEntryView");
    player.Wait(1);
    player.Tap(willow_isle::kGo);
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
    willow_isle::SailHome(player);
  }

  const int level;
  const int materials;
  const int planks;
};

// Three planks short of the third level, with the diamonds to buy them.
class ShortOfPlanksJourney : public UpgradeJourney {
 protected:
  ShortOfPlanksJourney() : UpgradeJourney(2, 4, 1) {}
};

// The warehouse at its first level, whose step to the second takes no time.
class InstantUpgradeJourney : public UpgradeJourney {
 protected:
  InstantUpgradeJourney() : UpgradeJourney(1, 3) {}
};

TEST_F(UpgradeJourney, MaterialsGoInOneByOneAndTheUpgradeCountsDownToTheNextLevel) {
  HandInEveryMaterial();
  player.Shot("all handed in");
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpTime_C>(), 4);
  EXPECT_EQ(server.Stock(kPlank), 0);
  EXPECT_EQ(server.Stock(kHinge), 0);
  EXPECT_EQ(server.Coins(), 350);

  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");
  player.Wait(2);
  player.Shot("upgrading");
  EXPECT_FALSE(server.All<protos::FactoryBuildingUpTime_C>().back()->assets);
  EXPECT_EQ(player.Reads(std::string(kTag) + "/reparingNode/timeFrame/time"), "04M58S");
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 2);

  const Vec2 before = TagAboveBuilding();
  player.Drag(kMiddle, {ScreenPoint{1010, 560}});
  player.Wait(2);
  player.Wheel(kMiddle, -1);
  player.Wait(2);
  player.Shot("panned and zoomed");
  EXPECT_NEAR(TagAboveBuilding().x, before.x, 2);

  player.Wait(kUpgradeSeconds);
  const int diamonds = server.Diamonds();
  player.Tap(std::string(kTag) + "/reparingNode/BuildBtn");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  player.Shot("the third level");
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 3);
  // Once the time is up, finishing costs nothing.
  EXPECT_EQ(server.Diamonds(), diamonds);
  EXPECT_TRUE(WarehouseShows("warehouse_3"));
}

TEST_F(UpgradeJourney, FinishingEarlyCostsDiamondsAndARestartResumesTheCountdown) {
  StartTheUpgrade();
  player.Wait(60);

  player.Restart(60);
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");
  player.Shot("after a restart");
  // Five minutes less the minute played and the minute away, and the few seconds of the login.
  const std::string shown = player.Reads(std::string(kTag) + "/reparingNode/timeFrame/time");
  const int left = std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2));
  EXPECT_THAT(left, testing::AllOf(testing::Ge(170), testing::Le(176))) << shown;
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpgrade_C>(), 0);

  const int diamonds = server.Diamonds();
  player.Tap(std::string(kTag) + "/reparingNode/SpeedUp");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  EXPECT_TRUE(server.Only<protos::FactoryBuildingUpgrade_C>()->IsPay);
  EXPECT_LT(server.Diamonds(), diamonds);
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 3);
}

// While diamonds cost a fifth less, the finish takes the discounted price that its button shows.
TEST_F(UpgradeJourney, WhileDiamondsCostLessTheFinishTakesThePriceThatItsButtonShows) {
  RunADiscount(server, player, kFifthOffDiamonds, 60);
  StartTheUpgrade();
  player.Wait(10);
  player.Shot("the finish at a discount");
  const std::string price = std::string(kTag) + "/reparingNode/SpeedUp/diamondTxt";
  const int shown = std::stoi(player.Reads(price));

  const int diamonds = server.Diamonds();
  player.Tap(std::string(kTag) + "/reparingNode/SpeedUp");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 3);
  EXPECT_EQ(server.Diamonds(), diamonds - shown);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(diamonds - shown));
}

// The finish is priced in diamonds until its last seconds, when it costs nothing: then the button
// reads "Free" with no diamond beside it, which read as a price.
TEST_F(UpgradeJourney, TheFinishInItsLastSecondsIsFreeWithNoDiamondBesideIt) {
  StartTheUpgrade();
  const std::string button = std::string(kTag) + "/reparingNode/SpeedUp";
  EXPECT_TRUE(player.Sees(button + "/diamondIcon"));
  EXPECT_GT(std::stoi(player.Reads(button + "/diamondTxt")), 0);
  player.Wait(kUpgradeSeconds - 3);
  player.Shot("the free finish");
  EXPECT_EQ(player.Reads(button + "/diamondTxt"), Game::Localize("10029"));
  EXPECT_FALSE(player.Sees(button + "/diamondIcon"));
  player.Tap(button);
  player.WaitUntilGone(kTag);
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 3);
}

// A finish whose reply comes once the player has sailed to Willow Isle finds no warehouse on the
// island shown, which is no fault: home shows the third level on the way back.
TEST_F(UpgradeJourney, AFinishAnsweredOnAnIslandShowsAtHomeOnTheWayBack) {
  StartTheUpgrade();
  server.SetLevel(12);
  player.Sync();
  player.WaitUntilQuiet();
  server.Delay([](const JourneyServer::Send& send) {
    return send.id == protos::FactoryBuildingUpgrade_C::kId && !send.isResend ? 12.0 : 0.0;
  });
  player.Tap(std::string(kTag) + "/reparingNode/SpeedUp");
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor("InstanceEntryView");
  player.Wait(1);
  player.Tap(willow_isle::kGo);
  player.WaitFor("hud_main", 30);
  player.Wait(15);
  player.WaitUntilQuiet();
  willow_isle::SailHome(player);
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 3);
  EXPECT_TRUE(WarehouseShows("warehouse_3"));
}

// The login's map of home holds the upgrade that ran then, and the way back from an island draws
// home from that map: the finished warehouse must not turn back into a building site.
TEST_F(UpgradeJourney, AnUpgradeFinishedAfterTheLoginStaysFinishedAfterATripToAnIsland) {
  StartTheUpgrade();
  server.SetLevel(12);
  player.Restart(kUpgradeSeconds);
  player.WaitFor(std::string(kTag) + "/reparingNode/BuildBtn");
  player.Tap(std::string(kTag) + "/reparingNode/BuildBtn");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  ASSERT_TRUE(WarehouseShows("warehouse_3"));

  SailToWillowAndHome();
  player.Wait(5);
  player.Shot("home again");
  EXPECT_FALSE(player.Sees(kTag));
  EXPECT_TRUE(WarehouseShows("warehouse_3"));
  EXPECT_FALSE(GameApp::Resolve<BuildingUpdataDataModuleImp>()->Get(
      BuildingUtils::GetSidByCellpos(Vec3i(island::kWarehouse, 0))));
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpgrade_C>(), 1);
}

TEST_F(UpgradeJourney, AnUpgradeRunningAtTheLoginRunsOnAfterATripToAnIsland) {
  StartTheUpgrade();
  server.SetLevel(12);
  player.Restart(60);
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");

  SailToWillowAndHome();
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");
  player.Shot("still upgrading at home");

  player.WaitFor(std::string(kTag) + "/reparingNode/BuildBtn", kUpgradeSeconds);
  player.Tap(std::string(kTag) + "/reparingNode/BuildBtn");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 3);
  EXPECT_TRUE(WarehouseShows("warehouse_3"));
}

TEST_F(UpgradeJourney, AFinishThatTheServerRefusesLeavesTheUpgradeRunning) {
  StartTheUpgrade();
  server.Refuse<protos::FactoryBuildingUpgrade_C>(sandbox::kNotEnoughDiamonds);
  ExpectError("errorCode:1202");
  player.Tap(std::string(kTag) + "/reparingNode/SpeedUp");
  // Long past the time that an unanswered finish is given.
  player.Wait(15);
  player.Shot("refused");

  EXPECT_EQ(server.Count<protos::FactoryBuildingUpgrade_C>(), 1);
  EXPECT_TRUE(player.Sees(std::string(kTag) + "/reparingNode/timeFrame/time"));
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 2);
  EXPECT_FALSE(WarehouseShows("warehouse_3"));
}

TEST_F(UpgradeJourney, ACardTellsWhatTheNextLevelAddsToStorageAndExperience) {
  player.Tap(island::kWarehouse);
  player.OpenBy("BuildUp/TipBtn", "BuildUpTip/attr1");
  player.Shot("what the third level adds");
  EXPECT_EQ(player.Reads("BuildUpTip/attr1"), "+12.5%");
  EXPECT_EQ(player.Reads("BuildUpTip/attr2"), "0");
  EXPECT_EQ(player.Reads("BuildUpTip/attr3"), "+10%");
  // A tap beside it puts it away, and the popup stays.
  player.Tap(ScreenPoint{480, 540});
  player.WaitUntilGone("BuildUpTip");
  EXPECT_TRUE(player.Sees("BuildUp/TipBtn"));
}

TEST_F(ShortOfPlanksJourney, APurchaseThatTheServerRefusesLeavesTheUpgradeButtonWorking) {
  server.Refuse<protos::PayItem_C>();
  player.Tap(island::kWarehouse);
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilGone("BuyCommonItemView");
  EXPECT_TRUE(player.Sees("BuildUp"));

  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.Tap("BuyCommonItemView/Buy");
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");
  EXPECT_EQ(server.Stock(kPlank), 0);
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpTime_C>(), 1);
}

// The room the next level brings and its gift fit their blocks.
TEST_F(InstantUpgradeJourney, TheNextLevelsBenefitsFitThePopup) {
  player.OpenBy(island::kWarehouse, "BuildUp/GainParent");
  EXPECT_THAT(FindLayoutFaults(player.Find("BuildUp")), testing::IsEmpty());
}

TEST_F(InstantUpgradeJourney,
       AFinishThatTheServerKeepsRefusingIsAskedAFewTimesButNeverTakenAsDone) {
  constexpr int kAsked = 1 + BuildingUpdataDataModuleImp::kFinishRetries;
  server.Refuse<protos::FactoryBuildingUpgrade_C>(sandbox::kBadRequest, kAsked);
  ExpectError("errorCode=1101");
  ExpectError("errorCode:1101");
  HandInEveryMaterial();
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitUntilGone("BuildUp");
  // Long past the time that an unanswered finish is given.
  player.Wait(15);

  EXPECT_EQ(server.Count<protos::FactoryBuildingUpgrade_C>(), kAsked);
  EXPECT_TRUE(GameApp::Resolve<BuildingUpdataDataModuleImp>()->IsInUpgrade(
      BuildingUtils::GetSidByCellpos(Vec3i(island::kWarehouse, 0))));
  EXPECT_FALSE(player.Sees("SkinPopUp"));
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 1);

  // The next visit asks once more, and the server now takes it.
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpgrade_C>(), kAsked + 1);
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 2);
  EXPECT_FALSE(player.Sees(kTag));
}

// The popup's gift of the first step, its skin coins, comes once the upgrade is done, and nothing
// that the popup does not show.
// The popup's energy takes over from the top bar's where it stood, clear of the prosperity beside
// it.
TEST_F(InstantUpgradeJourney, TheEnergyStaysWhereTheTopBarShowedIt) {
  const Rect onTheBar = ScreenRect(player.Find("hud_main/right_up/En/ViBackground"));
  const Rect prosperity = ScreenRect(player.Find("hud_main/Prosperity/Image"));
  player.Tap(island::kWarehouse);
  player.WaitFor("BuildUp/Currencies/En");
  player.Wait(1);
  const Rect inThePopup = ScreenRect(player.Find("BuildUp/Currencies/En/ViBackground"));
  EXPECT_NEAR(inThePopup.x, onTheBar.x, 1);
  EXPECT_NEAR(inThePopup.y, onTheBar.y, 1);
  EXPECT_FALSE(inThePopup.Overlaps(prosperity));
}

TEST_F(InstantUpgradeJourney, TheStepsGiftComesWithTheUpgrade) {
  HandInEveryMaterial();
  EXPECT_EQ(player.Reads("BuildUp/JiangliRewardText1"), "5");
  const int coins = server.Coins();
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitUntilGone("BuildUp");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 2);
  EXPECT_EQ(server.Stock(kSkinCoin), 5);
  EXPECT_EQ(server.Coins(), coins);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kSkinCoin), 5);
  player.Wait(4);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
}

// The server has finished the upgrade, yet answers that it has nothing to finish, as to a finish
// asked again: the client takes the upgrade as done, without an error or the long wait.
TEST_F(InstantUpgradeJourney, AFinishRefusedAsDoneAlreadyEndsTheUpgradeAtOnce) {
  server.Rewrite<protos::FactoryBuildingUpgrade_C>([](protos::Common_response_S& response) {
    response.state = BuildingUpdataDataModuleImp::kNothingToFinish;
  });
  HandInEveryMaterial();
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitUntilGone("BuildUp");
  player.WaitUntilGone(kTag, BuildingUpdataDataModuleImp::kReplySeconds / 2);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpgrade_C>(), 1);
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 2);
  EXPECT_FALSE(GameApp::Resolve<BuildingUpdataDataModuleImp>()->IsInUpgrade(
      BuildingUtils::GetSidByCellpos(Vec3i(island::kWarehouse, 0))));
}

class TopLevelJourney : public Journey {
 protected:
  // A dairy of that level on the meadow, in that era if one is given, with its upgrade window open.
  void OpenTheDairysUpgrade(int level, std::optional<int> era = std::nullopt) {
    server.Arrange([level, era](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, kDairy, island::kMeadow.x, island::kMeadow.y, level);
      if (era) sandbox::Profile(farmer).ageLevel = *era;
    });
    player.EnterIsland();
    player.Tap(island::kMeadow);
    player.Tap("PlantView2/btnUpLevel");
  }
};

TEST_F(TopLevelJourney, AFactoryAtItsTopLevelShowsWhatAllItsLevelsHaveBrought) {
  // At its third and top level the dairy makes a double yield more often, and makes goods faster.
  OpenTheDairysUpgrade(3);
  player.WaitFor("BuildUp/FullState");
  player.Shot("the dairy at its top level");
  EXPECT_EQ(player.Reads("BuildUp/FullState"), "This building is at its top level.");
  EXPECT_EQ(player.Reads("BuildUp/TileText"), "Top level");
  EXPECT_EQ(player.Reads("BuildUp/FullLines/*[0]"), "30% chance of a double yield");
  EXPECT_EQ(player.Reads("BuildUp/FullLines/*[1]"), "Makes goods 20% faster");
  EXPECT_FALSE(player.Sees("BuildUp/BtnGroup"));
  EXPECT_FALSE(player.Sees("BuildUp/rightpagenode"));

  // Each of its goods can be chosen, and the arrow goes with the choice.
  EXPECT_EQ(player.Count("BuildUp/FullGoods/*"), 5);
  EXPECT_TRUE(player.Sees("BuildUp/FullGoods/*[0]/arrow"));
  player.Tap("BuildUp/FullGoods/*[2]/bg");
  EXPECT_TRUE(player.Sees("BuildUp/FullGoods/*[2]/arrow"));
  EXPECT_FALSE(player.Sees("BuildUp/FullGoods/*[0]/arrow"));
  EXPECT_EQ(player.Reads("BuildUp/FullLines/*[0]"), "30% chance of a double yield");
}

// The top level's page has no upgrade button, and its arrow still stands where the next page's
// does; the next page's title names the level it leads to again.
TEST_F(TopLevelJourney, TheArrowFromTheTopLevelStandsWhereTheNextPagesDoes) {
  OpenTheDairysUpgrade(3);
  player.WaitFor("BuildUp/FullState");
  player.Wait(1.5);
  const auto arrow = player.OnScreen("BuildUp/rightBtn");
  player.Tap("BuildUp/rightBtn");
  player.WaitUntilGone("BuildUp/FullState");
  player.Wait(1.5);
  ASSERT_TRUE(player.Sees("BuildUp/BtnGroup"));
  EXPECT_EQ(player.OnScreen("BuildUp/rightBtn"), arrow);
  EXPECT_EQ(player.Reads("BuildUp/TileText"), "Upgrade to level 2");
}

TEST_F(TopLevelJourney, TheDairysNextLevelWritesItsChanceOfADoubleYieldWithOnePercentSign) {
  constexpr int kEraOfTheSecondLevel = 2;
  OpenTheDairysUpgrade(1, kEraOfTheSecondLevel);
  player.WaitFor("BuildUp/Reward_1");
  player.Shot("the dairy's next level");
  EXPECT_EQ(player.Reads("BuildUp/Reward_1/ValueTetxt"), "25% chance of a double yield");
}

// A factory's next level from the factory's own window: the materials of the step, row by row, and
// the benefit that leads the level. The step to the dairy's third level takes four materials, and
// its layout has no slots for the faster making that comes with the double yield.
struct FactoryStep {
  const char* name;
  int level;
  int era;
  std::vector<std::string> materials;
  const char* benefit;
};

const FactoryStep kFactorySteps[] = {
    {"DairyToLevel2", 1, 2, {"Plank", "Nail", "Coins"}, "25% chance of a double yield"},
    {"DairyToLevel3", 2, 3, {"Plank", "Nail", "Rope", "Coins"}, "30% chance of a double yield"},
};

class FactoryStepJourney : public TopLevelJourney,
                           public testing::WithParamInterface<FactoryStep> {};

TEST_P(FactoryStepJourney, TheUpgradeListsWhatTheStepNeedsAndTheBackKeyPutsItAway) {
  const FactoryStep& step = GetParam();
  OpenTheDairysUpgrade(step.level, step.era);
  const int rows = std::ssize(step.materials);
  player.WaitFor(std::string(kRows) + "/*[" + std::to_string(rows - 1) + "]/bg/ProcessTxt");
  player.Wait(1);
  player.Shot("the step to level " + std::to_string(step.level + 1));
  for (int row = 0; row < rows; ++row) {
    EXPECT_EQ(player.Reads(std::string(kRows) + "/*[" + std::to_string(row) + "]/bg/itemName"),
              step.materials[row]);
  }
  EXPECT_EQ(player.Reads("BuildUp/Reward_1/ValueTetxt"), step.benefit);
  EXPECT_FALSE(player.Sees("PlantView2"));

  player.Back();
  player.WaitUntilGone("BuildUp");
  EXPECT_FALSE(player.Sees("PlantView2"));
  EXPECT_TRUE(player.Sees("hud_main"));
}

INSTANTIATE_TEST_SUITE_P(EachStep, FactoryStepJourney, testing::ValuesIn(kFactorySteps),
                         [](const auto& info) { return std::string(info.param.name); });

// A quick second tap on the finish asks the server once.
TEST_F(UpgradeJourney, TwoQuickTapsOnTheFinishAskForItOnce) {
  HandInEveryMaterial();
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");
  player.Wait(kUpgradeSeconds);
  server.DelayRepliesTo<protos::FactoryBuildingUpgrade_C>(0.3);
  player.DoubleTap(std::string(kTag) + "/reparingNode/BuildBtn");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpgrade_C>(), 1);
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 3);
}

// The finish's answer may come between the two clicks, while the tag still plays the end.
TEST_F(UpgradeJourney, ADoubleClickOnTheFinishAsksForItOnceAnsweredOrNot) {
  HandInEveryMaterial();
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");
  player.Wait(kUpgradeSeconds);
  player.DoubleClick(std::string(kTag) + "/reparingNode/BuildBtn", 0.2);
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpgrade_C>(), 1);
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 3);
  EXPECT_TRUE(WarehouseShows("warehouse_3"));
}

TEST_F(UpgradeJourney, AnUpgradeFinishedWhileTheEditorHoldsTheBuildingIsTakenAsDone) {
  HandInEveryMaterial();
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");
  player.Wait(kUpgradeSeconds);
  // Lifted by a long press: the editor's own dialog puts the tags away with the HUD.
  player.LongPress(island::kWarehouse, 3);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Shot("held");
  player.Tap(std::string(kTag) + "/reparingNode/BuildBtn");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  player.Shot("finished while held");
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 3);
  EXPECT_TRUE(WarehouseShows("warehouse_3"));
}

// A building that leaves the map while the popup is open, as one put away or left behind on another
// island, is passed over by the arrows as one under upgrade is: the popup stays on its building and
// the camera where it was.
TEST_F(UpgradeJourney, TheArrowsPassOverABuildingThatHasLeftTheMap) {
  player.Tap(island::kWarehouse);
  player.WaitFor("BuildUp/rightBtn");
  ASSERT_EQ(BuildingDataModule()->GetAllBuildUpDates().back()->Cell(),
            Vec3i(island::kMagicSandbox, 0));
  World::Current()->HideBuilding(Vec3i(island::kMagicSandbox, 0));
  const Vec3 camera = CameraController::Instance()->MainCamera()->GetNode()->Position();
  player.Tap("BuildUp/rightBtn");
  player.Wait(1);
  EXPECT_TRUE(player.Sees("BuildUp/rightBtn"));
  EXPECT_EQ(CameraController::Instance()->MainCamera()->GetNode()->Position(), camera);
}

// Presses that find nothing on their side do not move the arrows on: once the magic sandbox is
// back, the next press goes to it.
TEST_F(UpgradeJourney, APressThatFindsNoBuildingLeavesTheNextPressWhereItWas) {
  player.Tap(island::kWarehouse);
  player.WaitFor("BuildUp/rightBtn");
  const Ref<BuildingData> sandbox = BuildingDataModule()->GetAllBuildUpDates().back();
  ASSERT_EQ(sandbox->Cell(), Vec3i(island::kMagicSandbox, 0));
  World::Current()->OnRecoveryBuilding(sandbox->Cell(), true);
  for (int press = 0; press < 2; ++press) {
    player.Tap("BuildUp/rightBtn");
    player.Wait(0.5);
  }
  EXPECT_FALSE(player.Sees("BuildUp/leftBtn"));
  World::Current()->SetBuildingTile(sandbox);
  player.Tap("BuildUp/rightBtn");
  player.WaitFor("BuildUp/leftBtn");
  player.Wait(1.5);
  player.Shot("the magic sandbox");
  EXPECT_TRUE(player.SeesText("Magic Sandbox Lv.1"));
  EXPECT_FALSE(player.Sees("BuildUp/rightBtn"));
}

// The warehouse's four materials and the magic sandbox's gift take layouts of different heights,
// and the arrows, the page points and the building stand still across the switch, so that a quick
// second press lands on the arrow where the first found it.
TEST_F(UpgradeJourney, TheArrowsKeepTheirPlaceAsThePopupSwitchesLayout) {
  player.Tap(island::kWarehouse);
  player.WaitFor("BuildUp/rightBtn");
  player.Wait(1.5);
  const auto arrow = player.OnScreen("BuildUp/rightBtn");
  const auto points = player.OnScreen("BuildUp/processPointParent");
  const auto building = player.OnScreen("BuildUp/buildingNextIcon");
  player.Tap("BuildUp/rightBtn");
  player.WaitFor("BuildUp/leftBtn");
  player.Wait(1.5);
  player.Shot("the magic sandbox's page");
  ASSERT_TRUE(player.SeesText("Magic Sandbox Lv.1"));
  ASSERT_TRUE(arrow && points && building);
  EXPECT_EQ(player.OnScreen("BuildUp/leftBtn")->y, arrow->y);
  EXPECT_EQ(player.OnScreen("BuildUp/processPointParent"), points);
  EXPECT_EQ(player.OnScreen("BuildUp/buildingNextIcon"), building);
}

// The magic sandbox's description is its own: back on the warehouse, it goes. Its level adds
// nothing to storage time or experience, so its page has no info card to open.
TEST_F(InstantUpgradeJourney, TheArrowsLeaveNoDescriptionOfTheBuildingBefore) {
  constexpr char kSandboxsWords[] = "The sandbox's board makes finer pieces";
  player.Tap(island::kWarehouse);
  player.WaitFor("BuildUp/rightBtn");
  player.Tap("BuildUp/rightBtn");
  player.WaitFor("BuildUp/leftBtn");
  player.Wait(1.5);
  EXPECT_TRUE(player.SeesText(kSandboxsWords));
  EXPECT_FALSE(player.Sees("BuildUp/TipBtn"));
  player.Tap("BuildUp/leftBtn");
  player.WaitFor("BuildUp/rightBtn");
  player.Wait(1.5);
  player.Shot("back on the warehouse");
  EXPECT_TRUE(player.SeesText("Warehouse Lv.1"));
  EXPECT_FALSE(player.SeesText(kSandboxsWords));
  EXPECT_TRUE(player.Sees("BuildUp/TipBtn"));
}

}  // namespace
}  // namespace thornvale
