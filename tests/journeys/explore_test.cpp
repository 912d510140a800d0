#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/client_state.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/runtime.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "modes/explore/chapter/explore_events.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "modes/explore/streams/explore_chapter_stream.h"
#include "modes/explore/views/explore_event_view.h"
#include "modes/explore/views/explore_receive_reward_view_ex.h"
#include "player/currency_data_module.h"
#include "protos/explore.h"
#include "sandbox/explore.h"
#include "sandbox/rules/assets.h"
#include "tables/Explore.h"
#include "tests/support/journey.h"
#include "tests/support/picture_light.h"
#include "tests/support/screen_search.h"
#include "ui/effects/effect_components.h"
#include "ui/tween/value_tweens.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kTitle[] = "ExploreMainView/Title";
constexpr char kRewards[] = "ExploreReceiveRewardView/Btn";
// The inventory area holds its five slots and then the icons of what was won.
constexpr char kInventory[] = "ExploreMainView/ItemTarget/*";
constexpr int kInventorySlots = 5;

// The events heard, by id.
struct Heard : RefCounted {
  void Hear(const EventObject& event) { ids.push_back(event.m_eventId); }
  std::vector<EventId> ids;
};

// The adventure that the expedition's first area, the meadow, offers, and where it lies.
constexpr int kLostParcel = 1;
constexpr int kMeadow = 101;
constexpr char kParcelRing[] = "ExploreEventView/Event1/Ring";

class ExploreJourney : public Journey {
 protected:
  // The chapter selection belongs to the battle mode, so the expedition is started on the server
  // and the login finds it.
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(5);
  }

  // The event, when one is given, is won at each of the first waves.
  void StartAndRestart(int wonEvent = 0, size_t waves = 1) {
    server.Arrange([wonEvent, waves](sandbox::Player& player) {
      sandbox::StartExpedition(player, 1);
      for (size_t wave = 0; wonEvent != 0 && wave < waves; ++wave)
        sandbox::WinEventAtWave(player, wonEvent, wave);
    });
    player.Restart();
  }

  static Ref<ExploreDataModule> Explore() { return GameApp::Resolve<ExploreDataModule>(); }

  // The lost parcel is won on the expedition's first area, the meadow, which it may have left by
  // the time its road shows: then the road pages back to it, and this answers true.
  bool OpenTheRoadOnTheMeadowsParcel() {
    StartAndRestart(kLostParcel);
    OpenTheExpedition();
    if (Explore()->CurRunningAreaStream()->AreaId() == kMeadow) return false;
    player.Tap("ExploreEventView/LeftBtn");
    return true;
  }

  void OpenTheExpedition() {
    player.Tap("FeaturesView/ExploreBtn");
    player.WaitFor(kTitle);
    player.WaitUntilQuiet();
    ConfirmRewards();
  }

  // Where a node comes in the drawing of the interface, which goes down its tree in order.
  static std::vector<int> DrawingPlace(Handle<Node> node) {
    std::vector<int> place;
    for (; node; node = node->Parent()) place.insert(place.begin(), node->SiblingIndex());
    return place;
  }

  // The expedition under way is opened, and its finds of some coins are shown over it while the
  // road goes on beneath.
  void ShowTheFindsOverTheRoad() {
    constexpr int kCoins = 1;
    StartAndRestart();
    OpenTheExpedition();
    OpenView("ExploreReceiveRewardView",
             ExploreReceiveRewardArg{.totals = {{AssetsType::Currency, {{kCoins, 40}}}}});
    player.WaitFor(kRewards);
  }

  // The expedition under way, opened once its won icons have gathered in the inventory.
  void OpenWithFindsToCollect() {
    StartAndRestart();
    OpenTheExpedition();
    player.WaitUntil("the won icons are in the inventory",
                     [&] { return player.Count(kInventory) > kInventorySlots; });
    player.Wait(3);
  }

  // A double click on Collect claims the finds once, and no word that nothing is left comes over
  // them.
  void DoubleClickCollectAndSeeOneClaim(double gap) {
    const int claims = server.Count<protos::ReceiveAllItems_C>();
    player.DoubleClick("ExploreMainView/InventoryBtn", gap);
    player.WaitFor(kRewards);
    player.Wait(0.5);
    EXPECT_EQ(server.Count<protos::ReceiveAllItems_C>(), claims + 1);
    EXPECT_FALSE(player.SeesText("Nothing to collect yet."));
  }

  void ConfirmRewards() {
    if (!player.Sees(kRewards)) return;
    player.Tap(kRewards);
    player.WaitUntilGone("ExploreReceiveRewardView");
  }
};

