#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_check.h"
#include "instances/instance_data_module.h"
#include "sandbox/activities.h"
#include "sandbox/characters.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/login_popups.h"
#include "tests/support/screen_search.h"
#include "tests/support/willow_ruin.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kDayMs = 24 * kHourMs;
// Six weeks into the sample schedule the seaside island runs.
constexpr int64_t kSixWeeksMs = 42 * kDayMs + 60'000;
constexpr int kSeaside = 301001;
constexpr int kHomeIsland = 100000;

// A player's level and how long ago the sample schedule began: each meets other entrances at once.
struct Moment {
  int level;
  int64_t scheduleAgoMs;
  const char* name;
};

constexpr Moment kMoments[] = {
    {1, 0, "level_1_at_the_start"},
    {1, kHourMs, "level_1_an_hour_on"},
    {3, 0, "level_3_at_the_start"},
    {3, kHourMs, "level_3_an_hour_on"},
    {3, 12 * kDayMs, "level_3_twelve_days_on"},
    {3, 15 * kDayMs, "level_3_fifteen_days_on"},
    {3, 25 * kDayMs, "level_3_twenty_five_days_on"},
    {6, 0, "level_6_at_the_start"},
    {6, kHourMs, "level_6_an_hour_on"},
    {6, 60 * kHourMs, "level_6_sixty_hours_on"},
    {6, 5 * kDayMs, "level_6_five_days_on"},
    {6, 12 * kDayMs, "level_6_twelve_days_on"},
    {6, 21 * kDayMs, "level_6_twenty_one_days_on"},
    {6, 25 * kDayMs, "level_6_twenty_five_days_on"},
    {6, 33 * kDayMs, "level_6_thirty_three_days_on"},
    {6, 41 * kDayMs, "level_6_forty_one_days_on"},
    {8, 2 * kDayMs, "level_8_two_days_on"},
    {30, 0, "level_30_at_the_start"},
    {30, 4 * kDayMs, "level_30_four_days_on"},
    {30, 11 * kDayMs, "level_30_eleven_days_on"},
};

// The layers that stay on an island; away from home some are not open.
constexpr const char* kLayers[] = {"hud_main", "FeaturesView", "CommonView",
                                   "HudGiftAndActivityView", "MainTaskView"};

class HudEntrances : public Journey {
 protected:
  static std::vector<Handle<Node>> Layers() {
    std::vector<Handle<Node>> layers;
    for (const char* key : kLayers) layers.push_back(Game::UI()->GetOpenedView(key));
    return layers;
  }
  // The whole screen: both bottom rows, both sides and the strip of main tasks. The top bar's own
  // buttons lie on one another by design (the level star on the head, the shop on the energy bar).
  static std::vector<std::string> Overlaps() {
    std::vector<std::string> overlaps = FindOverlappingButtons(Layers());
    const std::string bar = Game::UI()->GetOpenedView("hud_main")->Path() + "/";
    std::erase_if(overlaps, [&](const std::string& overlap) {
      return overlap.starts_with(bar) && overlap.find(" and " + bar) != overlap.npos;
    });
    // The carousel's offers take turns in one window, one sliding in as the other slides out.
    const std::string carousel = "/CarouselActivityRoot/";
    std::erase_if(overlaps, [&](const std::string& overlap) {
      const size_t first = overlap.find(carousel);
      return first != overlap.npos && overlap.find(carousel, first + 1) != overlap.npos;
    });
    return overlaps;
  }
  static std::vector<std::string> OffScreen() {
    std::vector<std::string> faults;
    for (const Handle<Node>& layer : Layers()) {
      if (!layer) continue;
      for (std::string& fault : FindLayoutFaults(layer)) {
        if (fault.ends_with("off the screen")) faults.push_back(std::move(fault));
      }
    }
    return faults;
  }
  void ExpectAllClear() {
    // The rows have slid out, as they do on each arrival.
    player.Wait(2);
    player.Shot("entrances");
    EXPECT_FALSE(Game::UI()->HasOpenView());
    EXPECT_THAT(Overlaps(), testing::IsEmpty());
    EXPECT_THAT(OffScreen(), testing::IsEmpty());
  }
};

