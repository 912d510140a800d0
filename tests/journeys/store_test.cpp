#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <set>

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "edit/cursor_building.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/refusal.h"
#include "tables/Ground.h"
#include "tests/support/back_steps.h"
#include "tests/support/farm_store.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "tests/support/story_dialog.h"
#include "tests/support/tap_when_shown.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

using namespace island;

constexpr int kFlowerbed = 850001;
constexpr int kFlowerbedPrice = 10;
constexpr int kCabinCid = 830101;
constexpr int kRuinCid = 842001;
// The houses of people that the sample island may have.
const std::set<int> kHouseCids = {830101, 831101};

class StoreJourney : public Journey {
 protected:
  static int BuildingAt(Vec2i cell) { return World::Current()->GetBuildingId({cell.x, cell.y, 0}); }

  // The flower bed bought and held over the meadow, not yet confirmed.
  void HoldAFlowerBedOverTheMeadow() {
    OpenView("FarmStoreView");
    BuyTheFirstDecoration(player);
    player.Tap(kMeadow);
    player.Wait(0.5);
  }
  // The flower bed bought and put on the meadow, its purchase held on the way.
  void ConfirmAFlowerBedOnTheMeadowWhileTheServerWaits() {
    HoldAFlowerBedOverTheMeadow();
    server.Hold<protos::BuildingBuyNew_C>();
    player.Tap("Cur_Btns/confirmBtn");
  }
  // The houses' tab of the store, open.
  void OpenTheHouses() {
    OpenView("FarmStoreView");
    player.WaitFor("FarmStoreView/peopleToggle");
    player.Tap("FarmStoreView/peopleToggle");
    player.Wait(0.5);
  }
  // With the houses' tab open: a cabin bought and put on the meadow.
  void PutACabinOnTheMeadow() {
    player.Tap("FarmStoreView/=Cabin/../buyButton");
    player.WaitFor("Cur_Btns/confirmBtn");
    player.Tap(kMeadow);
    player.Wait(0.5);
    player.Tap("Cur_Btns/confirmBtn");
    player.WaitUntilQuiet();
  }
  // Buys a cabin from the houses, places it on the meadow and puts away the next one offered.
  void PlaceACabinAndNoMore() {
    OpenTheHouses();
    PutACabinOnTheMeadow();
    player.Tap("Cur_Btns/recoveBtn");
    player.WaitUntilGone("Cur_Btns");
  }
  // Where the middle of the picture in hand is on the screen.
  static ScreenPoint PictureInHand() {
    const Handle<Node> copy = CursorBuilding::Current()->GetNode()->FindDeep("touches");
    const Rect picture = copy->GetInChildren<SpriteRenderer>(Include::Inactive)->WorldBounds();
    const Vec3 onScreen = engine::Camera::Main()->WorldToScreen(Vec3(picture.center(), 0));
    return {onScreen.x, onScreen.y};
  }
  // The bought flower bed, taken by its picture where it was offered and dragged by whole cells
  // twice, the second time from where the finger let it go: each time its cell moves by as many
  // cells, and its picture keeps under the finger the spot that the finger took.
  void DragTheFlowerBedByWholeCells() {
    player.EnterIsland();
    OpenView("FarmStoreView");
    BuyTheFirstDecoration(player);
    player.Wait(0.5);  // Until it has risen.
    const Handle<engine::Camera> camera = engine::Camera::Main();
    // Risen, the picture leaves its cell's marker on the cell, covering its diamond on the ground
    // and not the row in front of it.
    const Vec3i offered = CursorBuilding::Current()->AnchorCell();
    const Rect marker =
        player.Find("IconMaps")->Children().front()->Get<SpriteRenderer>()->WorldBounds();
    const Vec3 bottomCorner = WorldUtil::CellPos2WorldPosNotOffset(offered);
    EXPECT_NEAR(marker.center().x, bottomCorner.x, 1e-4f);
    EXPECT_NEAR(marker.center().y, bottomCorner.y + CConst::Tile_Height, 1e-4f);
    ScreenPoint finger = PictureInHand();
    for (const Vec2i by : {Vec2i{2, 0}, Vec2i{-1, 3}}) {
      const Vec3i from = CursorBuilding::Current()->AnchorCell();
      const Vec3i to = from + Vec3i(by.x, by.y, 0);
      const Vec3 step = camera->WorldToScreen(WorldUtil::CellPos2WorldPos(to)) -
                        camera->WorldToScreen(WorldUtil::CellPos2WorldPos(from));
      const ScreenPoint letGo{finger.x + step.x, finger.y + step.y};
      player.Press(finger);
      player.MoveTo(ScreenPoint{finger.x + step.x / 2, finger.y + step.y / 2}, 0.2);
      player.MoveTo(letGo, 0.2);
      player.Lift();
      player.Wait(0.3);
      EXPECT_EQ(CursorBuilding::Current()->AnchorCell(), to)
          << "dragged by " << by.x << " " << by.y;
      const ScreenPoint picture = PictureInHand();
      EXPECT_NEAR(picture.x, letGo.x, 1) << "dragged by " << by.x << " " << by.y;
      EXPECT_NEAR(picture.y, letGo.y, 1) << "dragged by " << by.x << " " << by.y;
      finger = letGo;
    }
    player.Shot("dragged by whole cells");
  }
  // Asks for the bakery, which wants more people than the island has.
  void AskForTheBakery() {
    player.EnterIsland();
    OpenView("FarmStoreView");
    player.WaitFor("FarmStoreView/Content");
    player.OpenBy("FarmStoreView/=Bakery/../buyButton", "FarmStoreNoPoepleView/GotoBtn");
  }
};