TEST_F(ExploreJourney, AWaveRollsTheRingAndItsEnemyPlaysItsFightBeforeTheClaimPaysOnce) {
  StartAndRestart();
  EXPECT_EQ(Explore()->ChapterStreamStatus(), ChapterStreamStatus::Running);
  EXPECT_EQ(server.Count<protos::GetCurRunningStream_C>(), 2);
  OpenTheExpedition();
  EXPECT_EQ(player.Reads(kTitle), "Meadow Path");
  EXPECT_EQ(server.Count<protos::EnterExploreScene_C>(), 1);
  player.Wait(1);  // Until the finds have flown in.
  player.Shot("opened");
  // A grid of the ring tells what it pays.
  player.Tap("ExploreMainView/Cell3/Root/Btn");
  player.WaitFor("ExploreSlotMachineTipView/name");
  EXPECT_EQ(player.Reads("ExploreSlotMachineTipView/name"), "Coins");
  player.Shot("grid tip");
  player.Tap("ExploreMainView/Cell9/Root/Btn");
  player.WaitUntilQuiet();

  player.WaitFor("ExploreFightingView/Bg");
  EXPECT_EQ(server.Count<protos::TouchNode_C>(), 1);
  player.Wait(2);
  player.Shot("fighting");
  player.WaitUntilGone("ExploreFightingView");
  // The road goes on under a long fight, but no wave is reported twice.
  std::set<int> touched;
  for (const auto& touch : server.All<protos::TouchNode_C>()) {
    EXPECT_TRUE(touched.insert(touch->GuiD).second) << touch->GuiD;
  }
  player.WaitUntil("the won icons are in the inventory",
                   [&] { return player.Count(kInventory) > kInventorySlots; });
  player.Wait(3);
  player.Shot("won");

  const int held = server.Coins() + server.Energy() + server.Diamonds();
  player.Tap("ExploreMainView/InventoryBtn");
  player.WaitFor(kRewards);
  player.Shot("claimed");
  // The summary lists a currency's amounts after its caption.
  int listed = 0;
  for (int i = 1; i < player.Count("ExploreReceiveRewardView/reward/*"); ++i)
    listed +=
        std::stoi(player.Reads("ExploreReceiveRewardView/reward/*[" + std::to_string(i) + "]"));
  ConfirmRewards();
  player.WaitUntilQuiet();
  EXPECT_GT(listed, 0);
  EXPECT_EQ(server.Coins() + server.Energy() + server.Diamonds(), held + listed);
  player.Wait(3);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_EQ(player.Count(kInventory), kInventorySlots);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), server.Coins());
}

// The claim of the finds is a while on its way: the second click of a double click on Collect asks
// for them no second time, so no word that nothing is left comes over the finds.
TEST_F(ExploreJourney, ADoubleClickOnCollectClaimsTheFindsOnce) {
  OpenWithFindsToCollect();
  server.DelayRepliesTo<protos::ReceiveAllItems_C>(0.2);
  DoubleClickCollectAndSeeOneClaim(0.15);
}

// The finds come back at once and open over Collect between the second click's press and its
// release: the finds take that click, which asks for nothing more.
TEST_F(ExploreJourney, AQuickDoubleClickOnCollectAsTheFindsOpenClaimsThemOnce) {
  OpenWithFindsToCollect();
  DoubleClickCollectAndSeeOneClaim(0.03);
  player.Shot("the finds after a double click");
}

// The fight's band stands over the expedition alone: closed during a fight, the expedition takes
// the fight with it, and the island is left clear.
TEST_F(ExploreJourney, LeavingDuringAFightTakesTheFightAlong) {
  StartAndRestart();
  OpenTheExpedition();
  player.OpenBy("ExploreMainView/Cell9/Root/Btn", "ExploreFightingView/Bg");
  player.Tap("ExploreMainView/CloseBtn");
  player.WaitUntilGone("ExploreMainView");
  EXPECT_FALSE(player.Sees("ExploreFightingView"));
  player.Shot("left during a fight");
}