class HudEntrancesJourney : public HudEntrances, public testing::WithParamInterface<Moment> {};

TEST_P(HudEntrancesJourney, NoEntranceStandsOverAnotherAndNoneLeavesTheScreen) {
  const Moment& moment = GetParam();
  server.SetLevel(moment.level);
  server.Arrange([&](sandbox::Player& farmer) {
    farmer.Part<sandbox::ActivitySchedule>().from = farmer.Now() - moment.scheduleAgoMs;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  ExpectAllClear();
}

INSTANTIATE_TEST_SUITE_P(EachMoment, HudEntrancesJourney, testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

// The two rows slide out over the island on each arrival, as long as their open icons make them;
// the arrow at the end of each folds it away behind the screen's right edge and brings it back.
class HudRowsJourney : public HudEntrances {
 protected:
  // Two days into the sample schedule a player of level 8 has both rows full.
  void ArriveWithManyActivitiesRunning() { ArriveAt(8, 2 * kDayMs); }
  // Four days into the sample schedule a player of level 30 has three entrances in the column.
  void ArriveWithThreeEntrancesInTheColumn() { ArriveAt(30, 4 * kDayMs); }
  // A developer's save brought to level 30 and era 30 and its clock moved on, as the developers'
  // commands do; the game learns what the day brings at its next start.
  void ArriveInADevelopersSaveAtLevel30(int daysOn, int era = 30) {
    player.settings = "[main]\ndeveloper = true\n";
    server.ListAsDeveloper();
    player.EnterIsland();
    server.Command(
        {"level 30", "era " + std::to_string(era), "days " + std::to_string(daysOn), "guide done"});
    player.Sync();
    player.Restart();
    player.WaitUntilQuiet();
    CloseTheLoginPopups(player);
    player.Wait(2);
  }
  void ArriveAt(int level, int64_t scheduleAgoMs) {
    server.SetLevel(level);
    server.StartActivitiesAgo(scheduleAgoMs);
    player.EnterIsland();
    player.WaitUntilQuiet();
    CloseTheLoginPopups(player);
  }
};

// The save that the README brings to the late game, at era 3 and ten days on, started again
// as a player's: the era's gift, the column and both strips stand clear of each other.
TEST_F(HudRowsJourney, TheLateGameOfTheReadmeHasNoEntranceOverAnother) {
  ArriveInADevelopersSaveAtLevel30(10, 3);
  player.settings = "";
  player.Restart();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  ExpectAllClear();
}

// In developer mode the test button shows too, and covers none of the buttons around it.
TEST_F(HudRowsJourney, TheDevelopersButtonStandsOverNoOtherButton) {
  player.settings = "[main]\ndeveloper = true\n";
  ArriveWithManyActivitiesRunning();
  player.Wait(2);
  player.Shot("developer button");
  ASSERT_TRUE(player.Sees("hud_main/EmBtn"));
  std::vector<std::string> overlaps = FindOverlappingButtons(Layers());
  std::erase_if(overlaps,
                [](const std::string& overlap) { return overlap.find("/EmBtn") == overlap.npos; });
  EXPECT_THAT(overlaps, testing::IsEmpty());
}

// Where a building's picture stands on the screen, with the tags and bubbles that hang over it.
std::optional<Rect> OnTheScreen(const BuildingData& building) {
  const Handle<BuildingEvent> event = BuildingUtils::GetBuildingEventBySid(building.sid);
  const auto picture = event ? event->GetNode()->GetInChildren<SpriteRenderer>() : nullptr;
  if (!picture) return std::nullopt;
  const Rect world = picture->WorldBounds();
  const Vec3 low = Camera::Main()->WorldToScreen(Vec3(world.min(), 0));
  const Vec3 high = Camera::Main()->WorldToScreen(Vec3(world.max(), 0));
  return Rect::FromMinMax(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high)));
}

// The daily board's button stands with the HUD's own buttons, over none of the buildings that the
// island's first view shows, whose finish, timers and bubbles it would cover.
TEST_F(HudRowsJourney, TheDailyBoardsButtonStandsOverNoBuildingOfTheFirstView) {
  constexpr char kDaily[] = "FeaturesView/DailyTaskBtn";
  ArriveInADevelopersSaveAtLevel30(39);
  ASSERT_TRUE(player.Sees(kDaily));
  player.Shot("the daily board's button");
  const Rect button = ScreenRect(player.Find(kDaily));
  for (const auto& building : BuildingDataModule()->GetAllOnSceneBuildings()) {
    const std::optional<Rect> picture = OnTheScreen(*building);
    if (picture) EXPECT_FALSE(picture->Overlaps(button)) << building->cid;
  }
}

TEST_F(HudRowsJourney, EachArrowFoldsItsRowOffTheIslandAndBringsItBack) {
  constexpr const char* kRows[][4] = {
      {"HudGiftAndActivityView/ActivityRoot", "IconRoot", "HideBtn", "ShowBtn"},
      {"HudGiftAndActivityView/GiftRoot", "GitIconRoot", "GiftHideBtn", "GiftShowBtn"},
  };
  ArriveWithManyActivitiesRunning();
  player.Wait(2);
  const float right = Screen::Size().x;
  const auto icons = [&](const char* root, const char* row) {
    std::vector<Rect> shown;
    for (const Handle<Node>& icon : player.Find(std::string(root) + "/" + row)->Children()) {
      if (icon->ActiveSelf()) shown.push_back(ScreenRect(icon));
    }
    return shown;
  };
  for (const auto& [root, row, hide, show] : kRows) {
    SCOPED_TRACE(row);
    const std::vector<Rect> out = icons(root, row);
    ASSERT_GE(out.size(), 2u);
    for (const Rect& icon : out) EXPECT_LT(icon.x + icon.width, right);
    player.Tap(std::string(root) + "/" + hide);
    player.Wait(1);
    for (const Rect& icon : icons(root, row)) EXPECT_GE(icon.x, right);
  }
  player.Shot("folded");
  for (const auto& [root, row, hide, show] : kRows) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(player.Sees(std::string(root) + "/" + show));
    player.Tap(std::string(root) + "/" + show);
    player.Wait(1);
    for (const Rect& icon : icons(root, row)) EXPECT_LT(icon.x + icon.width, right);
  }
  ExpectAllClear();
}