TEST_F(StoreJourney, TheStoreOpensOnItsWorkshopsAndSwitchesTabs) {
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/HorizontalScroll_RandomSize");
  player.Wait(0.5);
  player.Shot("workshops");
  EXPECT_TRUE(player.SeesText("Workshops"));

  player.Tap("FarmStoreView/dressToggle");
  player.Wait(0.5);
  player.Shot("decor");
  EXPECT_TRUE(player.SeesText("Flower Bed"));

  // A tab not chosen shows its icon alone, in its middle; the chosen one beside its name.
  const Rect tab = ScreenRect(player.Find("FarmStoreView/buildToggle"));
  const Rect icon = ScreenRect(player.Find("FarmStoreView/buildToggle/Icon"));
  EXPECT_NEAR(icon.center().x, tab.center().x, 2);
  const Rect chosenIcon = ScreenRect(player.Find("FarmStoreView/dressToggle/Icon"));
  const Rect name = ScreenRect(player.Find("FarmStoreView/dressToggle/toggleNameTxt"));
  EXPECT_LE(chosenIcon.max().x, name.x);
}

// A decoration not yet bought wears its "New" ribbon on its card where it hides neither its
// prosperity badge, its owned count nor its picture.
TEST_F(StoreJourney, TheNewRibbonOfADecorationIsNotHiddenByItsBadge) {
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/dressToggle");
  player.Tap("FarmStoreView/dressToggle");
  player.Wait(0.5);
  int ribbons = 0;
  for (const Handle<Node>& ribbon : screen_search::FindAll("FarmStoreView/RedNew")) {
    if (!screen_search::IsVisible(ribbon)) continue;
    ++ribbons;
    const Rect flag = ScreenRect(ribbon);
    for (const char* part : {"pGameObject", "ownNumber", "iconImage"}) {
      const Handle<Node> neighbour = ribbon->Parent()->Find(part);
      ASSERT_TRUE(neighbour) << part;
      EXPECT_FALSE(flag.Overlaps(ScreenRect(neighbour))) << part;
    }
    EXPECT_EQ(flag.Intersection(ScreenRect(ribbon->Parent())), flag)
        << "the ribbon leaves its card";
  }
  EXPECT_GT(ribbons, 0);
  player.Shot("new decorations");
}

// A workshop waits for the island's era, which the level on the head may have long passed.
// The second era brings more workshops than the row has room for: the last is cut inside the
// paper, and a bar under the row tells that it scrolls. One era earlier all of them fit.
TEST_F(StoreJourney, ARowLongerThanThePaperShowsABarUnderIt) {
  const std::string row = "FarmStoreView/HorizontalScroll_RandomSize";
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor(row + "/Content");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(row + "/Scrollbar"));
  player.Back();
  player.WaitUntilGone("FarmStoreView");

  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = 2; });
  player.Restart();
  player.WaitUntilQuiet();
  OpenView("FarmStoreView");
  player.WaitFor(row + "/Content");
  player.Wait(0.5);
  player.Shot("six workshops");
  EXPECT_TRUE(player.Sees(row + "/Scrollbar"));
  const Rect paper = ScreenRect(player.Find("FarmStoreView/bottomRoot/Item_BG"));
  const Rect view = ScreenRect(player.Find(row + "/Viewport"));
  EXPECT_LE(view.max().x, paper.max().x - 16);
  EXPECT_GE(view.x, paper.x + 16);
}

TEST_F(StoreJourney, AWorkshopOfALaterEraSaysWhichEraItWaitsFor) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).level = 5; });
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/=Dairy/../unlockImage");
  EXPECT_EQ(player.Reads("FarmStoreView/=Dairy/../unlockImage/unlockText"), "Era");
  EXPECT_EQ(player.Reads("FarmStoreView/=Dairy/../unlockImage/Image/unlockLevel"), "2");
}

// A tab with nothing on it says so, and is no error. Left on the empty stored tab, the store
// opens again from the island's button on its workshops.
TEST_F(StoreJourney, EveryTabOpensAndAnEmptyOneSaysSo) {
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/HorizontalScroll_RandomSize");
  int empty = 0;
  for (const char* tab : {"peopleToggle", "buildToggle", "dressToggle", "specialToggle",
                          "special2Toggle", "prosperityToggle", "rollbackToggle"}) {
    player.Tap(std::string("FarmStoreView/") + tab);
    player.Wait(0.5);
    empty += player.Sees("FarmStoreView/NoItemDescText");
  }
  EXPECT_GT(empty, 0);
  ASSERT_TRUE(player.Sees("FarmStoreView/NoItemDescText")) << "nothing is stored";

  player.Tap("FarmStoreView/CloseBtn");
  player.WaitUntilGone("FarmStoreView");
  player.Tap("FeaturesView/BluePrintBtn");
  player.WaitFor("FarmStoreView/=Bakery");
  EXPECT_TRUE(player.Sees("FarmStoreView/buildToggle/Selected"));
  EXPECT_FALSE(player.Sees("FarmStoreView/rollbackToggle/Selected"));
  EXPECT_FALSE(player.Sees("FarmStoreView/NoItemDescText"));
}

