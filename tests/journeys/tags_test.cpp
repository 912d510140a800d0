#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/game.h"
#include "core/game_app.h"
#include "engine/assets/template.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "instances/instance_data_module.h"
#include "protos/beach.h"
#include "protos/building.h"
#include "sandbox/characters.h"
#include "sandbox/rules/building_records.h"
#include "services/entities/entity_util_keys.h"
#include "tests/support/building_sight.h"
#include "tests/support/fake_guide.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "tests/support/willow_isle.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/beach/beach_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kNamePlate[] = "BuildingTag";
constexpr char kNameText[] = "BuildingTag/backGround/Text";
constexpr char kCooldownTag[] = "CDBuildingTagV2";
constexpr char kUnlockTag[] = "BuildingUnLockTag";
constexpr char kFeatureLockTag[] = "FarmUnLockTag";
constexpr char kKegTag[] = "BombCountDownTag";
constexpr char kBeachTag[] = "BeachTag";
constexpr ScreenPoint kMiddle{960, 540};
constexpr ScreenPoint kBelowTheStrip{960, 760};
constexpr Vec2i kScarecrow{27, 140};
constexpr Vec2i kBogHollow{22, 132};
constexpr Vec2i kPineByTheFog{43, 144};

// Slow drags that bring the cell to this point of the screen, by default its middle, as far as
// the camera goes.
void BringToTheMiddle(JourneyPlayer& player, Vec2i cell, ScreenPoint to = kMiddle) {
  constexpr float kLongestDrag = 400;
  for (int drag = 0; drag < 8; ++drag) {
    const Vec3 at = Camera::Main()->WorldToScreen(WorldUtil::CellPos2WorldPos(Vec3i(cell, 0)));
    const Vec2 step =
        glm::clamp(Vec2(to.x - at.x, to.y - at.y), Vec2(-kLongestDrag), Vec2(kLongestDrag));
    if (glm::length(step) < 50) return;
    player.Press(kMiddle);
    player.MoveTo(ScreenPoint{kMiddle.x + step.x, kMiddle.y + step.y}, 1);
    player.Lift();
    player.Wait(1);
  }
}

// Brings the cell to the middle of the screen and taps it, until what its tag shows is there.
void OpenTheTagOf(JourneyPlayer& player, Vec2i cell, const std::string& shown) {
  BringToTheMiddle(player, cell);
  player.Tap(cell);
  player.WaitFor(shown);
}

// Taps the tag's video button and watches the video to its end.
void WatchTheVideoOf(JourneyPlayer& player, const std::string& button) {
  player.Tap(button);
  player.WaitFor("PopupTipTwoBtn", 5);
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilGone(kUnlockTag, 5);
  player.WaitUntilQuiet();
}

// The tags over the buildings of a new player's island.
class TagJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }
  // The den is the island's first battle building, whose tag stays up: after its five seconds
  // the next tap shows it again instead of pressing it.
  void WaitOutTheDensTag() { player.Wait(5.5); }
};

TEST_F(TagJourney, ANamePlateStandsOverATappedBuildingForTwentySeconds) {
  player.Tap(island::kBench);
  player.WaitFor(kNameText);
  player.Shot("the bench's name plate");
  EXPECT_EQ(player.Reads(kNameText), "Bench");
  EXPECT_EQ(player.Count(kNamePlate), 1);
  // At the island's usual zoom the name reads as easily as the names under the HUD's buttons.
  EXPECT_GE(ScreenRect(player.Find(kNameText)).height, 28);

  // A second tap replaces the plate by one with its full time.
  player.Wait(15);
  player.Tap(island::kBench);
  player.Wait(10);
  EXPECT_TRUE(player.Sees(kNameText));
  player.WaitUntilGone(kNamePlate, 11);
}

TEST_F(TagJourney, ThePlateGoesWhenTheCameraMovesOrAnotherBuildingIsTapped) {
  player.Tap(island::kBench);
  player.WaitFor(kNameText);
  player.Drag(kMiddle, {ScreenPoint{760, 540}});
  player.WaitUntilGone(kNamePlate, 1);

  player.Tap(island::kBench);
  player.WaitFor(kNameText);
  player.Tap(PictureOf(kScarecrow));
  EXPECT_EQ(player.Count(kNamePlate), 1);
  EXPECT_EQ(player.Reads(kNameText), "Scarecrow");
}

TEST_F(TagJourney, TheWarehouseHasNoNamePlate) {
  player.Tap(island::kWarehouse);
  player.Step();
  player.Step();
  EXPECT_FALSE(player.Sees(kNamePlate));
}

TEST_F(TagJourney, TheBusyBeehiveTellsHowLongItNeedsForThreeSeconds) {
  // The cabin's order bubble hides the hive from afar.
  CloseUpOn(player, island::kBeehive);
  player.Tap(PictureOf(island::kBeehive));
  player.WaitUntilQuiet();
  player.Tap(PictureOf(island::kBeehive));
  player.WaitFor(std::string(kCooldownTag) + "/TimeTagParent/CountDownTime");
  player.Shot("the busy beehive's countdown");
  EXPECT_THAT(player.Reads(std::string(kCooldownTag) + "/TimeTagParent/CountDownTime"),
              testing::StartsWith("02M5"));
  player.Wait(2);
  EXPECT_TRUE(player.Sees(kCooldownTag));
  player.WaitUntilGone(kCooldownTag, 2);
}