// Away from home the rows slide out once the island has come into sight. A row comes out from
// beside its arrow: at no moment of the slide does a part of an icon show between an arrow and the
// screen's right edge, where on Thorn Isle, in a laptop's window, the icons came in over the arrows
// from the edge, cut off by it.
TEST_F(HudRowsJourney, OnLandingARowSlidesOutFromBesideItsArrow) {
  constexpr int kThornIsle = 104001;
  constexpr const char* kRows[][2] = {{"IconRoot", "HideBtn"}, {"GitIconRoot", "GiftHideBtn"}};
  player.UseALaptopsWindow();
  server.SetLevelAndEra(5, 6);
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(kThornIsle);
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  int passingTheArrow = 0;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    player.Step();
    const Handle<Node> strip = Game::UI()->GetOpenedView("HudGiftAndActivityView");
    if (!strip || !strip->ActiveInTree()) continue;
    for (const auto& [row, fold] : kRows) {
      const Handle<Node> icons = strip->FindDeep(row);
      const Handle<Node> arrow = strip->FindDeep(fold);
      if (!icons->ActiveInTree() || !arrow->ActiveInTree()) continue;
      const Rect drawnArrow = ScreenRect(arrow);
      const Rect window = ScreenRect(icons->Parent()).Intersection(screen);
      for (const Handle<Node>& icon : icons->Children()) {
        if (!icon->ActiveSelf()) continue;
        const Rect whole = ScreenRect(icon);
        const Rect seen = whole.Intersection(window);
        if (seen.width <= 0 || seen.height <= 0) continue;
        if (whole.x + whole.width > drawnArrow.x) ++passingTheArrow;
        EXPECT_LE(seen.x + seen.width, drawnArrow.x + drawnArrow.width / 4)
            << icon->Path() << " at frame " << frame;
      }
    }
  }
  player.Shot("thorn isle in a laptop's window");
  EXPECT_GT(passingTheArrow, 0) << "the rows slid out past their arrows' places";
}