// Its close buttons come a second after it opens; left sooner, nothing of it is touched after.
TEST_F(ExploreJourney, LeavingByTheBackKeyAtOnceLeavesNothingToFinishLater) {
  StartAndRestart();
  player.Tap("FeaturesView/ExploreBtn");
  player.WaitFor(kTitle);
  player.Back();
  player.WaitUntilGone("ExploreMainView");
  player.Wait(2);
}

// The earth under the road is only a picture: a tap on it beside the ring leaves as the close
// button does.
TEST_F(ExploreJourney, ATapOnTheEarthBesideTheRingLeavesTheExpedition) {
  StartAndRestart();
  OpenTheExpedition();
  player.Wait(1);
  player.Tap(ScreenPoint{120, 300});
  player.WaitUntilGone("ExploreMainView");
}

TEST_F(ExploreJourney, LeavingAsAnAreaIsEnteredTakesItsBannerAlong) {
  StartAndRestart();
  OpenTheExpedition();
  player.WaitFor("ExploreTitleView/Bg", 60);
  player.Tap("ExploreMainView/CloseBtn");
  player.WaitUntilGone("ExploreMainView");
  EXPECT_FALSE(player.Sees("ExploreTitleView"));
}

// The road goes on under the finds, and a fight that it meets there plays under them too: its
// band and its wipes never hide what the player must read and take.
TEST_F(ExploreJourney, AFightMetWhileTheFindsAreShownPlaysUnderThem) {
  ShowTheFindsOverTheRoad();
  player.WaitFor("ExploreFightingView/Band", 30);
  player.Wait(1);
  player.Shot("a fight under the finds");
  EXPECT_LT(DrawingPlace(player.Find("ExploreFightingView/Mask")),
            DrawingPlace(player.Find("ExploreReceiveRewardView")));
  ConfirmRewards();
}

// An area entered while the finds are shown names itself under their shade, as the rest of the
// expedition lies there: the banner is darker by far with the shade than without it.
TEST_F(ExploreJourney, AnAreasBannerComesUnderTheShadeOfTheFinds) {
  constexpr double kShadedAtLeast = 1.3;
  ShowTheFindsOverTheRoad();
  player.WaitFor("ExploreTitleView/Bg", 60);
  player.Wait(1.2);  // Until it has come down.
  player.Shot("an area's banner under the finds");
  const Rect banner = ScreenRect(player.Find("ExploreTitleView/Bg"));
  const Handle<Node> finds = player.Find("ExploreReceiveRewardView");
  engine::Runtime& runtime = player.client().runtime();
  const double shaded = Brightness(runtime.Picture(), banner);
  const auto layer = Game::UI()->GetLayerNode(ViewLayer::Popup)->Children();
  const auto backdrop = std::ranges::find_if(layer, [&](const Handle<Node>& node) {
    return node->name == "ExploreReceiveRewardView" && node != finds;
  });
  ASSERT_NE(backdrop, layer.end());
  (*backdrop)->SetActive(false);
  finds->SetActive(false);
  const double bare = Brightness(runtime.Picture(), banner);
  (*backdrop)->SetActive(true);
  finds->SetActive(true);
  EXPECT_GT(bare, kShadedAtLeast * shaded);
  ConfirmRewards();
}

// The mean colour of a small patch of the picture about `middle`.
Vec3 ColourAbout(const engine::Bitmap& picture, Vec2 middle) {
  Vec3 sum(0);
  int count = 0;
  ForEachPixelIn(picture, Rect{middle.x - 1.5f, middle.y - 1.5f, 3, 3},
                 [&](const engine::Pixel& pixel) {
                   sum += Vec3(pixel.r, pixel.g, pixel.b);
                   ++count;
                 });
  return count > 0 ? sum / static_cast<float>(count) : sum;
}