// A quick double tap on the full beehive, the second before the server has answered the first,
// empties it once: one cup of tea, and no second emptying for the server to refuse.
TEST_F(TagJourney, AQuickDoubleTapEmptiesTheBeehiveOnce) {
  constexpr int kTea = 1701;
  CloseUpOn(player, island::kBeehive);
  const int cups = server.Stock(kTea);
  server.DelayRepliesTo<protos::ReplaceOrnamentBuilding_C>(0.3);
  player.DoubleClick(PictureOf(island::kBeehive), 0.15);
  player.Wait(0.5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kTea), cups + 1);
  EXPECT_EQ(server.Count<protos::ReplaceOrnamentBuilding_C>(), 1);
}

// A trip to another island and back leaves the busy beehive counting: it still tells its time at a
// tap, where it said nothing and stayed busy until the next start.
TEST_F(TagJourney, TheBusyBeehiveStillTellsItsTimeAfterATripToAnotherIsland) {
  constexpr int kHome = 100000;
  server.SetLevel(30);
  player.Sync();
  player.WaitUntilQuiet();
  CloseUpOn(player, island::kBeehive);
  player.Tap(PictureOf(island::kBeehive));
  player.WaitUntilQuiet();
  for (const int island : {willow_isle::kWillow, kHome}) {
    GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(island);
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }
  CloseUpOn(player, island::kBeehive);
  player.Tap(PictureOf(island::kBeehive));
  player.WaitFor(std::string(kCooldownTag) + "/TimeTagParent/CountDownTime");
  player.Shot("the busy beehive's countdown after a trip");
}

TEST_F(TagJourney, AnObstacleShowsItsPriceForFiveSeconds) {
  player.Tap(island::kWeeds);
  player.WaitFor(kUnlockTag);
  player.Shot("the weeds' price");
  EXPECT_EQ(player.Reads(kNameText), "Weeds");
  player.Wait(4);
  EXPECT_TRUE(player.Sees(kUnlockTag));
  player.WaitUntilGone(kUnlockTag, 2);
  // The name plate goes with the price.
  EXPECT_FALSE(player.Sees(kNamePlate));
}

// An obstacle's name stands below its price, where the plate sat under the price's button, half
// hidden.
TEST_F(TagJourney, AnObstaclesNameStandsClearOfItsPrice) {
  for (const Vec2i obstacle : {island::kWeeds, island::kRock}) {
    player.Tap(obstacle);
    player.WaitFor(std::string(kUnlockTag) + "/repair");
    player.Wait(0.5);  // Until the price has popped up.
    player.Shot("an obstacle's name and price");
    EXPECT_FALSE(ScreenRect(player.Find(std::string(kNamePlate) + "/backGround"))
                     .Overlaps(ScreenRect(player.Find(std::string(kUnlockTag) + "/repair"))))
        << player.Reads(kNameText);
    player.WaitUntilGone(kUnlockTag, 6);
  }
}

TEST_F(TagJourney, ASecondTapOnTheSameObstacleClearsIt) {
  player.Tap(island::kWeeds);
  player.WaitFor(kUnlockTag);
  // The tag has popped up over the weeds, and takes the second tap.
  player.Tap(std::string(kUnlockTag) + "/repair");
  // The same template then rings the weeds while they are cleared.
  player.WaitFor(std::string(kUnlockTag) + "/repairing");
  player.Wait(0.2);
  EXPECT_EQ(player.Count(kUnlockTag), 1);
  player.Shot("the weeds being cleared");
  player.WaitUntilGone(kUnlockTag, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_EQ(player.Count(kUnlockTag), 0);
}

// While its price shows, a tap on the obstacle itself is a tap on the price, as a finger that
// taps the same thing twice means.
TEST_F(TagJourney, ASecondTapOnTheObstacleItselfClearsIt) {
  for (const Vec2i obstacle : {island::kWestBoulder, island::kRock}) {
    player.Tap(obstacle);
    player.WaitFor(kUnlockTag);
    player.Wait(0.5);
    // The foot of the obstacle, where a finger taps.
    const Vec2 foot = player.OnScreen(obstacle).value();
    player.Click(ScreenPoint{foot.x, foot.y});
    player.WaitFor(std::string(kUnlockTag) + "/repairing", 1);
    player.WaitUntilGone(kUnlockTag, 5);
    player.WaitUntilQuiet();
  }
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 2);
}

TEST_F(TagJourney, ABoulderPriceGoesAfterFiveSecondsAndATapBringsItBack) {
  player.Tap(island::kWestBoulder);
  player.WaitFor(kUnlockTag);
  player.Wait(4.5);
  EXPECT_TRUE(player.Sees(kUnlockTag));
  player.WaitUntilGone(kUnlockTag, 1);
  // A tap the moment that it goes would be meant for the price.
  player.Wait(0.5);
  player.Tap(island::kWestBoulder);
  player.WaitFor(kUnlockTag);
  player.Tap(std::string(kUnlockTag) + "/repair");
  player.WaitFor(std::string(kUnlockTag) + "/repairing");
}

// A click that comes as the price goes by itself was meant for it, and reaches nothing: what stood
// under the price took it, here the pine, which put its price up again, or the fog or a rock
// behind. A click there a moment later is theirs.
TEST_F(TagJourney, AClickAsThePriceGoesReachesNothingBehindIt) {
  const std::string plate = std::string(kUnlockTag) + "/repair";
  BringToTheMiddle(player, kPineByTheFog);
  player.Tap(kPineByTheFog);
  player.WaitFor(plate);
  player.Wait(0.5);
  const Vec2 price = ScreenRect(player.Find(plate)).center();
  player.WaitUntilGone(plate, 6);
  player.Click(ScreenPoint{price.x, price.y});
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kUnlockTag));
  player.Click(ScreenPoint{price.x, price.y});
  player.WaitFor(plate, 1);
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0);
}