// Forty days on at level 30 the task and sign-in entrance, first in its row, has a badge at its
// top left that hangs out over its edge. Folded, a row keeps all of itself, badges and all, beyond
// the screen's edge: nothing of it shows beside the button that brings it back.
TEST_F(HudRowsJourney, AFoldedRowShowsNoBadgeOfItsIconsBesideItsButton) {
  constexpr const char* kRows[][2] = {
      {"HudGiftAndActivityView/ActivityRoot/IconRoot",
       "HudGiftAndActivityView/ActivityRoot/HideBtn"},
      {"HudGiftAndActivityView/GiftRoot/GitIconRoot",
       "HudGiftAndActivityView/GiftRoot/GiftHideBtn"},
  };
  ArriveInADevelopersSaveAtLevel30(39);
  ASSERT_TRUE(player.Sees("IconRoot/TaskSignCollectBtn/Red_Node__/bg"));
  for (const auto& [row, fold] : kRows) {
    player.Tap(fold);
    player.Wait(1);
  }
  player.Shot("both rows folded");
  const float right = Screen::Size().x;
  for (const auto& [row, fold] : kRows) {
    std::vector<Handle<Node>> parts = player.Find(row)->Children();
    while (!parts.empty()) {
      const Handle<Node> part = parts.back();
      parts.pop_back();
      if (!part->ActiveSelf()) continue;
      for (const Handle<Node>& child : part->Children()) parts.push_back(child);
      const Rect drawn = ScreenRect(part);
      if (part->HasRect() && drawn.width > 0) EXPECT_GE(drawn.x, right) << part->Path();
    }
  }
}

// The arrows that bring the rows back stand at the screen's edge, each with the dot that says an
// icon of its row wants a look: folded, both rows show their arrows and dots whole.
TEST_F(HudRowsJourney, AFoldedRowsArrowShowsItsDotWhole) {
  constexpr const char* kArrows[][3] = {
      {"HudGiftAndActivityView/ActivityRoot/HideBtn", "HudGiftAndActivityView/ActivityRoot/ShowBtn",
       "RedNode"},
      {"HudGiftAndActivityView/GiftRoot/GiftHideBtn", "HudGiftAndActivityView/GiftRoot/GiftShowBtn",
       "GiftRedNode"},
  };
  ArriveInADevelopersSaveAtLevel30(39);
  for (const auto& [fold, unfold, dot] : kArrows) {
    player.Tap(fold);
    player.Wait(1);
  }
  player.Shot("both arrows with their dots");
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  const auto whole = [&](const std::string& path) {
    const Rect drawn = ScreenRect(player.Find(path));
    return screen.Intersection(drawn) == drawn;
  };
  for (const auto& [fold, unfold, dot] : kArrows) {
    const std::string path = std::string(unfold) + "/" + dot;
    ASSERT_TRUE(player.Sees(path));
    EXPECT_TRUE(whole(unfold)) << unfold;
    EXPECT_TRUE(whole(path)) << path;
  }
}