// The marks of the grids that pay double or three together leave each grid's own frame to be
// seen along the sides where it meets no other grid of the mark, so that the grids do not read as
// laid over one another.
TEST_F(ExploreJourney, TheLinkMarksLeaveTheFramesOfTheGridsTheyMarkToBeSeen) {
  StartAndRestart();
  OpenTheExpedition();
  player.Shot("the ring's link marks");
  engine::Runtime& runtime = player.client().runtime();
  const Handle<Node> grid = player.Find("ExploreMainView/Grid");
  std::vector<Handle<Node>> cells;
  for (const Handle<Node>& child : grid->Children()) {
    if (child->name.starts_with("Cell")) cells.push_back(child);
  }
  ASSERT_EQ(cells.size(), 28u);
  int marks = 0;
  for (const Handle<Node>& child : grid->Children()) {
    if (!child->Get<UGUISpriteAnimation>() || !child->ActiveSelf()) continue;
    ++marks;
    const Rect mark = ScreenRect(child);
    std::vector<Rect> marked;
    for (const Handle<Node>& cell : cells) {
      if (mark.Contains(ScreenRect(cell).center())) marked.push_back(ScreenRect(cell));
    }
    ASSERT_FALSE(marked.empty()) << child->Path();
    const auto isMarked = [&](Vec2 point) {
      return std::ranges::any_of(marked, [&](const Rect& cell) { return cell.Contains(point); });
    };
    const engine::Bitmap shownPicture = runtime.Picture();
    std::vector<std::pair<Vec2, Vec3>> rims;
    for (const Rect& cell : marked) {
      const float step = cell.width, rim = cell.width * 6.5f / 96;
      const Vec2 middle = cell.center();
      for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        if (isMarked(middle + side * step)) continue;
        const Vec2 onTheRim = middle + side * (step / 2 - rim);
        rims.emplace_back(onTheRim, ColourAbout(shownPicture, onTheRim));
      }
    }
    child->SetActive(false);
    const engine::Bitmap bare = runtime.Picture();
    child->SetActive(true);
    for (const auto& [place, shown] : rims) {
      const Vec3 difference = glm::abs(shown - ColourAbout(bare, place));
      EXPECT_LT(difference.x + difference.y + difference.z, 30)
          << child->Path() << " hides a frame at " << place.x << ", " << place.y;
    }
  }
  EXPECT_GE(marks, 2) << "the double mark and one of the triple's";
}

// A monster's dialog steps aside, veil and all, for the fight that it starts on the road.
TEST_F(ExploreJourney, AMonstersDialogLiftsItsVeilWhileItsFightPlays) {
  constexpr int kMonster = 3;
  constexpr char kDialog[] = "ExploreFightingEventView";
  StartAndRestart();
  OpenTheExpedition();
  player.WaitUntilGone("ExploreFightingView", 30);
  OpenView(kDialog, ExploreEventViewArg{.row = Explore_Event::Get(kMonster)});
  player.WaitFor("ExploreFightingEventView/Btn");
  player.Wait(1);  // Until it has opened.
  // The veil behind a view bears the view's key; the view itself is a copy of its template.
  const auto veiled = [&] {
    const auto layer = Game::UI()->ToastNode()->Children();
    return std::ranges::any_of(layer, [&](const Handle<Node>& sheet) {
      return sheet->name == kDialog && sheet->ActiveInTree();
    });
  };
  EXPECT_TRUE(veiled());
  player.OpenBy("ExploreFightingEventView/Btn", "ExploreFightingView/Band");
  player.Shot("a monster fought");
  EXPECT_FALSE(veiled());
  player.WaitUntilGone(kDialog, 60);
}