TEST_F(StoreJourney, ABoughtBuildingIsPlacedWhereThePlayerPutsItAndPaidForOnce) {
  player.EnterIsland();
  const int coins = server.Coins();
  const int flowerbeds = server.Owned(kFlowerbed);
  OpenView("FarmStoreView");
  BuyTheFirstDecoration(player);
  // On the path its cell is red, and it cannot be put down.
  player.Tap(kPath);
  player.Wait(0.5);
  player.Shot("blocked");
  player.Tap("Cur_Btns/confirmBtn");
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::BuildingBuyNew_C>(), 0);

  player.Tap(kMeadow);
  player.Wait(0.5);
  player.Shot("cursor");
  // While the first confirm is on its way there is no button for a second one.
  server.Hold<protos::BuildingBuyNew_C>();
  player.Tap("Cur_Btns/confirmBtn");
  player.Wait(0.2);
  EXPECT_FALSE(player.Sees("Cur_Btns/confirmBtn"));
  server.Release();
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::BuildingBuyNew_C>(), 1);
  const auto placed = server.Only<protos::BuildingBuyNew_C>()->infos;
  EXPECT_EQ(server.Owned(kFlowerbed), flowerbeds + 1);
  EXPECT_EQ(server.Coins(), coins - kFlowerbedPrice);
  EXPECT_EQ(BuildingAt({placed->x, placed->y}), kFlowerbed);

  // One more of it is offered beside the first; cancelling it takes it away.
  player.WaitFor("Cur_Btns/recoveBtn");
  player.Shot("one more");
  player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilGone("Cur_Btns");
  EXPECT_EQ(server.Owned(kFlowerbed), flowerbeds + 1);
  EXPECT_TRUE(player.Sees("hud_main"));
}

// The ruin is an obstacle standing on cells of its own: a bought cabin held over one of them is
// red there and cannot be put down, and held on the cells in front of it, beside the ruin, it is
// put down there, clear of the ruin's cells.
TEST_F(StoreJourney, ABoughtBuildingGoesBesideTheRuinButNotOnIt) {
  server.Set(sandbox::Coins(2000));
  player.EnterIsland();
  OpenTheHouses();
  player.Tap("FarmStoreView/=Cabin/../buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
  // Taken there from the meadow, far from the buttons that ride with it.
  const auto heldAt = [this](Vec2i cell) {
    for (const Vec2i step : {kMeadow, cell}) {
      player.Tap(step);
      player.Wait(0.5);
    }
    ASSERT_TRUE(CursorBuilding::Current());
    EXPECT_EQ(CursorBuilding::Current()->AnchorCell(), Vec3i(cell, 0));
  };
  heldAt(kRuin - Vec2i(1, 1));
  player.Shot("a cabin over the ruin");
  EXPECT_FALSE(CursorBuilding::Current()->CanBuilding());
  player.Tap("Cur_Btns/confirmBtn");
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::BuildingBuyNew_C>(), 0);

  const Vec2i beside = kRuin + Vec2i(0, 2);
  heldAt(beside);
  player.Shot("a cabin beside the ruin");
  ASSERT_TRUE(CursorBuilding::Current()->CanBuilding());
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::BuildingBuyNew_C>(), 1);
  const auto placed = server.Only<protos::BuildingBuyNew_C>()->infos;
  EXPECT_EQ(Vec2i(placed->x, placed->y), beside);
  for (const Vec2i cell : {kRuin, kRuin + Vec2i(1, 1)}) EXPECT_EQ(BuildingAt(cell), kRuinCid);
  EXPECT_EQ(BuildingAt(beside), kCabinCid);
}

// A cell that refuses the building shows red over its picture, which would hide it; a free one
// stays beneath the picture.
TEST_F(StoreJourney, ARefusingCellShowsRedOverThePictureInHand) {
  player.EnterIsland();
  HoldAFlowerBedOverTheMeadow();
  const auto highestOfThePicture = [] {
    int highest = std::numeric_limits<int>::min();
    const Handle<Node> cursor = CursorBuilding::Current()->GetNode();
    for (const auto& renderer : cursor->GetAllInChildren<Renderer>()) {
      if (!renderer->GetNode()->IsWithin(cursor->FindDeep("IconMaps")) &&
          !renderer->GetNode()->IsWithin(cursor->FindDeep("Cur_Btns")))
        highest = std::max(highest, renderer->sortingOrder);
    }
    return highest;
  };
  const auto marker = [this] {
    return player.Find("IconMaps")->Children().front()->Get<SpriteRenderer>();
  };
  EXPECT_EQ(marker()->GetSprite(), DropBuilding::GreenTile());
  EXPECT_LE(marker()->sortingOrder, highestOfThePicture());

  player.Tap(kPath);
  player.Wait(0.5);
  player.Shot("refused");
  EXPECT_EQ(marker()->GetSprite(), DropBuilding::RedTile());
  EXPECT_GT(marker()->sortingOrder, highestOfThePicture());
}