// Late in the game the gift row's entrances show and hide themselves as their activities come and
// go, some while the row is out: the row still ends left of the arrow that folds it, and a tap on
// its last icon opens that icon instead of folding the row.
TEST_F(HudRowsJourney, TheUnfoldedGiftRowEndsLeftOfItsArrow) {
  constexpr char kRow[] = "HudGiftAndActivityView/GiftRoot/GitIconRoot";
  constexpr char kFold[] = "HudGiftAndActivityView/GiftRoot/GiftHideBtn";
  server.SetLevel(30);
  server.Arrange([&](sandbox::Player& farmer) {
    farmer.Part<sandbox::ActivitySchedule>().from = farmer.Now() - 4 * kDayMs;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  player.Wait(2);
  player.Tap(kFold);
  player.Wait(1);
  // The hub's entrance, last in the row, is hidden as the row comes out and shows again at once.
  const Handle<Node> hub = player.Find(std::string(kRow) + "/OperatingCenterBtn");
  ASSERT_TRUE(hub && hub->ActiveSelf());
  hub->SetActive(false);
  player.Tap("HudGiftAndActivityView/GiftRoot/GiftShowBtn");
  hub->SetActive(true);
  player.Wait(2);
  player.Shot("gift row unfolded");
  const Rect arrow = ScreenRect(player.Find(kFold));
  for (const Handle<Node>& icon : player.Find(kRow)->Children()) {
    if (icon->ActiveSelf())
      EXPECT_LE(ScreenRect(icon).x + ScreenRect(icon).width, arrow.x) << icon->name;
  }
  const Rect last = ScreenRect(hub);
  player.Tap(ScreenPoint{last.x + last.width / 2, last.y + last.height / 2});
  player.WaitFor("OperatingCenterView");
  EXPECT_TRUE(player.Find(kFold)->ActiveSelf()) << "the row stays out";
}

// The column turns its order over every few seconds: the label that hangs under the calendar's
// button must clear the button that then stands below it.
TEST_F(HudRowsJourney, OnceTheColumnHasTurnedNoEntranceStandsOverAnother) {
  ArriveWithManyActivitiesRunning();
  const Handle<Node> column =
      player.Find("HudGiftAndActivityView/Scroll View/DuplicateActivityContent");
  const auto somethingUnderTheCalendar = [&] {
    bool under = false;
    for (const Handle<Node>& entrance : column->Children()) {
      if (entrance->name == "ActivityCenterBtn")
        under = true;
      else if (under && entrance->ActiveSelf())
        return true;
    }
    return false;
  };
  player.WaitUntil("an entrance to stand under the calendar", somethingUnderTheCalendar, 15);
  player.Step();
  player.Shot("turned");
  EXPECT_THAT(Overlaps(), testing::IsEmpty());
}

// A developer's save at level 30 holds more goods than its warehouse: the warehouse's bar of room
// shows above its button, under the column. Whichever entrance the turning column brings lowest,
// its label stays clear of the bar.
TEST_F(HudRowsJourney, TheColumnsLowestLabelClearsTheBarOfAFullWarehouse) {
  ArriveInADevelopersSaveAtLevel30(3);
  ASSERT_TRUE(player.Sees("FeaturesView/RightDown/Buttons/WareHouseBtn/WareHouseProgress"));
  const Handle<Node> column =
      player.Find("HudGiftAndActivityView/Scroll View/DuplicateActivityContent");
  ASSERT_GE(
      std::ranges::count_if(column->Children(),
                            [](const Handle<Node>& entrance) { return entrance->ActiveSelf(); }),
      3);
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(turn);
    CloseTheLoginPopups(player);
    player.Shot("full warehouse, turn " + std::to_string(turn));
    EXPECT_THAT(Overlaps(), testing::IsEmpty());
    player.Wait(5);
  }
}

// Two days after the developers' day 40 the seaside and starry islands run beside the pass and
// the activity centre, and an island's entrance stacks its buttons: whichever the turning column
// brings into the scroll area, each button there stands whole in sight or wholly out of it.
TEST_F(HudRowsJourney, TheColumnShowsNoButtonHalfInSightOfItsArea) {
  ArriveInADevelopersSaveAtLevel30(42);
  const Handle<Node> scroll = player.Find("HudGiftAndActivityView/Scroll View");
  const Rect area = ScreenRect(scroll);
  const auto buttons = scroll->Find("DuplicateActivityContent")->GetAllInChildren<Button>();
  ASSERT_GE(
      std::ranges::count_if(buttons, [](const auto& b) { return b->GetNode()->ActiveInTree(); }),
      4);
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    player.Shot("column, turn " + std::to_string(turn));
    for (const Handle<Button>& button : buttons) {
      if (!button->GetNode()->ActiveInTree()) continue;
      const Rect seen = area.Intersection(ScreenRect(button->GetNode()));
      EXPECT_TRUE(seen.height == 0 || seen.height == ScreenRect(button->GetNode()).height)
          << button->GetNode()->Path();
    }
    player.Wait(5);
  }
}