TEST_F(ExploreJourney, ADiamondRushIsChargedOnceAndTheEndClaimsAndClosesTheExpedition) {
  StartAndRestart();
  server.Set(sandbox::Diamonds(100));
  player.Sync();
  OpenTheExpedition();
  const int price = std::stoi(player.Reads("ExploreMainView/DiSprintValue"));
  const int diamonds = server.Diamonds();
  server.Forget();
  EXPECT_GT(price, 0);
  // A second press while the first is on its way sends nothing.
  server.Hold<protos::Sprint_C>();
  player.Tap("ExploreMainView/DiSprint");
  player.Tap("ExploreMainView/DiSprint");
  server.Release();
  player.WaitFor("ExploreMainView/SkipSprint");
  player.Shot("rushing");
  // The banner of an area entered on the way stands wholly over the expedition's title.
  player.WaitFor("ExploreTitleView/Bg");
  player.Wait(1.5);
  const Rect banner = ScreenRect(player.Find("ExploreTitleView/Bg"));
  const Rect title = ScreenRect(player.Find("ExploreMainView/TitleCard"));
  EXPECT_EQ(banner.Intersection(title).size(), title.size());
  EXPECT_EQ(server.Count<protos::Sprint_C>(), 1);
  player.WaitUntil("the expedition is done", [&] { return Explore()->IsCompleted(); });
  player.WaitUntilQuiet();
  // The price falls as waves pass, so it may have fallen by the time of the press.
  EXPECT_GT(diamonds - server.Diamonds(), 0);
  EXPECT_LE(diamonds - server.Diamonds(), price);
  EXPECT_FALSE(player.Sees("ExploreMainView/DiSprint"));
  player.Shot("done");

  server.Forget();
  player.Tap("ExploreMainView/CloseBtn");
  player.WaitFor(kRewards);
  ConfirmRewards();
  player.WaitUntilGone("ExploreMainView");
  EXPECT_EQ(server.Count<protos::ReceiveAllItems_C>(), 1);
  EXPECT_EQ(server.Count<protos::CompletedExploreScene_C>(), 1);
  EXPECT_EQ(Explore()->ChapterStreamStatus(), ChapterStreamStatus::None);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), server.Coins());
}

// The server refuses the end of a skipped rush: the skip goes no further, so neither the skip nor
// the expedition's end is told.
TEST_F(ExploreJourney, ASkipWhoseEndIsRefusedGoesNoFurther) {
  StartAndRestart();
  server.Set(sandbox::Diamonds(100));
  player.Sync();
  OpenTheExpedition();
  player.Tap("ExploreMainView/DiSprint");
  player.WaitFor("ExploreMainView/SkipSprint");
  const auto heard = MakeRef<Heard>();
  for (const LocalMessageType id :
       {LocalMessageType::EXPLORE_SKIP_SPRINT_STATE, LocalMessageType::EXPLORE_FINISHED})
    Game::Event().Listen(id, {heard.get(), &Heard::Hear});
  server.Refuse<protos::SprintCompleted_C>(sandbox::kBadRequest, 3);
  player.Tap("ExploreMainView/SkipSprint");
  player.Wait(2);
  player.WaitUntilQuiet();
  EXPECT_GE(server.Count<protos::SprintCompleted_C>(), 1);
  EXPECT_THAT(heard->ids, testing::IsEmpty());
}

// The rush answers after the expedition's view was left: the view opened again offers its skip.
TEST_F(ExploreJourney, ARushUnderWayShowsItsSkipWhenTheViewOpensAgain) {
  StartAndRestart();
  server.Set(sandbox::Diamonds(100));
  player.Sync();
  OpenTheExpedition();
  server.Hold<protos::Sprint_C>();
  player.Tap("ExploreMainView/DiSprint");
  player.WaitUntil("the rush is asked for", [&] { return server.Count<protos::Sprint_C>() == 1; });
  player.Back();
  player.WaitUntilGone("ExploreMainView");
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_TRUE(Explore()->IsSprintState());
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di), server.Diamonds());
  OpenTheExpedition();
  EXPECT_TRUE(player.Sees("ExploreMainView/SkipSprint"));
  EXPECT_FALSE(player.Sees("ExploreMainView/DiSprint"));
}

// Waves pass while the view is open; the price that it shows then is what the rush costs.
TEST_F(ExploreJourney, TheRushsPriceAfterSomeWavesIsWhatItCharges) {
  StartAndRestart();
  server.Set(sandbox::Diamonds(100));
  player.Sync();
  OpenTheExpedition();
  const int first = std::stoi(player.Reads("ExploreMainView/DiSprintValue"));
  player.Wait(13);
  const int price = std::stoi(player.Reads("ExploreMainView/DiSprintValue"));
  EXPECT_LT(price, first);
  const int diamonds = server.Diamonds();
  player.Tap("ExploreMainView/DiSprint");
  player.WaitFor("ExploreMainView/SkipSprint");
  EXPECT_EQ(diamonds - server.Diamonds(), price);
}