// At the edge of the screen the map slides on under a finger that rests there, and the building in
// hand goes along under the finger rather than staying behind where the finger last moved.
TEST_F(StoreJourney, ABuildingHeldAtTheEdgeOfTheScreenStaysUnderTheFingerAsTheMapSlides) {
  player.EnterIsland();
  HoldAFlowerBedOverTheMeadow();
  const auto cellUnder = [](ScreenPoint point) {
    return WorldUtil::WorldPos2CellPos(WorldUtil::Screen2WorldPos(Vec2(point.x, point.y)));
  };
  const ScreenPoint edge{Screen::Size().x / 2, Screen::Size().y - 4};
  player.Press(kMeadow);
  player.MoveTo(edge, 0.3);
  const Vec3i whereItStopped = cellUnder(edge);
  player.Wait(1);
  player.Shot("held at the edge");
  const Vec3i underTheFinger = cellUnder(edge);
  ASSERT_NE(underTheFinger, whereItStopped) << "the map did not slide";
  const Vec3i held = CursorBuilding::Current()->AnchorCell();
  EXPECT_LE(std::abs(held.x - underTheFinger.x), 1);
  EXPECT_LE(std::abs(held.y - underTheFinger.y), 1);
  player.Lift();
  player.Wait(0.5);
  EXPECT_EQ(CursorBuilding::Current()->AnchorCell(), held);
}

TEST_F(StoreJourney, ABoughtBuildingDraggedByWholeCellsKeepsTheSpotTakenUnderTheFinger) {
  DragTheFlowerBedByWholeCells();
}

TEST_F(StoreJourney, OnASmallScreenABoughtBuildingKeepsTheSpotTakenUnderTheFinger) {
  player.UseALaptopsWindow();
  DragTheFlowerBedByWholeCells();
}

// The second tap of a quick double tap on the tick lands on the island while the purchase is on
// its way; what it opens there is not covered by one more to place.
TEST_F(StoreJourney, AViewOpenedWhileABoughtBuildingIsOnItsWayGetsNoNextOneBehindIt) {
  player.EnterIsland();
  ConfirmAFlowerBedOnTheMeadowWhileTheServerWaits();
  player.Wait(0.2);
  // The answer comes while the camera still moves to the coop, before its view opens.
  player.Tap(kCoop);
  server.Release();
  player.WaitFor("FeedCowView/Field1/*[0]");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingBuyNew_C>(), 1);
  EXPECT_FALSE(player.Sees("Cur_Btns"));
  back_steps::LeaveByBack(player, "FeedCowView", 0.5, "Cur_Btns");
  EXPECT_TRUE(player.Sees("hud_main"));
}

// The buttons of a bought building go with it once it is put down: the second click of a double
// click on its tick, made while the purchase is on its way, finds the coop that stood behind the
// tick, and opens nothing.
TEST_F(StoreJourney, ADoubleClickOnTheTickBuysOnceAndOpensNothingBehindIt) {
  // Held there, the flower bed's tick stands over the coop.
  constexpr Vec2i kBelowTheCoop{39, 142};
  player.EnterIsland();
  OpenView("FarmStoreView");
  BuyTheFirstDecoration(player);
  player.Tap(kBelowTheCoop);
  player.Wait(0.5);
  const Vec2 tick = *player.OnScreen("Cur_Btns/confirmBtn");
  const Vec3i underTheTick =
      WorldUtil::WorldPos2CellPos(engine::Camera::Main()->ScreenToGround(tick));
  ASSERT_EQ(World::Current()->GetBuildingId(underTheTick), BuildingAt(kCoop));

  server.Hold<protos::BuildingBuyNew_C>();
  player.DoubleClick("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("FeedCowView"));
  EXPECT_EQ(server.Count<protos::BuildingBuyNew_C>(), 1);
}

// The next field to place comes with its tick where the last one's was. The second click of a
// double click, quick or slow, made there as it comes is the first click's: one field is paid for.
// A second tick made later is meant, and pays for the next.
TEST_F(StoreJourney, ADoubleClickOnAFieldsTickPaysForOneAndATickLaterForTheNext) {
  constexpr int kFieldCid = 43050004;
  constexpr int kFieldPrice = 80;  // Each field past the fourth.
  struct Clicks {
    double gap;
    int paid;
  };
  server.SetLevel(4);
  server.Set(sandbox::Coins(1000));
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/Content");
  player.Tap("FarmStoreView/=Field/../buyButton");
  for (const Clicks clicks : {Clicks{0.08, 1}, Clicks{0.45, 1}, Clicks{0.8, 2}}) {
    SCOPED_TRACE(clicks.gap);
    player.WaitFor("Cur_Btns/confirmBtn");
    player.Wait(1);
    const int fields = server.Owned(kFieldCid);
    const int coins = server.Coins();
    player.DoubleClick("Cur_Btns/confirmBtn", clicks.gap);
    player.Wait(1);
    EXPECT_EQ(server.Owned(kFieldCid), fields + clicks.paid);
    EXPECT_EQ(server.Coins(), coins - clicks.paid * kFieldPrice);
  }
  player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilGone("Cur_Btns");
}

// Until the server names it, a bought building stands under a stand-in name; picked up in the
// editor and put back, it keeps its own look.
TEST_F(StoreJourney, ABoughtBuildingNotYetNamedByTheServerCanBePickedUpAndPutBack) {
  player.EnterIsland();
  const int flowerbeds = server.Owned(kFlowerbed);
  ConfirmAFlowerBedOnTheMeadowWhileTheServerWaits();
  player.Wait(0.5);
  ASSERT_EQ(BuildingAt(kMeadow), kFlowerbed);

  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Tap(kMeadow);
  TapWhenShown(player, "Cur_Btns/recoveBtn");
  player.Wait(0.5);
  EXPECT_EQ(BuildingAt(kMeadow), kFlowerbed);
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Owned(kFlowerbed), flowerbeds + 1);
  EXPECT_EQ(BuildingAt(kMeadow), kFlowerbed);
}