// The column keeps its order while a finger is down on it: the press opens what lay under the
// finger when it came down, though the column was due to turn before it was lifted.
TEST_F(HudRowsJourney, AnEntranceHeldWhileTheColumnIsDueToTurnOpensOnRelease) {
  ArriveWithThreeEntrancesInTheColumn();
  const Handle<Node> column =
      player.Find("HudGiftAndActivityView/Scroll View/DuplicateActivityContent");
  const auto order = [&] {
    std::vector<std::string> names;
    for (const Handle<Node>& entrance : column->Children()) {
      if (entrance->ActiveSelf()) names.push_back(entrance->name);
    }
    return names;
  };
  const std::vector<std::string> pressed = order();
  ASSERT_GE(pressed.size(), 2u);
  ASSERT_EQ(std::ranges::count(pressed, std::string("ActivityCenterBtn")), 1);
  player.Press("DuplicateActivityContent/ActivityCenterBtn");
  player.Wait(6);
  EXPECT_EQ(order(), pressed);
  player.Lift();
  player.WaitFor("ActivityCenterView");
}

// The scroll area shows three entrances whole: the label that hangs under the lowest is not cut.
TEST_F(HudRowsJourney, TheLowestEntranceInSightShowsItsWholeLabel) {
  ArriveWithThreeEntrancesInTheColumn();
  const Handle<Node> scroll = player.Find("HudGiftAndActivityView/Scroll View");
  const Handle<Node> calendar = player.Find(
      "HudGiftAndActivityView/Scroll View/"
      "DuplicateActivityContent/ActivityCenterBtn");
  const auto calendarIsLowest = [&] {
    return ScreenRect(calendar).y - ScreenRect(scroll).y < calendar->Size().y / 2;
  };
  player.WaitUntil("the calendar to stand lowest in the column", calendarIsLowest, 20);
  player.Step();
  player.Shot("calendar lowest");
  EXPECT_GE(ScreenRect(calendar->Find("Text")).y, ScreenRect(scroll).y);
}

// What the interface shows over the island, following it: tags, the talk of its people, bubbles.
constexpr ViewLayer kIslandLayers[] = {ViewLayer::Tags, ViewLayer::GuidePend, ViewLayer::Pend};
constexpr ViewLayer kHudLayers[] = {ViewLayer::Hud, ViewLayer::HudMiddle, ViewLayer::HudCurrency};

// A place where a bubble lies under a button's round plate or a dark pill (a counter, a label),
// well inside it, where the plate or pill hides all that is behind it.
struct Behind {
  Handle<Node> bubble;
  Vec2 point;
};

std::vector<Rect> DrawnParts(const Handle<Node>& bubble) {
  std::vector<Rect> parts;
  for (const Handle<Graphic>& graphic : bubble->GetAllInChildren<Graphic>()) {
    if (graphic->GetNode()->ActiveInTree() && graphic->color.a > 0.05f)
      parts.push_back(ScreenRect(graphic->GetNode()));
  }
  return parts;
}

std::vector<Behind> BubblesBehindPlates(std::span<const ViewLayer> hudLayers = kHudLayers) {
  const Ref<Sprite> plate = LoadAsset<Sprite>("Kit/Art/plate");
  const Ref<Sprite> pill = LoadAsset<Sprite>("Kit/Art/dark");
  std::vector<Rect> cores;
  for (const ViewLayer layer : hudLayers) {
    for (const Handle<Image>& image : Game::UI()->GetLayerNode(layer)->GetAllInChildren<Image>()) {
      if (image->sprite != plate && image->sprite != pill) continue;
      if (!screen_search::IsVisible(image->GetNode())) continue;
      const Rect whole = ScreenRect(image->GetNode());
      const Vec2 inner = whole.size() * 0.6f;
      cores.push_back(
          {whole.center().x - inner.x / 2, whole.center().y - inner.y / 2, inner.x, inner.y});
    }
  }
  std::vector<Behind> behind;
  for (const ViewLayer layer : kIslandLayers) {
    for (const Handle<Node>& bubble : Game::UI()->GetLayerNode(layer)->Children()) {
      if (!screen_search::IsVisible(bubble)) continue;
      for (const Rect& part : DrawnParts(bubble)) {
        for (const Rect& core : cores) {
          if (part.Overlaps(core)) behind.push_back({bubble, part.Intersection(core).center()});
        }
      }
    }
  }
  return behind;
}