TEST_F(ExploreJourney, GivingUpOnTheMapClaimsWhatWaitsBeforeTheExpeditionEnds) {
  StartAndRestart();
  OpenTheExpedition();
  player.Wait(15);
  player.OpenBy("ExploreMainView/MapBtn", "ExploreAreaView/Dynamic/*/Area1/Unlock");
  EXPECT_TRUE(player.Sees("ExploreAreaView/RunningIcon"));
  EXPECT_FALSE(player.Sees("ExploreAreaView/Dynamic/*/Area3/Unlock"));
  player.Shot("map");
  // The first area, left behind, shows its own ring.
  ASSERT_NE(Explore()->CurRunningAreaStream()->AreaId(), 101);
  player.OpenBy("ExploreAreaView/Area1/Btn", "ExploreOtherAreaSlotMachineView/Back");
  player.Shot("first area");
  player.Tap("ExploreOtherAreaSlotMachineView/Back");
  player.WaitUntilGone("ExploreOtherAreaSlotMachineView");
  server.Forget();
  // The markers have buttons of the same name; this one holds the label.
  player.Tap("ExploreAreaView/BtnText/..");
  if (player.Sees("TipP2View")) player.Shot("asked");
  player.WaitUntilQuiet();
  ConfirmRewards();
  player.WaitUntilGone("ExploreMainView");
  const auto sends = server.Sends();
  EXPECT_EQ(server.Count<protos::ReceiveAllItems_C>(), 1);
  EXPECT_EQ(server.Count<protos::CompletedExploreScene_C>(), 1);
  EXPECT_EQ(Explore()->ChapterStreamStatus(), ChapterStreamStatus::None);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), server.Coins());
}

TEST_F(ExploreJourney, AnAdventureWonOnTheRingWaitsOnTheRoadUntilItsFindIsTakenOnce) {
  constexpr int kBomb = 43014001;
  OpenTheRoadOnTheMeadowsParcel();
  const std::string point = kParcelRing;
  player.WaitFor(point);
  player.Shot("adventure");
  const int bombs = server.Stock(kBomb);
  player.OpenBy(point, "ExploreRewardEventView/Btn");
  EXPECT_EQ(player.Reads("ExploreRewardEventView/TitleText"), "Lost Parcel");
  player.Shot("parcel");
  EXPECT_EQ(player.Count("ExploreRewardEventView/Rewards/*"), 2) << "no empty box beside the finds";
  player.Tap("ExploreRewardEventView/Btn");
  player.WaitFor(kRewards);
  player.Shot("found");
  ConfirmRewards();
  player.WaitUntilGone(point);
  EXPECT_EQ(server.Count<protos::UseEvent_C>(), 1);
  EXPECT_EQ(server.Stock(kBomb), bombs + 1);
}

// The road shows the area it opened on; an adventure of it that is taken once the expedition has
// gone on to the next area leaves the road all the same, and is not offered a second time.
TEST_F(ExploreJourney, AnAdventureTakenAfterTheExpeditionHasMovedOnLeavesTheRoad) {
  const std::string point = kParcelRing;
  if (!OpenTheRoadOnTheMeadowsParcel()) {
    for (int second = 0; second < 60 && Explore()->CurRunningAreaStream()->AreaId() == kMeadow;
         ++second) {
      player.Wait(1);
    }
  }
  ASSERT_NE(Explore()->CurRunningAreaStream()->AreaId(), kMeadow);
  player.WaitUntilQuiet();
  ConfirmRewards();
  player.OpenBy(point, "ExploreRewardEventView/Btn");
  player.Tap("ExploreRewardEventView/Btn");
  player.WaitFor(kRewards);
  ConfirmRewards();
  player.WaitUntilGone(point);
  EXPECT_EQ(server.Count<protos::UseEvent_C>(), 1);
}