// The apple tree's bubble would lie over the buttons of a cursor beside it.
TEST_F(StoreJourney, TheTagsOverTheIslandMakeWayForABoughtBuilding) {
  constexpr char kAppleBubble[] = "BuildingGiftTag/GiftTagParent/GiftButton";
  player.EnterIsland();
  player.WaitFor(kAppleBubble);
  OpenView("FarmStoreView");
  BuyTheFirstDecoration(player);
  EXPECT_FALSE(player.Sees(kAppleBubble));
  player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilGone("Cur_Btns");
  player.WaitFor(kAppleBubble);
}

TEST_F(StoreJourney, ALongPressLiftsABuildingThatIsThenDraggedToItsNewPlace) {
  constexpr int kBenchCid = 850003;
  player.EnterIsland();
  player.LongPress(kBench, 3);
  player.WaitFor("Cur_Btns/confirmBtn");
  EXPECT_EQ(BuildingAt(kBench), -1);
  player.Drag(kBench, {kMeadow});
  player.Wait(0.5);
  player.Shot("moving");
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();

  const auto moved = server.Only<protos::BuildMoreBuilding_C>();
  ASSERT_EQ(moved->infos.size(), 1);
  EXPECT_EQ(moved->infos[0]->options, 2);
  const Vec2i cell{moved->infos[0]->x, moved->infos[0]->y};
  EXPECT_NE(cell, kBench);
  EXPECT_EQ(BuildingAt(cell), kBenchCid);
  EXPECT_EQ(server.Look([&](sandbox::Player& farmer) {
    return Vec2i(sandbox::FindBuilding(farmer, moved->infos[0]->sid)->x,
                 sandbox::FindBuilding(farmer, moved->infos[0]->sid)->y);
  }),
            cell);
  EXPECT_FALSE(player.Sees("dialog_edit_oneBuidling"));
}

TEST_F(StoreJourney, TooFewPeopleLeadToTheHousesThatWouldHoldThem) {
  AskForTheBakery();
  player.Shot("no people");
  EXPECT_EQ(player.Reads("FarmStoreNoPoepleView/NeedNum"), "5");
  EXPECT_FALSE(player.Sees("FarmStoreView"));

  // The island's house is shown, with the arrow over it.
  player.Tap("FarmStoreNoPoepleView/GotoBtn");
  player.WaitFor("WorkNodeView_ArrowGuide2");
  EXPECT_FALSE(player.Sees("FarmStoreNoPoepleView"));
  EXPECT_FALSE(player.Sees("FarmStoreView"));
}

// The villa is a house that wants more people than the island holds: the popup shows the home to
// build for them, not a call for a house as if the villa were none.
TEST_F(StoreJourney, TooFewPeopleForTheVillaPointToAHomeThatBringsThem) {
  server.SetLevel(3);
  player.EnterIsland();
  OpenTheHouses();
  player.OpenBy("FarmStoreView/=Villa/../buyButton", "FarmStoreNoPoepleView/GotoBtn");
  player.Shot("too few people for the villa");
  EXPECT_TRUE(player.SeesText(
      "This building needs more people on the island. Homes like this one bring them."));
}

TEST_F(StoreJourney, TooFewPeopleWithNoHouseToGoToOpenTheStoreAgain) {
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& building : sandbox::Buildings(farmer)) {
      if (kHouseCids.contains(building->cid)) sandbox::RemoveBuilding(farmer, building->sid);
    }
  });
  AskForTheBakery();
  player.Tap("FarmStoreNoPoepleView/GotoBtn");
  player.WaitFor("FarmStoreView/Content");
  EXPECT_FALSE(player.Sees("FarmStoreNoPoepleView"));
}