Pixel At(const Bitmap& picture, Vec2 point) {
  return picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
}

// Where a bubble that is moved out of sight changes the picture, it showed over the HUD. Only the
// places where the HUD paints count: a plate that a scrolling strip clips away hides nothing.
std::set<std::string> BubblesShownOverTheHud(Runtime& runtime) {
  const std::vector<Behind> behind = BubblesBehindPlates();
  if (behind.empty()) return {};
  const Bitmap shown = runtime.Picture();
  std::unordered_map<Handle<Node>, Vec3> parked;
  for (const Behind& place : behind)
    parked.try_emplace(place.bubble, place.bubble->LocalPosition());
  for (const auto& [bubble, at] : parked) bubble->SetLocalPosition(at + UiHidePosition);
  const Bitmap hidden = runtime.Picture();
  for (const ViewLayer layer : kHudLayers)
    Game::UI()->GetLayerNode(layer)->SetLocalPosition(UiHidePosition);
  const Bitmap bare = runtime.Picture();
  for (const ViewLayer layer : kHudLayers)
    Game::UI()->GetLayerNode(layer)->SetLocalPosition(Vec3(0));
  for (const auto& [bubble, at] : parked) bubble->SetLocalPosition(at);
  std::set<std::string> over;
  for (const Behind& place : behind) {
    const bool hudPaints = At(hidden, place.point) != At(bare, place.point);
    if (hudPaints && At(shown, place.point) != At(hidden, place.point))
      over.insert(place.bubble->Path());
  }
  return over;
}

// Tags, talk and bubbles pass under the HUD's buttons and pills wherever the camera takes them.
TEST_F(HudRowsJourney, TheIslandsBubblesPassBehindTheHudsButtons) {
  constexpr Vec2 kPans[] = {{-300, 0}, {-300, 0}, {-300, 0}, {0, -250}, {300, 0},
                            {300, 0},  {300, 0},  {300, 0},  {0, 250},  {0, 250}};
  ArriveWithManyActivitiesRunning();
  player.Wait(2);
  size_t passed = 0;
  for (const Vec2 pan : kPans) {
    const size_t behind = BubblesBehindPlates().size();
    if (passed == 0 && behind > 0) player.Shot("behind");
    passed += behind;
    EXPECT_THAT(BubblesShownOverTheHud(player.client().runtime()), testing::IsEmpty());
    player.Drag(ScreenPoint{960, 540}, {ScreenPoint{960 + pan.x, 540 + pan.y}});
    player.Wait(1);
  }
  EXPECT_GT(passed, 0u) << "no bubble came under a button";
}

// With the farm's characters about, the animals', the elves' and the buildings' bubbles pass under
// the top bar's counters as the island is pulled up beneath them and back.
TEST_F(HudRowsJourney, TheCharactersBubblesPassBehindTheTopBar) {
  constexpr ViewLayer kTopBar[] = {ViewLayer::HudCurrency};
  constexpr float kPulls[] = {200, 200, -200, -200, -200, -200, 200};
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  ArriveAt(8, 0);
  size_t passed = 0;
  for (const float pull : kPulls) {
    for (int glance = 0; glance < 3; ++glance) {
      player.Wait(2);
      const size_t behind = BubblesBehindPlates(kTopBar).size();
      if (passed == 0 && behind > 0) player.Shot("under the top bar");
      passed += behind;
      EXPECT_THAT(BubblesShownOverTheHud(player.client().runtime()), testing::IsEmpty());
    }
    player.Drag(ScreenPoint{960, 540}, {ScreenPoint{960, 540 + pull}});
  }
  EXPECT_GT(passed, 0u) << "no bubble came under the top bar";
}