// A double click on the boulder's price a moment after its five seconds ran out: the first click
// is the fog's, whose tap puts the boulder's price up again, and the second lands on that price
// as it comes, unseen, and pays nothing. The player's next click on it clears the boulder.
TEST_F(TagJourney, ADoubleClickWhereThePriceWentPutsItUpAgainAndPaysNothing) {
  const std::string plate = std::string(kUnlockTag) + "/repair";
  const int energy = server.Energy();
  player.Tap(island::kWestBoulder);
  player.WaitFor(plate);
  player.Wait(0.5);
  const Vec2 price = ScreenRect(player.Find(plate)).center();
  player.WaitUntilGone(plate, 6);
  player.Wait(0.4);
  player.DoubleClick(ScreenPoint{price.x, price.y}, 0.12);
  player.Wait(1);
  EXPECT_TRUE(player.Sees(plate));
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0);
  player.Click(ScreenPoint{price.x, price.y});
  player.WaitFor(std::string(kUnlockTag) + "/repairing", 1);
  player.WaitUntilGone(kUnlockTag, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_EQ(server.Energy(), energy - 5);
}

// A mouse's quick click on an obstacle's price, handed over as the window does with no hover
// before, starts the clearing wherever on the plate it lands: the moment the price shows, while it
// pops up, and once it stands at its full size.
struct QuickClick {
  const char* name;
  Vec2i obstacle;
  double rest;  // Seconds from when the price shows.
  float up;     // How far up the plate, from its bottom.
};

const QuickClick kQuickClicks[] = {
    {"boulder_top_after_its_pop", island::kWestBoulder, 0.3, 0.9f},
    {"east_boulder_middle_at_once", island::kEastBoulder, 0, 0.5f},
    {"rock_bottom_at_once", island::kRock, 0, 0.1f},
    {"weeds_top_at_once", island::kWeeds, 0, 0.9f},
};

class QuickClickJourney : public Journey, public testing::WithParamInterface<QuickClick> {
 protected:
  static constexpr char kPlate[] = "BuildingUnLockTag/repair/normalBg";
  static constexpr char kRing[] = "BuildingUnLockTag/repairing";

  static Vec2 OnPlate(const Rect& area, float up) {
    return {area.x + area.width / 2, area.y + area.height * up};
  }
};

TEST_P(QuickClickJourney, OnAnObstaclesPriceStartsClearingIt) {
  player.EnterIsland();
  player.Tap(GetParam().obstacle);
  player.WaitFor(kPlate);
  player.Wait(GetParam().rest);
  const Vec2 point = OnPlate(ScreenRect(player.Find(kPlate)), GetParam().up);
  player.Click(ScreenPoint{point.x, point.y});
  player.WaitFor(kRing, 1);
}