// The bakery wants five people more than the island holds, and a new cabin brings them.
TEST_F(StoreJourney, AHouseBoughtBringsThePeopleThatAWorkshopWaitsFor) {
  server.Set(sandbox::Coins(2000));
  player.EnterIsland();
  PlaceACabinAndNoMore();

  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/Content");
  player.Tap("FarmStoreView/=Bakery/../buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
  EXPECT_FALSE(player.Sees("FarmStoreNoPoepleView"));
}

// Wherever the island is looked at, the first place offered for a bought building is one whose
// cells no other building covers.
TEST_F(StoreJourney, TheFirstPlaceOfferedForABoughtBuildingCoversNoOtherBuilding) {
  server.Set(sandbox::Coins(2000));
  player.EnterIsland();
  PlaceACabinAndNoMore();
  for (const ScreenPoint towards :
       {ScreenPoint{960, 540}, ScreenPoint{1360, 740}, ScreenPoint{1360, 740}}) {
    player.Drag(ScreenPoint{960, 540}, {towards});
    OpenView("FarmStoreView");
    player.WaitFor("FarmStoreView/Content");
    player.Tap("FarmStoreView/=Bakery/../buyButton");
    player.WaitFor("Cur_Btns/confirmBtn");
    const Handle<CursorBuilding> cursor = CursorBuilding::Current();
    const Vec3i origin = WorldUtil::WorldPos2CellPos(cursor->GetCurrentData().pos);
    const auto offered =
        WorldUtil::Footprint(origin, WorldUtil::Extent(*cursor->GetCfgData(), false));
    for (const auto& [sid, record] : BuildingDataModule()->GetAllBuildingDates()) {
      const Ref<Ground_tile> row = TileCfg::Instance().GetCfgDataById(record->cid);
      if (!row || record->isIdle) continue;
      for (const Vec3i cell : WorldUtil::Footprint({record->x, record->y, 0},
                                                   WorldUtil::Extent(*row, record->isTurn))) {
        EXPECT_THAT(offered, testing::Not(testing::Contains(cell)))
            << record->cid << " stands on the place offered";
      }
    }
    player.Tap("Cur_Btns/recoveBtn");
    player.WaitUntilGone("Cur_Btns");
  }
}

// The picture of the warehouse, as the player sees it standing on the island.
Rect PictureOfTheWarehouse() {
  const Handle<Node> warehouse = BuildingUtils::GetBuildingGoByCellPos(Vec3i(kWarehouse, 0));
  return warehouse->Find("sprite")->GetInChildren<SpriteRenderer>()->WorldBounds();
}

// The middle of what the player holds or has put down at the cursor's place.
Vec2 MiddleOfThePlace(Vec3 position, const Ground_tile& row) {
  const Vec3i origin = WorldUtil::WorldPos2CellPos(position);
  const Vec3 last =
      WorldUtil::CellPos2WorldPos({origin.x + row.Row - 1, origin.y + row.Col - 1, 0});
  return Vec2(WorldUtil::CellPos2WorldPos(origin) + last) * 0.5f;
}

// The search for a first place starts a little up the island from the middle of the screen;
// wherever the warehouse's roof lies about there, the cells just behind it are free and near, yet
// neither the bed offered, nor the one put down, nor the next one offered may stand where the roof
// hides them.
TEST_F(StoreJourney, ABoughtBuildingIsNotOfferedBehindTheRoofOfAnother) {
  player.EnterIsland();
  // Close by, as when the player looks at the warehouse.
  constexpr int kNotchesIn = 5;
  player.Wheel(ScreenPoint{960, 540}, kNotchesIn);
  player.Wait(0.5);
  const auto cursorPlace = [] {
    const Handle<CursorBuilding> cursor = CursorBuilding::Current();
    return MiddleOfThePlace(cursor->GetCurrentData().pos, *cursor->GetCfgData());
  };
  for (const float above : {0.f, 80.f, 160.f, 240.f, 320.f}) {
    const Rect roof = PictureOfTheWarehouse();
    BringUnder(player, Vec3(roof.center().x, roof.max().y - roof.height / 4, 0),
               Vec2(Screen::Size()) / 2.f + Vec2(0, above));
    OpenView("FarmStoreView");
    BuyTheFirstDecoration(player);
    player.Wait(0.5);
    EXPECT_FALSE(PictureOfTheWarehouse().Contains(cursorPlace()))
        << "offered behind the roof, the roof " << above << " above the middle";
    player.Tap("Cur_Btns/recoveBtn");
    player.WaitUntilGone("Cur_Btns");
  }
  OpenView("FarmStoreView");
  BuyTheFirstDecoration(player);
  player.Shot("offered");
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  const auto placed = server.Only<protos::BuildingBuyNew_C>()->infos;
  const Vec3 put = WorldUtil::CellPos2WorldPos({placed->x, placed->y, 0});
  EXPECT_FALSE(
      PictureOfTheWarehouse().Contains(MiddleOfThePlace(put, *Ground_tile::Get(kFlowerbed))))
      << "put down behind the roof";
  player.WaitFor("Cur_Btns/recoveBtn");
  player.Shot("one more");
  EXPECT_FALSE(PictureOfTheWarehouse().Contains(cursorPlace())) << "the next one behind the roof";
}

// The feed mill stands in the middle of the screen as a workshop is bought in the second era. The
// free cells just behind the mill are nearest, yet its tower stands over some of them, and the
// workshop in hand, drawn over everything, hid the mill, green as though allowed on it.
class OfferedBehindTheMillJourney : public StoreJourney,
                                    public testing::WithParamInterface<std::string> {};

TEST_P(OfferedBehindTheMillJourney, TheMillStandsOverNoCellOfThePlaceOffered) {
  server.SetLevelAndEra(2, 2);
  server.Set(sandbox::Coins(2000));
  player.EnterIsland();
  player.Wait(2);
  for (int words = 0; words < 10 && player.Sees(kStoryDialog); ++words) TapThroughTheDialog(player);
  PutAnOpenTaskWindowAway(player);
  const auto millPicture = [] {
    const Handle<Node> mill = BuildingUtils::GetBuildingGoByCellPos(Vec3i(kFeedMill, 0));
    return mill->Find("sprite")->GetInChildren<SpriteRenderer>()->WorldBounds();
  };
  BringUnder(player, Vec3(millPicture().center(), 0), Vec2(Screen::Size()) / 2.f);
  OpenView("FarmStoreView");
  const std::string buy = "FarmStoreView/=" + GetParam() + "/../buyButton";
  player.WaitFor(buy);
  player.Tap(buy);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  player.Shot("offered with the mill in the middle");
  const Handle<CursorBuilding> cursor = CursorBuilding::Current();
  const Vec3i origin = WorldUtil::WorldPos2CellPos(cursor->GetCurrentData().pos);
  const Vec2i extent = WorldUtil::Extent(*cursor->GetCfgData(), false);
  for (const Vec3i cell : WorldUtil::Footprint(origin, extent)) {
    EXPECT_FALSE(millPicture().Contains(Vec2(WorldUtil::CellMiddle(cell))))
        << "the mill stands over the offered cell " << cell.x << ", " << cell.y;
  }
  EXPECT_TRUE(cursor->CanBuilding());
}

INSTANTIATE_TEST_SUITE_P(Workshops, OfferedBehindTheMillJourney,
                         testing::Values("Cowshed", "Dairy"));

TEST_F(StoreJourney, AStoredBuildingIsPutBackForNothingAndSentAsABatch) {
  constexpr int kLampCid = 850002;
  server.Arrange([](sandbox::Player& farmer) {
    const auto lamp = sandbox::AddBuilding(farmer, kLampCid, 0, 0);
    lamp->idle = 1;
  });
  player.EnterIsland();
  const int coins = server.Coins();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/rollbackToggle");
  player.Tap("FarmStoreView/rollbackToggle");
  player.Wait(0.5);
  player.Shot("stored");
  player.Tap("FarmStoreView/Content/*[0]/buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap(kMeadow);
  player.Wait(0.5);
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();

  const auto batch = server.Only<protos::BuildMoreBuilding_C>();
  EXPECT_EQ(batch->sourceType, 2);
  ASSERT_EQ(batch->infos.size(), 1);
  EXPECT_EQ(BuildingAt({batch->infos[0]->x, batch->infos[0]->y}), kLampCid);
  EXPECT_EQ(server.Coins(), coins);
  EXPECT_EQ(server.Look([&](sandbox::Player& farmer) {
    return sandbox::FindBuilding(farmer, batch->infos[0]->sid)->idle;
  }),
            0);
}

TEST_F(StoreJourney, AStoredFenceIsListedByItsName) {
  constexpr int kFenceCid = 850007;
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::AddBuilding(farmer, kFenceCid, 0, 0)->idle = 1; });
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/rollbackToggle");
  player.Tap("FarmStoreView/rollbackToggle");
  player.Wait(0.5);
  player.Shot("stored_fence");

  EXPECT_EQ(player.Reads("FarmStoreView/Content/*[0]/nameText"), "Picket Fence");
  EXPECT_EQ(player.Reads("FarmStoreView/Content/*[0]/ownNumber"), "1");
}