// The visiting elves' bubbles lie on the interface's layer, not under the elves: on the seaside
// island, where the pier is not, none hangs where its elf stood at home; back home they show again.
TEST_F(HudRowsJourney, ThePiersElvesLeaveTheirBubblesAtHome) {
  const auto shownFeeds = [] {
    int shown = 0;
    for (const Handle<Node>& bubble : Game::UI()->PendNode()->Children())
      shown += bubble->name == "[ElvesFeed]" && screen_search::IsVisible(bubble) ? 1 : 0;
    return shown;
  };
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  ArriveAt(10, kSixWeeksMs);
  player.WaitUntil("the elves at the pier", [&] { return shownFeeds() > 0; });
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(kSeaside);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  player.Wait(5);
  player.Shot("the seaside island");
  EXPECT_EQ(shownFeeds(), 0);
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(kHomeIsland);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  player.WaitUntil("the elves at the pier again", [&] { return shownFeeds() > 0; });
}

// Away from home the column under the rows holds the island's own buttons as well.
using HudEntrancesAwayJourney = HudEntrances;

TEST_F(HudEntrancesAwayJourney, OnWillowIsleNoEntranceStandsOverAnother) {
  server.SetLevel(3);
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(willow_ruin::kWillow);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  ExpectAllClear();
}

TEST_F(HudEntrancesAwayJourney, OnLanternCoveWhileItRunsNoEntranceStandsOverAnother) {
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) { lantern_cove::Runs(farmer); });
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  lantern_cove::SailThere(player);
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  ExpectAllClear();
}

// Seven buttons may show at the bottom left at home at once: five of every island's (the message
// and album buttons only away) and, after them, the features' two that the home's layer holds
// there, beside every one of the home's.
using HudBottomRowsJourney = HudEntrances;

TEST_F(HudBottomRowsJourney, EveryButtonThatCanShowAtHomeStandsClearOfTheOthers) {
  constexpr const char* kNotAtHome[] = {"OtherFarmIcon", "PhotoBtn", "ScrapsIconBtn", "FishingBtn"};
  server.SetLevel(6);
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  int onTheLeft = 0;
  for (const Handle<Node>& button : player.Find("CommonView/LeftDown/Root")->Children()) {
    const bool away = std::ranges::find(kNotAtHome, button->name) != std::end(kNotAtHome);
    button->SetActive(!away);
    onTheLeft += away ? 0 : 1;
  }
  for (const Handle<Node>& button : player.Find("FeaturesView/LeftDown/Root")->Children()) {
    button->SetActive(true);
    ++onTheLeft;
  }
  for (const Handle<Node>& button : player.Find("FeaturesView/RightDown/Buttons")->Children()) {
    button->SetActive(true);
  }
  EXPECT_EQ(onTheLeft, 7);
  ExpectAllClear();
}

// The dart and the fane stand beside the main tasks' strip however many tasks it shows, and clear
// of the pet sanctuary above them.
TEST_F(HudBottomRowsJourney, TheDartAndTheFaneStandClearOfTheTaskStripAndTheSanctuary) {
  server.SetLevel(6);
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  const Handle<Node> home = Game::UI()->GetOpenedView("FeaturesView");
  std::vector<Handle<Node>> beside;
  for (const char* name : {"DartActivityBtn", "FaneActivityBtn"}) {
    beside.push_back(home->FindDeep(name));
  }
  home->FindDeep("AdorablePetSanctuaryViewBtn")->SetActive(true);
  const Rect strip = ScreenRect(player.Find("MainTaskView/Left/TaskRoot"));
  for (const Handle<Node>& entrance : beside) {
    entrance->SetActive(true);
    EXPECT_FALSE(ScreenRect(entrance).Overlaps(strip)) << entrance->name;
  }
  ExpectAllClear();
}

}  // namespace
}  // namespace thornvale