INSTANTIATE_TEST_SUITE_P(EachPlace, QuickClickJourney, testing::ValuesIn(kQuickClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// The tap on the boulder and the click where its price comes up, handed over by the window
// together, as two quick clicks of a mouse that moves on at once from one to the other.
TEST_F(QuickClickJourney, OnWhereThePriceComesUpRightAfterTheTapThatShowsItStartsClearing) {
  player.EnterIsland();
  player.Tap(island::kWestBoulder);
  player.WaitFor(kPlate);
  player.Wait(0.3);
  const Vec2 price = OnPlate(ScreenRect(player.Find(kPlate)), 0.5f);
  player.WaitUntilGone(kPlate, 6);
  player.Wait(0.5);
  const Vec2 boulder = player.OnScreen(island::kWestBoulder).value();
  using enum WindowEvent::Kind;
  for (const Vec2 point : {boulder, price}) {
    for (const WindowEvent::Kind kind : {PointerMove, PointerDown, PointerUp})
      Screen::Events().Invoke({.kind = kind, .position = point});
  }
  player.WaitFor(kRing, 1);
}

// A double click on the east boulder's price, a second after the tap that put it up, clears the
// boulder alone and pays once: nothing behind the price takes either click. Once the boulder is
// gone the obstacle beside it puts up its price, to lead the player on.
TEST_F(QuickClickJourney, ADoubleClickOnAPriceClearsThatObstacleAndThenOffersTheNext) {
  player.EnterIsland();
  BringToTheMiddle(player, island::kEastBoulder);
  player.Tap(island::kEastBoulder);
  player.WaitFor(kPlate);
  player.Wait(1.3);
  const Vec2 price = OnPlate(ScreenRect(player.Find(kPlate)), 0.5f);
  using enum WindowEvent::Kind;
  for (int click = 0; click < 2; ++click) {
    for (const WindowEvent::Kind kind : {PointerMove, PointerDown, PointerUp})
      Screen::Events().Invoke({.kind = kind, .position = price});
    player.Wait(0.08);
  }
  player.WaitFor(kRing, 1);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kPlate));
  player.WaitUntilGone(kRing, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_TRUE(player.Sees(kPlate));
  player.Shot("the next obstacle's price");
}

// A tap on an obstacle and, at once, a double click where its price comes up, as a mouse moves
// straight on to the price: it is cleared once, and nothing behind the price takes a click. The
// pine's price stands over the fog, which took a first click that came before the price's top had
// popped up, and the price then dropped the second as the fog's.
class TapThenDoubleClickJourney : public QuickClickJourney {};

TEST_P(TapThenDoubleClickJourney, ClearsTheObstacleOnce) {
  const Vec2i obstacle = GetParam().obstacle;
  player.EnterIsland();
  BringToTheMiddle(player, obstacle);
  player.Tap(obstacle);
  player.WaitFor(kPlate);
  player.Wait(1.3);
  const Vec2 price = OnPlate(ScreenRect(player.Find(kPlate)), GetParam().up);
  player.WaitUntilGone(kPlate, 6);
  player.Wait(0.5);
  const Vec2 tapped = player.OnScreen(obstacle).value();
  player.Click(ScreenPoint{tapped.x, tapped.y});
  player.Wait(GetParam().rest);
  player.DoubleClick(ScreenPoint{price.x, price.y});
  player.WaitFor(kRing, 1);
  player.WaitUntilGone(kRing, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
}

// Seconds from the tap to the double click.
const QuickClick kTapThenDoubleClicks[] = {
    {"boulder_at_once", island::kEastBoulder, 0, 0.5f},
    {"boulder_after_a_fifth", island::kEastBoulder, 0.2, 0.5f},
    {"boulder_after_two_fifths", island::kEastBoulder, 0.4, 0.5f},
    {"pine_top_at_once", kPineByTheFog, 0, 0.9f},
    {"pine_top_after_a_tenth", kPineByTheFog, 0.1, 0.9f},
    {"pine_middle_after_a_twentieth", kPineByTheFog, 0.05, 0.5f},
};

INSTANTIATE_TEST_SUITE_P(EachMoment, TapThenDoubleClickJourney,
                         testing::ValuesIn(kTapThenDoubleClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// The washed-up crate opens for a video. Once the ad card's offer is open the tag offers the card
// beside the video.
TEST_F(TagJourney, TheCrateOpensForAVideoAndOnceTheCardIsOfferedOffersItToo) {
  constexpr int kCrate = 860008;
  constexpr int kCardLevel = 4;
  const std::string tag = kUnlockTag;
  OpenTheTagOf(player, island::kCrate, tag + "/repair/AdNode");
  EXPECT_FALSE(player.Sees(tag + "/repairAD"));
  EXPECT_FALSE(player.Sees(tag + "/repair/num"));
  player.Shot("the crate asks for a video");
  const int coins = server.Coins();
  WatchTheVideoOf(player, tag + "/repair");
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_EQ(server.Owned(kCrate), 0);
  EXPECT_EQ(server.Coins(), coins + 20);
  player.Wait(5);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(coins + 20));

  server.Arrange([&](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kCrate, island::kCrate.x, island::kCrate.y);
  });
  server.SetLevel(kCardLevel);
  player.Restart();
  OpenTheTagOf(player, island::kCrate, tag + "/repairAD/adVipRoot/adVipBg");
  EXPECT_TRUE(player.Sees(tag + "/repairAD/adNormalRoot/adNormalBg"));
  EXPECT_FALSE(player.Sees(tag + "/repair"));
  player.Shot("the crate offers the ad card");
  player.Tap(tag + "/repairAD/adVipRoot/adVipBg");
  player.WaitFor("ADVIPView");
  EXPECT_FALSE(player.Sees(tag));
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);

  // Beside the card, the video still opens the crate.
  player.Back();
  player.WaitUntilGone("ADVIPView", 2);
  OpenTheTagOf(player, island::kCrate, tag + "/repairAD/adNormalRoot/adNormalBg");
  WatchTheVideoOf(player, tag + "/repairAD/adNormalRoot/adNormalBg");
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 2);
}

// An elf that clears the way leaves the crate to its video: it cleared the crate for nothing.
using CrateJourney = Journey;

TEST_F(CrateJourney, WaitsForItsVideoThoughAnElfCouldClearIt) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  player.EnterIsland();
  const std::string tag = kUnlockTag;
  OpenTheTagOf(player, island::kCrate, tag + "/repair/AdNode");
  player.Tap(tag + "/repair");
  player.WaitFor("PopupTipTwoBtn", 5);
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0) << "nothing before the video";
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
}

// The mossy stone waits for era 12: its tag shows the era under a lock, and a tap on the tag says
// that a later era clears it.
TEST_F(TagJourney, TheMossyStoneShowsTheEraItWaitsForAndIsNotCleared) {
  const std::string tag = kUnlockTag;
  player.Tap(island::kMossyStone);
  player.WaitFor(tag + "/repair/lockIcon");
  EXPECT_EQ(player.Reads(tag + "/repair/num"), "12");
  EXPECT_TRUE(player.Sees(tag + "/repair/notEnoughBg"));
  EXPECT_FALSE(player.Sees(tag + "/repair/icon"));
  player.Shot("the stone waits for an era");
  player.Tap(tag + "/repair");
  player.Step();
  EXPECT_TRUE(player.SeesText(Game::Localize("Tips_CollectionLimit")));
  EXPECT_TRUE(player.Sees(tag));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0);
}

// A quick click on the boss's plate over the den opens the fight, however soon after the tap that
// showed it, and wherever on the plate.
TEST_F(TagJourney, AQuickClickOnTheBosssPlateOpensTheFight) {
  constexpr Vec2i kDen{21, 138};
  constexpr char kPlate[] = "BossEnterTag/frame/btnPanel";
  for (const float rest : {0.05f, 0.2f, 0.4f}) {
    for (const float up : {0.15f, 0.5f, 0.85f}) {
      SCOPED_TRACE(fmt::format("after {}s, {} up the plate", rest, up));
      player.Tap(kDen);
      player.WaitFor(kPlate);
      player.Wait(rest);
      const Rect area = ScreenRect(player.Find(kPlate));
      player.Click(ScreenPoint{area.x + area.width / 2, area.y + area.height * up});
      player.WaitFor("BattleBossSelectView", 1);
      player.Back();
      player.WaitUntilGone("BattleBossSelectView", 1);
      WaitOutTheDensTag();
    }
  }
}