// The back key puts a bought building back as the cancel button does; once it is gone, the key
// offers to quit again.
TEST_F(StoreJourney, TheBackKeyPutsABoughtBuildingBackInsteadOfOfferingToQuit) {
  constexpr char kQuitOffer[] = "Popup_tip_twoBtnOneX";
  player.EnterIsland();
  OpenView("FarmStoreView");
  BuyTheFirstDecoration(player);
  player.PressKey(Key::Escape);
  player.WaitUntilGone("Cur_Btns");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kQuitOffer));
  EXPECT_TRUE(player.Sees("hud_main"));
  EXPECT_EQ(server.Count<protos::BuildingBuyNew_C>(), 0);
  player.PressKey(Key::Escape);
  player.WaitFor(kQuitOffer);
}

TEST_F(StoreJourney, ClosingTheOfferOfMissingCoinsTakesTheCursorAway) {
  player.EnterIsland();
  server.Set(sandbox::Coins(5));
  player.Sync();
  OpenView("FarmStoreView");
  BuyTheFirstDecoration(player);
  player.Tap(kMeadow);
  player.Wait(0.5);
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitFor("BuyCommonItemView");
  player.Shot("missing coins");
  player.Tap("BuyCommonItemView/closeButton");
  player.WaitUntilGone("Cur_Btns");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingBuyNew_C>(), 0);
  EXPECT_EQ(BuildingAt(kMeadow), -1);
  EXPECT_TRUE(player.Sees("hud_main"));
}

// A tab changed while the cabin's cell turns to its tip: the cell, now a workshop's, shows its
// front, upright.
TEST_F(StoreJourney, ACellTurningToItsTipWhenTheTabChangesShowsItsNewRowsFront) {
  constexpr char kFirstCell[] = "FarmStoreView/Content/*[0]";
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/peopleToggle");
  player.Tap("FarmStoreView/peopleToggle");
  player.Wait(0.5);
  player.Tap("FarmStoreView/=Cabin/../HintBtn");
  player.Wait(0.1);
  player.Tap("FarmStoreView/buildToggle");
  player.Wait(0.6);
  player.Shot("workshops after a turn");
  const Handle<Node> cell = player.Find(kFirstCell);
  EXPECT_TRUE(player.Sees(std::string(kFirstCell) + "/Item_info"));
  EXPECT_FALSE(player.Sees(std::string(kFirstCell) + "/info"));
  EXPECT_EQ(cell->LocalScale(), Vec3(1));
}

// In Chinese the cabin's tip names the cabin, not the cottage, whose name is another word.
TEST_F(StoreJourney, TheCabinsTipInChineseNamesTheCabin) {
  constexpr char kCabin[] = "FarmStoreView/Content/*[0]";
  player.locale = "zh_CN";
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/peopleToggle");
  player.Tap("FarmStoreView/peopleToggle");
  player.Wait(0.5);
  player.Tap(std::string(kCabin) + "/HintBtn");
  player.Wait(1);
  player.Shot("the cabin's tip in Chinese");
  const std::string name = Game::Localize("building_cabin");
  EXPECT_EQ(player.Reads(std::string(kCabin) + "/info/nameText"), name);
  EXPECT_THAT(player.Reads(std::string(kCabin) + "/info/HintTxt"), testing::HasSubstr(name));
  EXPECT_THAT(player.Reads(std::string(kCabin) + "/info/HintTxt"),
              testing::Not(testing::HasSubstr(Game::Localize("building_cottage"))));
}