// A parcel won twice in one area lies there twice, and paging away takes both off the road.
TEST_F(ExploreJourney, AnAdventureWonTwiceInAnAreaLiesThereTwiceAndGoesWithItsArea) {
  StartAndRestart(kLostParcel, 2);
  OpenTheExpedition();
  const auto shown = [] {
    const auto layer = RefCast<ExploreEventView>(Game::UI()->GetVmByName("ExploreEventView"));
    return layer->CurSelectExploreAreaStream()->AreaId();
  };
  player.WaitUntil(
      "both parcels are won", [] { return Explore()->CurRunningAreaStream()->AreaId() != kMeadow; },
      60);
  if (shown() == kMeadow) player.Tap("ExploreEventView/RightBtn");
  player.Tap("ExploreEventView/LeftBtn");
  ASSERT_EQ(shown(), kMeadow);
  const std::string point = "ExploreEventView/Event1";
  EXPECT_EQ(player.Count(point), 2);
  player.Tap("ExploreEventView/RightBtn");
  EXPECT_EQ(player.Count(point), 0);
  player.Tap("ExploreEventView/LeftBtn");
  EXPECT_EQ(player.Count(point), 2);
}

// An adventure left on the trail makes the end ask first, in the expedition's own words; ending it
// from the home island brings the home island back. The time left reads as minutes and seconds.
TEST_F(ExploreJourney, EndingWithAnAdventureLeftAsksInItsOwnWordsAndGoesHome) {
  StartAndRestart(kLostParcel);
  OpenTheExpedition();
  player.OpenBy("ExploreMainView/MapBtn", "ExploreAreaView/Dynamic/*/Area1/Unlock");
  EXPECT_THAT(player.Reads("ExploreAreaView/TimeValue"),
              testing::MatchesRegex("([0-9]{2}[DHM])?[0-9]{2}[HMS]"));
  player.OpenBy("ExploreAreaView/BtnText/..", "PopupTipTwoBtn/ConfirmBtn");
  player.Shot("asked");
  EXPECT_EQ(player.Reads("PopupTipTwoBtn/title"), "Head home?");
  EXPECT_EQ(player.Reads("PopupTipTwoBtn/ConfirmTxt"), "End it");
  EXPECT_EQ(player.Reads("PopupTipTwoBtn/CancelTxt"), "Stay");
  const std::deque<std::string> states = GameApp::Instance()->GetSceneQueue();
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  ConfirmRewards();
  player.WaitUntilGone("ExploreMainView");
  player.WaitUntilQuiet();
  EXPECT_EQ(Explore()->ChapterStreamStatus(), ChapterStreamStatus::None);
  EXPECT_NE(GameApp::Instance()->GetSceneQueue(), states) << "the home island was not entered";
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
  player.Shot("home again");
}

// The arrows page through the chapter's areas and stop at its first and its last.
TEST_F(ExploreJourney, TheArrowsStopAtEitherEndOfTheChapter) {
  StartAndRestart();
  OpenTheExpedition();
  const auto areas = Explore()->CurRunningChapterStream()->AllAreas();
  const auto shown = [] { return FindOpenView<ExploreEventView>()->CurSelectExploreAreaStream(); };
  for (size_t tap = 0; tap <= areas.size(); ++tap) player.Tap("ExploreEventView/LeftBtn");
  EXPECT_EQ(shown(), areas.front());
  for (size_t tap = 0; tap <= areas.size(); ++tap) player.Tap("ExploreEventView/RightBtn");
  EXPECT_EQ(shown(), areas.back());
}

// Finds of coins and diamonds alone stand in one row, with no empty box for goods under it; a
// later find shows only its own.
TEST_F(ExploreJourney, TheFindsShowTheBoxOfGoodsOnlyWhenGoodsWereFound) {
  constexpr int kCoins = 1;
  constexpr int kEnergy = 8;
  constexpr int kWheat = 1001;
  OpenView(
      "ExploreReceiveRewardView",
      ExploreReceiveRewardArg{.totals = {{AssetsType::Currency, {{kCoins, 40}, {kEnergy, 5}}}}});
  player.WaitFor(kRewards);
  EXPECT_FALSE(player.Sees("ExploreReceiveRewardView/Items"));
  ConfirmRewards();
  player.WaitUntilQuiet();
  player.Wait(2);
  OpenView("ExploreReceiveRewardView",
           ExploreReceiveRewardArg{.totals = {{AssetsType::Currency, {{kCoins, 40}}},
                                              {AssetsType::Item, {{kWheat, 3}}}}});
  player.WaitFor(kRewards);
  player.Shot("coins and wheat");
  EXPECT_TRUE(player.Sees("ExploreReceiveRewardView/Items/itemGrid/*[0]/Icon"));
  EXPECT_FALSE(player.Sees("ExploreReceiveRewardView/reward/*[2]"));
  ConfirmRewards();
}