// While a guide runs, the price that a tap brings up over an obstacle and the boss's plate over the
// bog's den wait for the click however long the player looks; without one they go after five
// seconds.
TEST_F(TagJourney, WhileAGuideRunsAPriceAndABosssPlateWaitForTheClick) {
  struct Plate {
    const char* name;
    Vec2i building;
    const char* button;
    const char* opened;
  };
  const Plate plates[] = {
      {"the weeds' price", island::kWeeds, "BuildingUnLockTag/repair",
       "BuildingUnLockTag/repairing"},
      {"the bog's boss", kBogHollow, "BossEnterTag/frame/btnPanel", "BattleBossSelectView"},
  };
  const Ref<FakeGuide> guide = FakeGuide::Install();
  for (const Plate& plate : plates) {
    SCOPED_TRACE(plate.name);
    player.Tap(plate.building);
    player.WaitFor(plate.button);
    player.Wait(8);
    player.Click(plate.button);
    player.WaitFor(plate.opened, 1);
  }
}

// A walker's speech bubble only shows what it says: one that passes over the boss's plate lets a
// quick click through to the plate, wherever the bubble is drawn.
TEST_F(TagJourney, AWalkersSpeechBubbleOverTheBosssPlateLetsTheClickThrough) {
  constexpr Vec2i kDen{21, 138};
  constexpr char kPlate[] = "BossEnterTag/frame/btnPanel";
  for (const Handle<Node>& layer : {Game::UI()->TagsNode(), Game::UI()->PendNode()}) {
    SCOPED_TRACE(layer->name);
    player.Tap(kDen);
    player.WaitFor(kPlate);
    player.Wait(0.4);
    const Vec2 plate = screen_search::ScreenCentre(player.Find(kPlate));
    const Handle<Node> bubble = engine::Spawn(EntityUtilKeys::KeyFarmElfTalkTag, layer);
    bubble->SetAsLastSibling();
    player.Step();
    const float pixelsPerUnit = ScreenRect(bubble).width / bubble->Size().x;
    bubble->SetLocalPosition(
        bubble->LocalPosition() +
        Vec3((plate - screen_search::ScreenCentre(bubble)) / pixelsPerUnit, 0));
    player.Step();
    ASSERT_TRUE(ScreenRect(bubble).Contains(plate));
    player.Click(ScreenPoint{plate.x, plate.y});
    player.WaitFor("BattleBossSelectView", 1);
    player.Back();
    player.WaitUntilGone("BattleBossSelectView", 1);
    bubble->Destroy();
    WaitOutTheDensTag();
  }
}

constexpr int kBottle = 3;
constexpr int kChest = 4;
constexpr int kFloat = 5;

// A tap on a thing of this kind that the beach washed up, wherever the camera looks.
void TapTheBeach(JourneyPlayer& player, int kind) {
  Vec3i cell{0};
  ASSERT_TRUE(BeachController::Instance().GetBeachObjCellPos(kind, cell));
  BeachController::Instance().TapDownBeachObjFromPos(cell);
  player.Step();
}

void TapTheBottle(JourneyPlayer& player) { TapTheBeach(player, kBottle); }

void TapTheSpentKeg(JourneyPlayer& player) {
  OpenTheTagOf(player, island::kSpentKeg, "BombRepairTag/repair/Btn");
}

// The apple tree offers to hurry its next apples once its first have been collected.
void CollectTheApplesAndTapTheTree(JourneyPlayer& player) {
  constexpr char kGift[] = "BuildingGiftTag/GiftTagParent/GiftButton";
  player.Tap(kGift);
  player.WaitFor("RewardView/confirmBtn");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("HudDropView");
  player.WaitFor("BuildingGiftTag/nodeTimer/txtTimer");
  player.Tap(kGift);
}

// A tag that goes by itself after a time, how a player brings it up, and whether a press on it did
// what the tag offers.
struct TimedTag {
  const char* name;
  int level;
  void (*show)(JourneyPlayer&);
  const char* button;
  const char* root;
  double seconds;  // That it stays up.
  // None where the tag only stands there.
  bool (*done)(JourneyPlayer&, JourneyServer&) = nullptr;
};

// A tag's press did what it offers once the server has heard its request, and only once.
template <typename Request>
bool SentOnce(JourneyPlayer&, JourneyServer& server) {
  return server.Count<Request>() == 1;
}

const TimedTag kWeedsPrice{.name = "weeds_price",
                           .level = 1,
                           .show = [](JourneyPlayer& player) { player.Tap(island::kWeeds); },
                           .button = "BuildingUnLockTag/repair",
                           .root = kUnlockTag,
                           .seconds = 5,
                           .done = SentOnce<protos::BuildingUnLock_C>};
const TimedTag kBottlePrice{.name = "bottle_price",
                            .level = 5,
                            .show = TapTheBottle,
                            .button = "BeachTag/tagPanel",
                            .root = kBeachTag,
                            .seconds = 5,
                            .done = SentOnce<protos::TapBeachItem_C>};
const TimedTag kSpentKegPrice{.name = "spent_keg_price",
                              .level = 1,
                              .show = TapTheSpentKeg,
                              .button = "BombRepairTag/repair/Btn",
                              .root = "BombRepairTag",
                              .seconds = 5,
                              .done = SentOnce<protos::BuildingRepairTime_C>};
const TimedTag kLighthouseEra{
    .name = "lighthouse_era",
    .level = 1,
    .show = [](JourneyPlayer& player) { player.Tap(island::kLighthouseTop); },
    .button = "FarmUnLockTag/panel",
    .root = kFeatureLockTag,
    .seconds = 5};