// The server says no more may be had: the flower bed put down for the purchase goes again.
TEST_F(StoreJourney, ABuildingThatTheServerRefusesLeavesTheIsland) {
  player.EnterIsland();
  const int coins = server.Coins();
  const int flowerbeds = server.Owned(kFlowerbed);
  HoldAFlowerBedOverTheMeadow();
  server.Refuse<protos::BuildingBuyNew_C>(sandbox::kLimitReached);
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  player.Shot("refused");
  EXPECT_EQ(BuildingAt(kMeadow), -1);
  EXPECT_TRUE(World::Current()->CheckCanCreateBuild({kMeadow.x, kMeadow.y, 0}, {1, 1}));
  EXPECT_EQ(server.Owned(kFlowerbed), flowerbeds);
  EXPECT_EQ(server.Coins(), coins);
  EXPECT_FALSE(player.Sees("Cur_Btns"));
  EXPECT_TRUE(player.Sees("hud_main"));
}

TEST_F(StoreJourney, TheEditButtonLetsTheIslandBeRearrangedOneBuildingAtATime) {
  constexpr int kBenchCid = 850003;
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Tap(kBench);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap(kMeadow);
  player.Wait(0.5);
  player.Shot("editing");
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();

  const auto moved = server.Only<protos::BuildMoreBuilding_C>();
  ASSERT_EQ(moved->infos.size(), 1);
  EXPECT_EQ(moved->sourceType, 0);
  EXPECT_EQ(BuildingAt({moved->infos[0]->x, moved->infos[0]->y}), kBenchCid);
  EXPECT_EQ(BuildingAt(kBench), -1);

  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  // The HUD slides back in.
  player.WaitFor("CommonView/ChangedModeBtn");
}

TEST_F(StoreJourney, TheNextCopyCostsMoreAndNoneIsOfferedThatThePlayerCannotPayFor) {
  constexpr int kCabinCid = 830101;
  player.EnterIsland();
  ASSERT_EQ(server.Owned(kCabinCid), 1);
  const int coins = server.Coins();
  OpenTheHouses();
  EXPECT_EQ(player.Reads("FarmStoreView/=Cabin/../currencyNumText"), "200");
  EXPECT_EQ(player.Reads("FarmStoreView/=Cabin/../ownNumber"), "1/3");
  PutACabinOnTheMeadow();

  EXPECT_EQ(server.Only<protos::BuildingBuyNew_C>()->index, 1);
  EXPECT_EQ(server.Coins(), coins - 200);
  EXPECT_EQ(server.Owned(kCabinCid), 2);
  // The third would cost 400, more than is left.
  EXPECT_FALSE(player.Sees("Cur_Btns"));
  EXPECT_TRUE(player.Sees("hud_main"));
}

// The name board carries its owner's name while it is held over the island, and once it stands.
TEST_F(StoreJourney, TheNameBoardCarriesThePlayersNameInTheHandAndOnTheIsland) {
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/dressToggle");
  player.Tap("FarmStoreView/dressToggle");
  player.Wait(0.5);
  player.Shot("the name board among the decorations");
  player.Tap("FarmStoreView/=Name Board/../buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap(kMeadow);
  player.Wait(0.5);
  const std::string name =
      BuildingEvent::GetFormatText(Injected<IUserDataModule>()->GetSelfUser()->Name);
  ASSERT_FALSE(name.empty());
  const Handle<Node> held = CursorBuilding::Current()->GetNode();
  ASSERT_TRUE(held);
  const auto plate = held->FindDeep<WorldText>("name");
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->GetText(), name);
  player.Shot("the name board in the hand");
  const Vec3i anchor = CursorBuilding::Current()->AnchorCell();
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  const auto board = World::Current()->GetBuildingGameObject(anchor);
  ASSERT_TRUE(board);
  const auto standing = board->FindDeep<WorldText>("name");
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->GetText(), name);
  player.Shot("the name board on the meadow");
  // A tap on it leads to the change of the name.
  BringUnder(player, WorldUtil::CellPos2WorldPos(anchor), Vec2(Screen::Size()) / 2.f);
  player.OpenBy(Vec2i(anchor.x, anchor.y), "SettingView");
}

// The golden goose pays coins at a tap, three to five times, and is gone half a second after the
// tap that paid its last.
TEST_F(StoreJourney, TheGoldenGoosePaysAtEachTapUntilItFliesOff) {
  player.EnterIsland();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/dressToggle");
  player.Tap("FarmStoreView/dressToggle");
  player.Wait(0.5);
  player.Shot("the goose among the decorations");
  player.Tap("FarmStoreView/=Golden Goose/../buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap(kMeadow);
  player.Wait(0.5);
  const Vec3i anchor = CursorBuilding::Current()->AnchorCell();
  const Vec2i goose{anchor.x, anchor.y};
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  ASSERT_EQ(BuildingAt(goose), 850008);
  player.Shot("the goose on the meadow");

  BringUnder(player, WorldUtil::CellPos2WorldPos(anchor), Vec2(Screen::Size()) / 2.f);
  const int coins = server.Coins();
  int taps = 0;
  while (BuildingAt(goose) == 850008 && taps < 8) {
    player.Tap(goose);
    player.WaitUntilQuiet();
    player.Wait(1);
    ++taps;
  }
  EXPECT_GE(taps, 3);
  EXPECT_LE(taps, 5);
  EXPECT_EQ(server.Coins(), coins + 20 * taps);
  EXPECT_NE(BuildingAt(goose), 850008);
}

}  // namespace
}  // namespace thornvale