// Each amount is read after its own icon: no icon stands inside an amount's room.
TEST_F(ExploreJourney, EachFoundCurrencyShowsItsIconBeforeItsAmount) {
  constexpr int kCoins = 1;
  constexpr int kDiamonds = 2;
  constexpr int kEnergy = 8;
  OpenView("ExploreReceiveRewardView",
           ExploreReceiveRewardArg{
               .totals = {{AssetsType::Currency, {{kCoins, 115}, {kDiamonds, 2}, {kEnergy, 20}}}}});
  player.WaitFor(kRewards);
  player.Shot("three currencies");
  std::vector<Handle<Node>> amounts = screen_search::FindAll("ExploreReceiveRewardView/reward/*");
  std::erase_if(amounts, [](const Handle<Node>& cell) { return cell->name == "Caption"; });
  ASSERT_EQ(amounts.size(), 3);
  for (const Handle<Node>& amount : amounts) {
    const Rect icon = ScreenRect(amount->Find("Icon"));
    for (const Handle<Node>& other : amounts) {
      const Rect room = ScreenRect(other);
      EXPECT_FALSE(icon.x < room.x + room.width && room.x < icon.x + icon.width)
          << amount->name << "'s icon stands in " << other->name;
    }
    EXPECT_LE(icon.x + icon.width, ScreenRect(amount).x) << amount->name;
  }
  ConfirmRewards();
}

// A window of any shape: the fight's planks cover all of it as the scene behind them changes, and
// before and after a wipe none of them is in sight. Planks of the 16:9 screen's size left strips
// of a wide window bare as the scene changed and stood at its edge all through the fight, and
// covered only a band across the middle of a tall one, the road above them in sight.
struct WindowShape {
  int width;
  int height;
  const char* name;
};

constexpr WindowShape kWindowShapes[] = {
    {1366, 768, "a_laptops_window"},
    {2560, 1080, "a_wide_window"},
    {1080, 1920, "a_tall_window"},
};

class ExploreWipeJourney : public Journey, public testing::WithParamInterface<WindowShape> {};

TEST_P(ExploreWipeJourney, TheFightsPlanksCoverTheWholeWindowAsTheSceneChanges) {
  player.screenWidth = GetParam().width;
  player.screenHeight = GetParam().height;
  player.EnterIsland();
  server.SetLevel(5);
  server.Arrange([](sandbox::Player& farmer) { sandbox::StartExpedition(farmer, 1); });
  player.Restart();
  player.Tap("FeaturesView/ExploreBtn");
  player.WaitFor(kTitle);
  player.WaitUntilQuiet();
  if (player.Sees(kRewards)) player.Tap(kRewards);
  // From the start of a fight that the road meets.
  player.WaitUntilGone("ExploreFightingView", 30);
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  int changes = 0;
  bool backgroundShown = false;
  for (int frame = 0; frame < 60 * 60 && changes < 2; ++frame) {
    player.Step();
    const Handle<Node> fight = Game::UI()->GetOpenedView("ExploreFightingView");
    if (!fight) continue;
    const Handle<Node> planks = fight->Find("Mask");
    const Rect inSight = planks->ActiveInTree() ? ScreenRect(planks).Intersection(screen) : Rect{};
    const bool changed = fight->Find("Bg")->ActiveSelf() != backgroundShown;
    backgroundShown = fight->Find("Bg")->ActiveSelf();
    if (changed) {
      ++changes;
      EXPECT_EQ(inSight.size(), screen.size()) << "change " << changes;
      if (changes == 1) player.Shot("the scene changes behind the planks");
    } else if (!planks->Get<tweens::TweenPosition>()->Enabled()) {
      EXPECT_TRUE(inSight.width <= 0 || inSight.height <= 0) << "at frame " << frame;
    }
  }
  EXPECT_EQ(changes, 2) << "the fight's scene came and went";
}

INSTANTIATE_TEST_SUITE_P(InEachShape, ExploreWipeJourney, testing::ValuesIn(kWindowShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