const TimedTag kAppleTreeHurry{.name = "apple_tree_hurry",
                               .level = 1,
                               .show = CollectTheApplesAndTapTheTree,
                               .button = "BuildingGiftTag/nodeSpeedUp/btnDiamond",
                               .root = "BuildingGiftTag/nodeSpeedUp",
                               .seconds = 3,
                               .done = SentOnce<protos::SpeedUpGiftBuilding_C>};

const TimedTag kBogsBoss{
    .name = "bogs_boss",
    .level = 1,
    .show = [](JourneyPlayer& player) { player.Tap(kBogHollow); },
    .button = "BossEnterTag/frame/btnPanel",
    .root = "BossEnterTag/frame",
    .seconds = 5,
    .done = [](JourneyPlayer& player,
               JourneyServer&) { return player.Sees("BattleBossSelectView"); }};

// A player who takes their time to read a tag presses it in its last moment, with a press held over
// its end or with a quick click that a slow frame of a loaded machine hands over whole: the tag
// waits for the lift, which does what the tag offers, where the tag closed under the finger and the
// release did nothing.
struct LastMomentPress {
  const TimedTag& tag;
  const char* hand;
  double hold;   // Seconds between the press and the release.
  double frame;  // Seconds a frame.
};

const LastMomentPress kLastMomentPresses[] = {
    {kWeedsPrice, "held_over_its_end", 0.4, 1.0 / 60},
    {kWeedsPrice, "quick_click_in_a_slow_frame", 0, 0.1},
    {kBottlePrice, "held_over_its_end", 0.4, 1.0 / 60},
    {kBottlePrice, "quick_click_in_a_slow_frame", 0, 0.1},
    {kSpentKegPrice, "held_over_its_end", 0.4, 1.0 / 60},
    {kSpentKegPrice, "quick_click_in_a_slow_frame", 0, 0.1},
    {kLighthouseEra, "held_over_its_end", 0.4, 1.0 / 60},
    {kAppleTreeHurry, "held_over_its_end", 0.4, 1.0 / 60},
    {kAppleTreeHurry, "quick_click_in_a_slow_frame", 0, 0.1},
    {kBogsBoss, "held_over_its_end", 0.4, 1.0 / 60},
};

void PrintTo(const LastMomentPress& press, std::ostream* out) {
  *out << press.tag.name << ", " << press.hand;
}

class LastMomentJourney : public Journey, public testing::WithParamInterface<LastMomentPress> {
 protected:
  // Frames of the given length for so long.
  void Run(double seconds) {
    for (double run = 0; run < seconds; run += GetParam().frame) player.Step(GetParam().frame);
  }
};

TEST_P(LastMomentJourney, OnATagDoesWhatItOffers) {
  const TimedTag& tag = GetParam().tag;
  server.SetLevel(tag.level);
  player.EnterIsland();
  tag.show(player);
  player.WaitFor(tag.button);
  player.Wait(tag.seconds - 0.1);
  const Vec2 button = ScreenRect(player.Find(tag.button)).center();
  using enum WindowEvent::Kind;
  Screen::Events().Invoke({.kind = PointerMove, .position = button});
  Screen::Events().Invoke({.kind = PointerDown, .position = button});
  Run(GetParam().hold);
  EXPECT_TRUE(player.Sees(tag.button)) << "gone from under the finger";
  Screen::Events().Invoke({.kind = PointerUp, .position = button});
  Run(0.3);
  player.WaitUntilQuiet();
  if (tag.done) EXPECT_TRUE(tag.done(player, server));
}

INSTANTIATE_TEST_SUITE_P(EachTag, LastMomentJourney, testing::ValuesIn(kLastMomentPresses),
                         [](const auto& info) {
                           return std::string(info.param.tag.name) + "_" + info.param.hand;
                         });

// A click that comes as the era over the lighthouse goes by itself was meant for the tag, and
// reaches nothing: the lighthouse that it stood over took it, and put a new tag up. A click there a
// moment later is the lighthouse's.
TEST_F(TagJourney, AClickAsTheLighthousesEraGoesReachesNothingBehindIt) {
  kLighthouseEra.show(player);
  player.WaitFor(kLighthouseEra.button);
  player.Wait(0.5);
  const Vec2 shown = ScreenRect(player.Find(kLighthouseEra.button)).center();
  const ScreenPoint at{shown.x, shown.y};
  player.WaitUntilGone(kFeatureLockTag, 6);
  player.Click(at);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kFeatureLockTag));
  player.Click(at);
  player.WaitFor(kFeatureLockTag, 1);
}

// The offer of energy for a video comes a minute after the login.
void WaitForTheVideoOffer(JourneyPlayer& player) {
  player.WaitFor("hud_main/MainAdView/AdBtn", 90);
}

constexpr char kGoatFood[] = "AnimalActionTag/reparingNode/repairing";
constexpr int kCorn = 1002;
constexpr int kGoatsMeal = 2;  // Of corn, which a new island does not hold.

// The goat eats what its bubble asks for, and then offers to hurry its meal.
void FeedTheGoat(JourneyPlayer& player) {
  player.WaitFor(kGoatFood, 30);
  player.Tap(kGoatFood);
}

// A button that rides over the map, the tap that shows it, and the island it needs: the player's
// level, and the elves and the goat of a new island, with the goat's meal.
struct WorldButton {
  const char* name;
  std::optional<Vec2i> shownBy;
  const char* button;
  int level = 1;
  bool farmCharacters = false;
  void (*show)(JourneyPlayer&) = nullptr;
};

const WorldButton kWorldButtons[] = {
    {"boulder_price", island::kWestBoulder, kUnlockTag},
    {"rock_price", island::kRock, kUnlockTag},
    {"weeds_price", island::kWeeds, kUnlockTag},
    {"apple_tree_gift", std::nullopt, "BuildingGiftTag/GiftTagParent/GiftButton"},
    {"den_boss", Vec2i{21, 138}, "BossEnterTag/frame/btnPanel"},
    {"lighthouse_level", island::kLighthouseTop, "FarmUnLockTag/panel"},
    {"cabin_order", std::nullopt, "[FeedOrder]/TipBgImage"},
    {"video_offer", std::nullopt, "hud_main/MainAdView/AdBtn", 1, false, WaitForTheVideoOffer},
    {"elf_food", std::nullopt, "ClickBehaviourShowView/Center/FoodBtn", 1, true},
    {"goat_food", std::nullopt, kGoatFood, 1, true},
    {"goat_speed_up", std::nullopt, "AnimalActionTag/reparingNode/SpeedUp", 1, true, FeedTheGoat},
    {"bottle_price", std::nullopt, "BeachTag/tagPanel", 5, false, TapTheBottle},
};

// A round plate and what is laid on it, as a ring round it, are drawn within their circle: the
// corners of their squares show the island. What hangs on the plate, as a pill, keeps its shape.
bool DrawnAt(const Handle<Node>& part, const Handle<Node>& button, Vec2 share) {
  const Handle<Image> plate = button->Get<Image>();
  if (!plate || !plate->round || part->Get<Graphic>()->partOfParent) return true;
  const Vec2 fromTheMiddle = share - 0.5f;
  return glm::dot(fromTheMiddle, fromTheMiddle) <= 0.25f;
}

// Where on the button's picture a tap would go through to the island, on a grid over each of its
// drawn parts but those of a button of their own. A bubble's tail is left out: it points at the
// building, which takes the tap as its own.
std::vector<std::string> PlacesThatMiss(const Handle<Node>& button) {
  const auto clickable = [](const Handle<Node>& node) {
    return PointerDispatcher::FindHandler<PointerClickHandler>(node);
  };
  std::vector<std::string> misses;
  int parts = 0;
  for (const Handle<Node>& part : button->GetAllInChildren<Node>()) {
    const Handle<Graphic> graphic = part->Get<Graphic>();
    const Handle<Image> image = part->Get<Image>();
    if (!part->ActiveInTree() || !graphic || !graphic->Enabled() || graphic->color.a < 0.05f ||
        (image && !image->sprite) || part->name == "Tail" || clickable(part) != button)
      continue;
    ++parts;
    const Rect area = ScreenRect(part);
    for (const float across : {0.1f, 0.5f, 0.9f}) {
      for (const float up : {0.1f, 0.5f, 0.9f}) {
        if (!DrawnAt(part, button, {across, up})) continue;
        const Vec2 point(area.x + area.width * across, area.y + area.height * up);
        const std::vector<Hit> hits = PointerDispatcher::Current().HitTest(point);
        const Handle<Node> front = hits.empty() ? Handle<Node>() : hits.front().object;
        if (clickable(front) == button) continue;
        // Where another button of the interface lies over it, that one takes the tap.
        if (front && front->IsWithin(Game::UI()->Canvas()) && clickable(front)) continue;
        misses.push_back(fmt::format("{} at {:.0f},{:.0f}: {}", part->name, point.x, point.y,
                                     front ? front->Path() : "nothing"));
      }
    }
  }
  if (parts == 0) misses.emplace_back("nothing drawn");
  return misses;
}

class WorldButtonJourney : public Journey, public testing::WithParamInterface<WorldButton> {};

TEST_P(WorldButtonJourney, TakesATapAllOverItsPicture) {
  if (GetParam().level > 1) server.SetLevel(GetParam().level);
  if (GetParam().farmCharacters) {
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    server.Give(sandbox::Items(kCorn, kGoatsMeal));
  }
  player.EnterIsland();
  if (GetParam().shownBy) player.Tap(*GetParam().shownBy);
  if (GetParam().show) GetParam().show(player);
  player.WaitFor(GetParam().button, 30);
  // Past the tag's pop.
  player.Wait(0.4);
  EXPECT_THAT(PlacesThatMiss(player.Find(GetParam().button)), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachKind, WorldButtonJourney, testing::ValuesIn(kWorldButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagJourney, TheLighthouseTellsTheEraItOpensInForFiveSecondsATap) {
  player.Tap(island::kLighthouseTop);
  player.WaitFor(std::string(kFeatureLockTag) + "/panel/lockPanel/num");
  player.Shot("the lighthouse's level");
  EXPECT_EQ(player.Reads(std::string(kFeatureLockTag) + "/panel/lockPanel/num"), "Era 3");
  player.Wait(2);
  player.Tap(island::kLighthouseTop);
  player.Step();
  EXPECT_EQ(player.Count(kFeatureLockTag), 2);
  player.Wait(3.5);
  EXPECT_EQ(player.Count(kFeatureLockTag), 1);
  player.WaitUntilGone(kFeatureLockTag, 2.5);
}

TEST_F(TagJourney, ALitPowderKegCountsDownOverItself) {
  constexpr int kPowderKeg = 870001;
  constexpr Vec2i kKeg{40, 150};
  server.Arrange(
      [&](sandbox::Player& farmer) { sandbox::AddBuilding(farmer, kPowderKeg, kKeg.x, kKeg.y); });
  // It goes off as soon as the island is shown.
  player.Restart();
  player.WaitFor(std::string(kKegTag) + "/Time");
  player.Wait(0.3);
  player.Shot("the keg's countdown");
  EXPECT_THAT(player.Reads(std::string(kKegTag) + "/Time"), testing::MatchesRegex("[0-9]"));
  player.WaitUntilGone(kKegTag, 10);
}

// The spent keg east of the coop is mended for five diamonds into a keg that goes off at once,
// clears the weeds and the bush beside it, and leaves a spent keg again.
TEST_F(TagJourney, TheSpentKegIsMendedForDiamondsAndGoesOffAgain) {
  constexpr int kSpentKeg = 870002;
  constexpr Vec2i kWeedsBeside{41, 140};
  constexpr Vec2i kBushBeside{43, 138};
  const std::string tag = "BombRepairTag";
  const int diamonds = server.Diamonds();
  OpenTheTagOf(player, island::kSpentKeg, tag + "/repair/Btn");
  player.Wait(0.3);
  EXPECT_EQ(player.Reads(tag + "/repair/addNum"), "x5");
  EXPECT_TRUE(player.Sees(tag + "/repair/normalBg"));
  player.Shot("the spent keg's price");
  player.Tap(tag + "/repair/Btn");
  player.WaitFor(std::string(kKegTag) + "/Time", 5);
  player.Shot("the mended keg counts down");
  player.WaitUntilGone(kKegTag, 10);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingRepairTime_C>(), 1);
  EXPECT_EQ(server.Count<protos::TryBomb_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - 5);
  for (const Vec2i cleared : {kWeedsBeside, kBushBeside})
    EXPECT_FALSE(World::Current()->HasBuilding(Vec3i(cleared, 0))) << cleared.x << "," << cleared.y;
  EXPECT_EQ(server.Owned(kSpentKeg), 1);
  EXPECT_TRUE(World::Current()->HasBuilding(Vec3i(island::kSpentKeg, 0)));
  player.Shot("a spent keg again");
}

// At level 5 a bottle washes up, which asks for ten coins.
class BeachTagJourney : public Journey {
 protected:
  static constexpr int kPrice = 10;

  void SetUp() override {
    server.SetLevel(5);
    player.EnterIsland();
  }

  void TapBottle() { TapTheBottle(player); }
};

TEST_F(BeachTagJourney, TheBottleAsksItsPriceForFiveSeconds) {
  TapBottle();
  player.WaitFor(std::string(kBeachTag) + "/tagPanel/expendNode/num");
  player.Shot("the bottle's price");
  EXPECT_EQ(player.Reads(std::string(kBeachTag) + "/tagPanel/expendNode/num"), "10");
  EXPECT_FALSE(player.Sees(std::string(kBeachTag) + "/tagPanel/enough"));
  player.Wait(4.5);
  EXPECT_TRUE(player.Sees(kBeachTag));
  player.WaitUntilGone(kBeachTag, 1);
  EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 0);
}

TEST_F(BeachTagJourney, ASecondTapPaysForTheBottle) {
  const int coins = server.Coins();
  TapBottle();
  player.WaitFor(kBeachTag);
  TapBottle();
  player.WaitUntilGone(kBeachTag, 1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 1);
  EXPECT_EQ(server.Coins(), coins - kPrice);
}

// At level 6 a sea chest, free for the asking, and a glass float, paid for by a video, wash up
// too; the ad card is on offer by then.
class BeachOffersJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(6);
    player.EnterIsland();
  }

  void BringIntoView(int kind) {
    Vec3i cell{0};
    ASSERT_TRUE(BeachController::Instance().GetBeachObjCellPos(kind, cell));
    // Below the middle, so that the tag over it stands clear of the buttons along the strip.
    BringToTheMiddle(player, {cell.x, cell.y}, kBelowTheStrip);
  }
};

TEST_F(BeachOffersJourney, TheChestIsOpenedAtASecondTap) {
  const int coins = server.Coins();
  BringIntoView(kChest);
  TapTheBeach(player, kChest);
  player.WaitFor(std::string(kBeachTag) + "/tagPanel/boxNode");
  player.Wait(0.3);
  player.Shot("the sea chest");
  for (const char* other : {"AdNode", "expendNode", "enough"})
    EXPECT_FALSE(player.Sees(std::string(kBeachTag) + "/tagPanel/" + other)) << other;
  TapTheBeach(player, kChest);
  player.WaitUntilGone(kBeachTag, 1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 15);
}

// The float offers the video with its reward, and the ad card beside it.
TEST_F(BeachOffersJourney, TheFloatPaysForAVideoAndOffersTheAdCard) {
  const std::string face = std::string(kBeachTag) + "/AdVipNode";
  BringIntoView(kFloat);
  TapTheBeach(player, kFloat);
  player.WaitFor(face + "/adVipRoot/adVipBg");
  player.Wait(0.3);
  player.Shot("the glass float");
  EXPECT_EQ(player.Reads(face + "/adNormalRoot/rewardNum"), "25");
  EXPECT_TRUE(player.Sees(face + "/adNormalRoot/currencyIcon"));
  EXPECT_FALSE(player.Sees(std::string(kBeachTag) + "/tagPanel"));
  player.Tap(face + "/adVipRoot/adVipBg");
  player.WaitFor("ADVIPView");
  EXPECT_FALSE(player.Sees(kBeachTag));
  player.Back();
  player.WaitUntilGone("ADVIPView", 2);

  const int coins = server.Coins();
  TapTheBeach(player, kFloat);
  player.WaitFor(face + "/adNormalRoot/adNormalBg");
  player.Tap(face + "/adNormalRoot/adNormalBg");
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 25);
}

}  // namespace
}  // namespace thornvale
