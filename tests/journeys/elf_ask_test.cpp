#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "buildings/tags/elf_tags.h"
#include "buildings/tags/tag_shortcuts.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/feed/click_behaviour_show_view.h"
#include "core/game.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "guide/arrow_helper.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "protos/currency.h"
#include "protos/farm.h"
#include "sandbox/characters.h"
#include "sandbox/rules/assets.h"
#include "sandbox/tasks.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "tasks/handlers/task_kinds.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "tasks/main_task_storage.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "tests/support/story_dialog.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"
#include "util/text_forms.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/input/gesture_service_impl.h"
#include "world/on_tap_down.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kWheat = 1001;
constexpr char kArrow[] = "WorkNodeView_ArrowGuide2";

// In the second era, once the first chain is done, Sky asks for two sheaves of wheat, for a task
// of its own.
class ElfAskJourney : public Journey {
 protected:
  void SetUp() override { EnterAtSkysTask(server, player); }

  // Where on the screen the go-to hand points: the spot it follows.
  static Vec2 HandsPoint() {
    const auto follower =
        FindOpenView<WorkNodeView_ArrowGuide2>()->gameobject->Get<WorkNodeView_ArrowGuide2Mono>();
    return Vec2(Camera::Main()->WorldToScreen(follower->posWorld));
  }

  // A tap at a point of the screen that reaches Sky and shows its ask.
  void TapShowsSkysAsk(Vec2 point) {
    player.Tap(ScreenPoint{point.x, point.y});
    player.WaitFor(std::string(kSkysAsk) + "/Button", 3);
  }

  // The hand's fingertip: the top of its picture, a little left of its middle.
  static Vec2 HandsFingertip() {
    const Rect hand = ScreenRect(FindOpenView<WorkNodeView_ArrowGuide2>()->Pointer());
    return Vec2(hand.x + hand.width * 0.42f, hand.y + hand.height);
  }

  // Whether a tap at a point of the screen reaches Sky rather than what stands in front.
  static bool ReachesSky(Vec2 point) {
    const auto taker = RegistTapDown::TakerAt(Camera::Main(), point);
    return !LandsOnTheInterface(point) && taker && *taker &&
           (*taker)->GetNode() == SkysAI()->GetNode();
  }

  // Whether a tap at a point of the screen reaches Sky as the island takes it: on Sky, or on the
  // hand that points at Sky, which stands below Sky's feet and whose tap is Sky's.
  static bool TapReachesSky(Vec2 point) {
    return ReachesSky(point) || (!LandsOnTheInterface(point) &&
                                 ArrowHelper::WalkerUnderTheHandAt(point) == SkysAI()->GetNode());
  }

  // Where Sky's figure is drawn on the screen.
  static Rect SkysFigureOnScreen() {
    const Rect drawn =
        SkysAI()->GetNode()->Find("Body/Figure")->Get<engine::Renderer>()->WorldBounds();
    const Vec2 low(Camera::Main()->WorldToScreen(Vec3(drawn.min(), 0)));
    const Vec2 high(Camera::Main()->WorldToScreen(Vec3(drawn.max(), 0)));
    return Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
  }

  // The middle of Sky's figure on the screen.
  static Vec2 SkysMiddle() {
    return Vec2(Camera::Main()->WorldToScreen(SkysAI()->GetNode()->Position() + Vec3(0, 0.5f, 0)));
  }

  // Sky stands behind the cabin under the magnifier's hand, and the bubble over the cabin's roof
  // comes over Sky and under the hand's fingertip: where the bubble stands on the screen.
  Rect BringTheCabinsWishOverSkyUnderTheHand() {
    constexpr Vec3i kBehindTheCabin{24, 140, 0};
    player.WaitFor("MainTaskWindowView/Find", 5);
    StandSkyOn(kBehindTheCabin);
    LetSkyStand(player);
    player.Tap("MainTaskWindowView/Find");
    player.WaitFor(kArrow, 3);
    player.Wait(0.5);
    const Handle<Node> wish = CabinsWish();
    // Sky stands a little lower than the middle of the bubble, all of its figure behind it.
    SkysAI()->SetPosition(Camera::Main()->ScreenToGround(ScreenRect(wish).center()) -
                          Vec3(0, 0.3f, 0));
    player.Wait(0.2);
    const Rect bubble = ScreenRect(wish);
    EXPECT_TRUE(bubble.Contains(HandsFingertip())) << "the cabin's bubble under the fingertip";
    return bubble;
  }
  // What the cabin offers for the wheat it lacks.
  static constexpr char kCabinsOffer[] = "BuyCommonItemView";

  // The cabin's bubble that asks for the food it wants.
  static Handle<Node> CabinsWish() {
    const Vec2 cabin(
        Camera::Main()->WorldToScreen(WorldUtil::CellPos2WorldPos(Vec3i(island::kCabin, 0))));
    Handle<Node> nearest;
    for (const Handle<Node>& wish : screen_search::FindAll("[FeedOrder]/TipBgImage")) {
      if (!nearest || glm::distance(ScreenRect(wish).center(), cabin) <
                          glm::distance(ScreenRect(nearest).center(), cabin))
        nearest = wish;
    }
    return nearest;
  }

  // A tap on the grass a few cells from Sky sends it there, the nearest elf, and the magnifier of
  // the task is taken while it is on its way.
  void SendSkyOffAndTakeTheMagnifier() {
    PutTheTaskWindowAway(player);
    StandSkyInTheOpen();
    LetSkyStand(player);
    player.Tap(kGrassBesideSky);
    ASSERT_TRUE(SkysAI()->IsBusy()) << "Sky walks to the tapped grass";
    player.Tap("MainTaskView/Content/*[0]");
    player.WaitFor("MainTaskWindowView/Find", 5);
    player.Tap("MainTaskWindowView/Find");
  }
  static constexpr Vec3i kGrassBesideSky{35, 141, 0};

  // A cell next to the one Sky stands on whose grass a tap reaches, clear of Sky and of the hand.
  static Vec3i GrassBesideSky() {
    const Vec3i standsOn = SkysAI()->CurrentCell();
    for (const Vec3i step : {Vec3i(1, 0, 0), Vec3i(-1, 0, 0), Vec3i(0, 1, 0), Vec3i(0, -1, 0)}) {
      const Vec2 grass(Camera::Main()->WorldToScreen(WorldUtil::CellPos2WorldPos(standsOn + step)));
      if (!LandsOnTheInterface(grass) && !RegistTapDown::TakerAt(Camera::Main(), grass) &&
          !ArrowHelper::WalkerUnderTheHandAt(grass))
        return standsOn + step;
    }
    ADD_FAILURE() << "no grass beside Sky";
    return standsOn;
  }

  // The tap shows Sky's ask and opens its food beside it.
  void TapSkyInTheOpen() {
    StandSkyInTheOpen();
    LetSkyStand(player);
    player.Tap(SkysAI()->GetNode()->Find("Body/Figure"));
    player.WaitFor("ElfFeedView", 2);
  }

  // The tap on Sky far from the middle of the view sets the camera gliding to it.
  void TapSkyFarFromTheMiddle() {
    constexpr Vec3i kFarFromTheMiddle{29, 131, 0};
    PutTheTaskWindowAway(player);
    StandSkyOn(kFarFromTheMiddle);
    LetSkyStand(player);
    player.Tap(SkysAI()->GetNode()->Find("Body/Figure"));
    player.Step(0.1);
  }

  // The tap also offers to feed Sky: the back key shuts that offer, and the ask stays. Another elf
  // that walks by below Sky hangs its own food over Sky for a moment: the player waits for it to
  // pass.
  void TapSky() {
    StandSkyInTheOpen();
    LetSkyStand(player);
    const Vec2 middle = SkysFigureOnScreen().center();
    player.WaitUntil("Sky clear of the other elves' food", [middle] { return ReachesSky(middle); });
    player.Tap(ScreenPoint{middle.x, middle.y});
    player.WaitFor(std::string(kSkysAsk) + "/ItemRoot/Text", 5);
    player.WaitFor("ElfFeedView", 2);
    PutTheFoodAway();
  }

  // A reader takes the ask in, looks at something else for a while and clicks where it was read.
  void ClickWhereTheAskWasReadAfter(double seconds) {
    const std::optional<Vec2> seen = player.OnScreen(std::string(kSkysAsk) + "/ItemRoot/Text");
    ASSERT_TRUE(seen);
    player.Wait(seconds);
    player.Click(ScreenPoint{seen->x, seen->y});
    player.WaitUntilGone(kSkysAsk, 5);
    player.WaitUntilQuiet();
  }

  void PutTheFoodAway() {
    player.Back();
    player.WaitUntilGone("ElfFeedView", 2);
  }

  // The food put away, a tap on the ask hands its goods over.
  void PutTheFoodAwayAndTapTheAsk() {
    PutTheFoodAway();
    player.Tap(std::string(kSkysAsk) + "/Button");
    player.WaitUntilGone(kSkysAsk, 5);
    player.WaitUntilQuiet();
  }

  // Sky's food button, which hangs over its head, leaves the ask's goods in sight.
  void ExpectTheAsksGoodsInSight() {
    const Rect goods = ScreenRect(player.Find(std::string(kSkysAsk) + "/ItemRoot/Icon"));
    for (const Handle<Node>& food : screen_search::FindAll("ClickBehaviourShowView/Center/FoodBtn"))
      EXPECT_FALSE(goods.Overlaps(ScreenRect(food))) << food->Path();
  }

  // The food button that hangs over a character, if it has one.
  static Handle<Node> FoodButtonOf(const Handle<Node>& character) {
    for (const Handle<Node>& shown : Game::UI()->PendNode()->Children()) {
      if (const auto button = shown->Get<ClickBehaviourShowView>();
          button && button->Target() == character)
        return shown->FindDeep("FoodBtn");
    }
    return nullptr;
  }

  bool TaskDone() {
    return server.Look([](sandbox::Player& farmer) {
      const std::vector<int> done = sandbox::CompletedTasks(farmer);
      return std::ranges::find(done, kSkysTask) != done.end();
    });
  }
};

// A new farmer holds four sheaves: with one left Sky is told no, and with two Sky takes them.
TEST_F(ElfAskJourney, SkyAsksForTheWheatOfItsTaskAndTakesItOnceThePlayerHasEnough) {
  const auto holdWheat = [&](int count) {
    const int held = server.Stock(kWheat);
    server.Arrange([&](sandbox::Player& farmer) {
      if (held > count) sandbox::Pay(farmer, sandbox::Items(kWheat, held - count));
      if (held < count) sandbox::Grant(farmer, sandbox::Items(kWheat, count - held));
    });
    player.Sync();
  };
  const std::string count = std::string(kSkysAsk) + "/ItemRoot/Text";
  holdWheat(1);
  TapSky();
  player.Shot("Sky asks for wheat");
  ExpectTheAsksGoodsInSight();
  EXPECT_EQ(player.Reads(count), "<color=#df4843>1</color>/2");
  player.Tap(std::string(kSkysAsk) + "/Button");
  player.WaitUntil("the word that there is too little",
                   [&] { return player.SeesText(Game::Localize("Exl_Explore_Event_FailTip_2")); });
  player.Shot("too little wheat");
  EXPECT_TRUE(player.Sees(kSkysAsk));
  player.WaitUntilGone(kSkysAsk, 16);
  EXPECT_TRUE(SkysAI()->IsIdle()) << "Sky wanders on once its ask has gone";
  EXPECT_EQ(server.Count<protos::TrySpendItem_C>(), 0);

  holdWheat(2);
  // A while later the player comes back to Sky.
  player.Wait(2);
  TapSky();
  player.Shot("Sky is given wheat");
  player.Tap(std::string(kSkysAsk) + "/Button");
  player.WaitUntilGone(kSkysAsk, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TrySpendItem_C>(), 1);
  EXPECT_EQ(server.Stock(kWheat), 0);
  EXPECT_TRUE(TaskDone());
}

// The orders and the feed mill have taken a newcomer's last sheaf before the second era: Hazel's
// words on Sky say where more wheat grows, where the ask's count of nought and the word that there
// was too little were all that the newcomer met.
using SkysWordsJourney = Journey;

TEST_F(SkysWordsJourney, TellAFarmerWithNoWheatLeftWhereMoreGrows) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::GiveStartingFarmCharacters(farmer);
    sandbox::CompleteTask(farmer, 10013);
  });
  if (const int held = server.Stock(kWheat); held > 0) {
    server.Arrange(
        [held](sandbox::Player& farmer) { sandbox::Pay(farmer, sandbox::Items(kWheat, held)); });
  }
  server.SetLevel(2);
  player.EnterIsland();
  HearTheDialog(player, {kSkysWords, kSkysWordsOnWheat});
  EXPECT_EQ(server.Stock(kWheat), 0);
}

// The ask stands over Sky's head and leaves Sky in sight, where its bubble hung from Sky's feet
// and hid all of Sky but the shoes: a newcomer told to tap Sky saw wheat where Sky had been.
TEST_F(ElfAskJourney, TheAskStandsOverSkysHead) {
  TapSky();
  player.Shot("the ask over Sky's head");
  const Rect figure = SkysFigureOnScreen();
  for (const char* part : {"Button", "ItemRoot"}) {
    const Rect ask = ScreenRect(player.Find(std::string(kSkysAsk) + "/" + part));
    EXPECT_GE(ask.y, figure.max().y - figure.height * 0.1f) << part << " over Sky's figure";
  }
}

// The tap on Sky also opens the food beside it, whose catcher of taps lies over the island: a tap
// on the ask goes through to the ask, where it only put the food away.
TEST_F(ElfAskJourney, TheAskTakesATapWhileSkysFoodIsOpen) {
  TapSkyInTheOpen();
  player.Wait(0.5);
  player.Shot("the ask beside the food");
  const std::optional<Vec2> ask = player.OnScreen(std::string(kSkysAsk) + "/Button");
  ASSERT_TRUE(ask);
  player.Tap(ScreenPoint{ask->x, ask->y});
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("ElfFeedView"));
  EXPECT_EQ(server.Count<protos::TrySpendItem_C>(), 1);
  EXPECT_TRUE(TaskDone());
}

// The camera glides to a tapped Sky before its food opens: a back key on the way puts the food
// away before it opens, and the next tap brings it as before, for the next back key to shut.
TEST_F(ElfAskJourney, ABackKeyWhileTheCameraGlidesToSkyPutsItsFoodAway) {
  TapSkyFarFromTheMiddle();
  ASSERT_FALSE(player.Sees("ElfFeedView")) << "the camera is still on its way";
  player.Back();
  player.Wait(2);
  player.Shot("the food put away on the way");
  EXPECT_FALSE(player.Sees("ElfFeedView"));
  EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));

  player.Wait(16);
  player.Tap(SkysAI()->GetNode()->Find("Body/Figure"));
  player.WaitFor("ElfFeedView", 2);
  PutTheFoodAway();
}

// A glide to a tapped Sky that another glide cuts short brings no food: the back key after it is
// heard as on the bare island and offers to quit, where the hold left for the food that never came
// swallowed it.
TEST_F(ElfAskJourney, ABackKeyAfterAGlideToSkyCutShortOffersToQuit) {
  TapSkyFarFromTheMiddle();
  const Handle<CameraController> camera = CameraController::Instance();
  camera->SmoothMove(camera->GetNode()->Position() + Vec3(1, 0, 0), 0.3f);
  player.Wait(2);
  ASSERT_FALSE(player.Sees("ElfFeedView"));
  player.Back();
  player.WaitFor("Popup_tip_twoBtnOneX", 2);
}

// The food opens beside Sky with the ask that the same tap shows, and keeps clear of it: a player
// who reads the food's words first and then taps the ask's wheat hands it over, where the food lay
// over the ask's left half and the tap there only put the food away.
TEST_F(ElfAskJourney, SkysFoodKeepsClearOfItsAsk) {
  TapSkyInTheOpen();
  player.Wait(0.5);
  player.Shot("the food clear of the ask");
  const Rect food = ScreenRect(player.Find("ElfFeedView/Body"));
  for (const char* part : {"Button", "ItemRoot"})
    EXPECT_FALSE(food.Overlaps(ScreenRect(player.Find(std::string(kSkysAsk) + "/" + part))))
        << part;
  player.Wait(2.5);
  const Rect wheat = ScreenRect(player.Find(std::string(kSkysAsk) + "/ItemRoot/Icon"));
  player.Click(ScreenPoint{wheat.x + wheat.width / 4, wheat.center().y});
  player.WaitUntilQuiet();
  EXPECT_TRUE(TaskDone());
}

// A player reads the ask before reaching for it and clicks where it was seen: Sky waits by its ask
// while it shows, where Sky walked off with the ask and its food, and the click fell beside them,
// put the food away and handed nothing over. Once the ask has gone Sky wanders on.
TEST_F(ElfAskJourney, SkyWaitsByItsAskForAPlayerWhoReadsItFirst) {
  TapSkyInTheOpen();
  ClickWhereTheAskWasReadAfter(3);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
  EXPECT_TRUE(TaskDone());
  EXPECT_TRUE(SkysAI()->IsIdle()) << "Sky wanders on";
}

// The same tap opens Sky's food beside the ask, and a newcomer reads the food's words first: the
// ask is still there ten seconds on, where it had gone at five and the click on it only put the
// food away. Left alone once the food is put away, an ask goes in the end, and the next tap on Sky
// shows it again.
TEST_F(ElfAskJourney, TheAskOutlastsAReadingOfTheFoodBesideIt) {
  TapSkyInTheOpen();
  PutTheFoodAway();
  player.Wait(16);
  EXPECT_FALSE(player.Sees(kSkysAsk));

  TapSkyInTheOpen();
  ClickWhereTheAskWasReadAfter(10);
  EXPECT_TRUE(TaskDone());
}

// Sky, eating, is at work where the task's hand points: a tap on Sky still shows the ask, and Sky
// goes on eating, where the tap on a working elf only opened its food and the wheat could not go.
TEST_F(ElfAskJourney, SkyAtWorkShowsItsAskAndTakesTheWheat) {
  StandSkyInTheOpen();
  SkysAI()->StartToEatFood(nullptr, nullptr, SkysAI()->GetNode(), {}, {});
  ASSERT_TRUE(SkysAI()->IsWork());
  LetSkyStand(player);
  player.Click(SkysAI()->GetNode()->Find("Body/Figure"));
  player.WaitFor(std::string(kSkysAsk) + "/ItemRoot/Text", 3);
  player.WaitFor("ElfFeedView", 2);
  player.Shot("Sky's ask at work");
  EXPECT_TRUE(SkysAI()->IsWork()) << "Sky goes on eating";
  PutTheFoodAwayAndTapTheAsk();
  EXPECT_EQ(server.Count<protos::TrySpendItem_C>(), 1);
  EXPECT_TRUE(TaskDone());
}

// The cake over Sky is Sky's food button, and a newcomer told to tap Sky taps it: the press shows
// the ask beside the food, where it opened the food alone and the wheat could not go.
TEST_F(ElfAskJourney, ThePressOnSkysFoodButtonShowsItsAsk) {
  StandSkyInTheOpen();
  LetSkyStand(player);
  const Handle<Node> food = FoodButtonOf(SkysAI()->GetNode());
  ASSERT_TRUE(food);
  player.Click(food);
  player.WaitFor(std::string(kSkysAsk) + "/Button", 3);
  player.WaitFor("ElfFeedView", 2);
  player.Shot("Sky's ask after its food button");
  PutTheFoodAwayAndTapTheAsk();
  EXPECT_TRUE(TaskDone());
}

// Sky, walking away, stands still while the camera glides to it and the hand shows, for a newcomer
// to tap it under the hand, and wanders on once the hand has gone.
TEST_F(ElfAskJourney, SkyStandsStillUnderTheGoToHand) {
  const auto onScreen = [](Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); };
  const Handle<Node> sky = SkysAI()->GetNode();
  const Vec3i from = SkysAI()->CurrentCell();
  const Vec3i away[] = {from + Vec3i(4, 0, 0), from + Vec3i(-4, 0, 0), from + Vec3i(0, 4, 0),
                        from + Vec3i(0, -4, 0)};
  ASSERT_TRUE(std::ranges::any_of(away, [](Vec3i cell) { return SkysAI()->MoveToTarget(cell); }));
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 2);
  player.Wait(0.5);
  const auto hand = [] {
    return ScreenRect(FindOpenView<WorkNodeView_ArrowGuide2>()->Pointer()).center();
  };
  const Vec2 handBefore = hand();
  const Vec2 skyBefore = onScreen(sky->Position());
  player.Wait(1.5);
  player.Shot("the hand on Sky");
  ASSERT_TRUE(player.Sees(kArrow));
  EXPECT_LT(glm::length(onScreen(sky->Position()) - skyBefore), 5) << "Sky stands under the hand";
  EXPECT_LT(glm::distance(hand(), handBefore), 15) << "the hand bobs where it points";
  player.Wait(task_goto::kArrowSeconds);
  EXPECT_FALSE(player.Sees(kArrow));
  EXPECT_TRUE(SkysAI()->IsIdle()) << "Sky wanders on";
}

// A newcomer taps Sky, puts its food away and, not seeing where to hand the wheat over, takes the
// magnifier of the task: Sky, which waited by its ask, stands still under the hand while the ask
// goes with the glide, and the tap under the hand shows the ask again, where Sky walked off under
// the hand and the tap a moment later fell on the grass.
TEST_F(ElfAskJourney, SkyWaitingByItsAskStandsStillUnderTheGoToHand) {
  PutTheTaskWindowAway(player);
  TapSkyInTheOpen();
  PutTheFoodAway();
  player.Tap("MainTaskView/Content/*[0]");
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 3);
  const auto onScreen = [] {
    return Vec2(Camera::Main()->WorldToScreen(SkysAI()->GetNode()->Position()));
  };
  const Vec2 standing = onScreen();
  player.Wait(1.5);
  player.Shot("Sky still under the hand after its ask");
  EXPECT_LT(glm::distance(onScreen(), standing), 5) << "Sky stands under the hand";
  const Vec2 pointed = HandsPoint();
  TapShowsSkysAsk(pointed);
}

// A newcomer takes the magnifier a second time while Sky stands under the first hand: Sky stands
// under the second as well, and wanders on once that one has gone.
TEST_F(ElfAskJourney, SkyWandersOnAfterASecondGoToHand) {
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 3);
  player.Tap("MainTaskView/Content/*[0]");
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Tap("MainTaskWindowView/Find");
  player.Wait(2);
  EXPECT_FALSE(SkysAI()->IsIdle()) << "Sky stands under the second hand";
  player.WaitUntilGone(kArrow, task_goto::kArrowSeconds + 1);
  player.Wait(2);
  EXPECT_TRUE(SkysAI()->IsIdle()) << "Sky wanders on";
}

// A newcomer's tap on the grass sends Sky off on its way there, and the newcomer takes the
// magnifier while Sky walks, sees the hand and taps its fingertip half a second later, a moment
// and a half after the magnifier: Sky has stopped under the hand, and the tap shows its ask, where
// Sky walked on under the hand and the tap fell on the grass behind it.
TEST_F(ElfAskJourney, ATapAtTheFingertipAMomentAfterTheMagnifierReachesSkyOnItsWay) {
  SendSkyOffAndTakeTheMagnifier();
  player.WaitFor(kArrow, 3);
  const Vec2 seen = HandsFingertip();
  player.Wait(0.5);
  player.Shot("the hand on Sky stopped on its way");
  TapShowsSkysAsk(seen);
}

// Sky, sent off by a tap on the grass, stands under the hand for all of the hand's time, and a
// second tap on the grass beside it, short of its figure, sends it nowhere: a tap under the hand
// reaches it at every moment.
TEST_F(ElfAskJourney, SkyOnItsWayStandsUnderTheHandForTheHandsWholeTime) {
  SendSkyOffAndTakeTheMagnifier();
  player.WaitFor(kArrow, 3);
  const Vec3 standing = SkysAI()->GetNode()->Position();
  int frames = 0;
  int missed = 0;
  for (; player.Sees(kArrow); player.Step()) {
    if (++frames == 60) player.Tap(GrassBesideSky());
    EXPECT_LT(glm::distance(SkysAI()->GetNode()->Position(), standing), 0.01f)
        << "Sky stands still, " << frames / 60.0 << " s into the hand's time";
    if (!TapReachesSky(HandsFingertip())) ++missed;
    if (HasFailure()) break;
  }
  EXPECT_GT(frames, 60 * 3) << "the hand stands its time";
  EXPECT_EQ(missed, 0) << "of " << frames << " frames";
}

// The cabin asks for wheat in a bubble over its roof, Sky stands behind the cabin, and a newcomer
// takes the magnifier. The bubble comes over Sky as the hand shows there, and stands under the
// hand's fingertip: a tap at the fingertip shows Sky's ask, where the cabin took it, wanted more
// wheat than the player held and offered the rest for diamonds.
TEST_F(ElfAskJourney, ATapAtTheFingertipReachesSkyUnderAHousesBubble) {
  BringTheCabinsWishOverSkyUnderTheHand();
  player.Shot("the cabin's bubble over Sky under the hand");
  TapShowsSkysAsk(HandsFingertip());
  EXPECT_FALSE(player.Sees(kCabinsOffer));
}

// The same bubble keeps its own tap beside the hand: the cabin offers the wheat it lacks.
TEST_F(ElfAskJourney, AHousesBubbleUnderTheHandKeepsItsTapBesideTheHand) {
  const Rect bubble = BringTheCabinsWishOverSkyUnderTheHand();
  const Rect hand = ScreenRect(FindOpenView<WorkNodeView_ArrowGuide2>()->Pointer());
  const Vec2 beside((bubble.x + hand.x) / 2, bubble.center().y);
  ASSERT_LT(beside.x, hand.x - 5) << "the bubble stands out beside the hand";
  player.Tap(ScreenPoint{beside.x, beside.y});
  player.WaitFor(kCabinsOffer, 3);
  EXPECT_FALSE(player.Sees(kSkysAsk));
}

// The hand bobs away from what it points at and back, and a player taps where its fingertip is at
// any moment of the bob: the point leaves room below it, where the goat's bubble beside Sky took
// a tap that fell a little short.
TEST_F(ElfAskJourney, ATapAtTheBobbingHandsFingertipReachesSky) {
  StandSkyInTheOpen();
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 3);
  player.Wait(0.5);
  // The farthest that the fingertip goes from the point, over a whole bob.
  Vec2 bob(0);
  for (int frame = 0; frame < 60; ++frame) {
    player.Step();
    const Vec2 away = HandsFingertip() - HandsPoint();
    if (away.y < bob.y) bob = away;
  }
  const Vec2 farthest = HandsPoint() + bob;
  TapShowsSkysAsk(farthest);
}

// Something that stands in front of Sky's feet, where the go-to hand would point: another elf a
// little lower down the island, or the goat's bubble over the goat. Behind Sky's hat stands the
// post of a street lamp, which is drawn behind Sky and so must not take the taps on it.
struct InFront {
  const char* name;
  int character;
  const char* bubble;  // Brought over Sky's feet; none: the character itself is.
};

constexpr InFront kInFront[] = {
    {"Berry", 18021, nullptr},
    {"GoatsBubble", 27001, "AnimalActionTag/reparingNode/repairing"},
};

class ElfAskBehindJourney : public ElfAskJourney, public testing::WithParamInterface<InFront> {
 protected:
  void StandInFrontOfSky(const InFront& test) {
    const FarmElfAIController& characters = FarmElfAIController::Instance();
    Handle<FarmElfAI_Common> other = characters.GetHeroByCid(test.character);
    if (!other) other = characters.GetAnimalNpcByCid(test.character);
    ASSERT_TRUE(other);
    const Handle<FarmElf_AI> ai = other->FarmAi();
    ai->StartOrStopBehaviour(false);
    ai->ClickClear();
    const Vec3 feet = SkysAI()->GetNode()->Position();
    ai->SetPosition(feet - Vec3(0, 0.4f, 0));
    player.Step();
    if (!test.bubble) return;
    // The bubble settles beside its character as it turns: brought closer a few times over.
    for (int tries = 0; tries < 3; ++tries) {
      const Vec3 under =
          Camera::Main()->ScreenToGround(ScreenRect(player.Find(test.bubble)).center());
      ai->SetPosition(ai->GetNode()->Position() + Vec3(feet.x - under.x, feet.y - under.y, 0));
      player.Wait(0.5);
    }
  }

  // Berry stands still beside Sky, and its food button hangs over its head, so far above its feet
  // on the screen.
  struct BerrysButton {
    Handle<FarmElf_AI> ai;
    Handle<Node> button;
    Vec2 aboveTheFeet{};
    Vec2 size{};
  };

  // Berry stands still in the open beside Sky, and the magnifier's hand points at Sky.
  BerrysButton BerryBesideSkyUnderTheHand() {
    StandSkyInTheOpen();
    BerrysButton berry{FarmElfAIController::Instance().GetHeroByCid(18021)->FarmAi()};
    berry.ai->StartOrStopBehaviour(false);
    berry.ai->ClickClear();
    player.Step();
    const Handle<Node> button = FoodButtonOf(berry.ai->GetNode());
    EXPECT_TRUE(button && button->ActiveInTree()) << "Berry's food button shows";
    if (!button || !button->ActiveInTree()) return berry;
    berry.button = button;
    const Rect seen = ScreenRect(button);
    berry.aboveTheFeet =
        seen.center() - Vec2(Camera::Main()->WorldToScreen(berry.ai->GetNode()->Position()));
    berry.size = seen.size();
    player.WaitFor("MainTaskWindowView/Find", 5);
    player.Tap("MainTaskWindowView/Find");
    player.WaitFor(kArrow, 3);
    player.Wait(0.5);
    return berry;
  }

  // Berry steps to where its food button hangs over a point of the screen.
  void BringBerrysButtonTo(const BerrysButton& berry, Vec2 point) {
    berry.ai->SetPosition(Camera::Main()->ScreenToGround(point - berry.aboveTheFeet));
    player.Step();
  }
};

// A player taps where the hand points, on Sky, with another elf or a bubble in front of Sky's feet:
// the hand points at a spot of Sky that a tap reaches, and the tap there shows the ask, where the
// hand pointed at Sky's feet and the tap went to what stood in front.
TEST_P(ElfAskBehindJourney, ATapWhereTheGoToHandPointsReachesSky) {
  StandSkyInTheOpen();
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 3);
  StandInFrontOfSky(GetParam());
  const Vec2 feet(Camera::Main()->WorldToScreen(SkysAI()->GetNode()->Position()));
  // The hand hands a tap under it on to Sky past a bubble, so the bubble is seen over the feet.
  if (GetParam().bubble) {
    ASSERT_TRUE(ScreenRect(player.Find(GetParam().bubble)).Contains(feet))
        << GetParam().name << " stands in front of Sky's feet";
  } else {
    ASSERT_FALSE(ReachesSky(feet)) << GetParam().name << " stands in front of Sky's feet";
  }
  player.Wait(0.5);
  const Vec2 pointed = HandsPoint();
  player.Shot("the hand on Sky behind " + std::string(GetParam().name));
  TapShowsSkysAsk(pointed);
}

// On the shore behind the pier, the pier's picture stands in front of all of Sky and takes every
// tap on it: Sky walks on out from behind it, and the hand follows it to where a tap reaches it,
// where Sky stood still behind the pier and the tap under the hand opened the orders.
TEST_F(ElfAskBehindJourney, SkyHiddenBehindThePierWalksOutUnderTheHand) {
  constexpr Vec3i kBehindThePier{28, 129, 0};
  player.WaitFor("MainTaskWindowView/Find", 5);
  StandSkyOn(kBehindThePier);
  LetSkyStand(player);
  ASSERT_FALSE(ReachesSky(Vec2(Camera::Main()->WorldToScreen(SkysAI()->GetNode()->Position()))));
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 3);
  player.WaitUntil("the hand on a part of Sky that a tap reaches",
                   [&] { return player.Sees(kArrow) && ReachesSky(HandsPoint()); });
  player.Shot("the hand on Sky out from behind the pier");
  const Vec2 pointed = HandsPoint();
  TapShowsSkysAsk(pointed);
  EXPECT_FALSE(player.Sees("OrderView"));
}

// Sky wanders behind a tree, whose crown hides most of it and takes the taps there. A newcomer
// follows the magnifier, takes a moment to find the hand and taps its fingertip: Sky has stepped
// out onto open grass beside the tree and stands there under the hand, and the tap shows its ask,
// where Sky stood hidden under a hand on the tree and the tap cleared the tree.
TEST_F(ElfAskBehindJourney, SkyHiddenBehindATreeStepsOutAndStandsUnderTheHand) {
  constexpr Vec3i kBehindATree{43, 133, 0};
  const auto body = [] {
    return Vec2(Camera::Main()->WorldToScreen(SkysAI()->GetNode()->Position() + Vec3(0, 0.5f, 0)));
  };
  player.WaitFor("MainTaskWindowView/Find", 5);
  StandSkyOn(kBehindATree);
  BringUnder(player, SkysAI()->GetNode()->Position(), Vec2(Screen::Size()) / 2.f);
  ASSERT_FALSE(ReachesSky(body())) << "the tree hides Sky";
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 3);
  player.Wait(1.5);
  player.Shot("Sky beside the tree under the hand");
  EXPECT_TRUE(ReachesSky(body())) << "Sky stands in the open";
  const Vec2 standing = body();
  player.Wait(1.5);
  EXPECT_LT(glm::distance(body(), standing), 5) << "Sky stands still under the hand";
  const Vec2 fingertip = HandsFingertip();
  TapShowsSkysAsk(fingertip);
}

// A place where all of Sky is hidden: behind the barn's picture, or on the shore behind the pier,
// with no open grass near.
struct Hiding {
  const char* name;
  Vec3i cell;
};

constexpr Hiding kHidings[] = {
    {"Barn", {34, 145, 0}}, {"Pier", {28, 129, 0}}, {"Beehive", {26, 145, 0}}};

class ElfAskHiddenJourney : public ElfAskJourney, public testing::WithParamInterface<Hiding> {};

// Sky wanders where something hides all of it. A newcomer follows the magnifier and taps the
// hand's fingertip at whatever moment the hand shows: Sky has walked out into the open first and
// stands there, and the tap reaches it for the hand's whole time. Behind the barn the hand showed
// on the hidden Sky, its step stopped at the barn's corner, and a tap under the hand went to what
// stood in front; behind the pier the hand stood on the pier, which opened the orders, until Sky
// had walked out.
TEST_P(ElfAskHiddenJourney, ATapAtTheHandsFingertipReachesSkyForTheHandsWholeTime) {
  player.WaitFor("MainTaskWindowView/Find", 5);
  StandSkyOn(GetParam().cell);
  BringUnder(player, SkysAI()->GetNode()->Position(), Vec2(Screen::Size()) / 2.f);
  ASSERT_FALSE(ReachesSky(Vec2(Camera::Main()->WorldToScreen(SkysAI()->GetNode()->Position()))));
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 5);
  player.Shot("the hand on Sky out from its hiding place");
  int frames = 0;
  int missed = 0;
  double firstMiss = -1;
  for (; player.Sees(kArrow); player.Step()) {
    ++frames;
    if (ReachesSky(SkysMiddle()) && TapReachesSky(HandsFingertip())) continue;
    if (missed++ == 0) firstMiss = frames / 60.0;
  }
  EXPECT_GT(frames, 60 * 3) << "the hand stands its time";
  EXPECT_EQ(missed, 0) << "of " << frames << " frames, the first missed at " << firstMiss << " s";
}

bool Within(Handle<Node> node, const Handle<Node>& root) {
  for (; node; node = node->Parent()) {
    if (node == root) return true;
  }
  return false;
}

// The bubbles over the map that show where the hand's picture is, the hand's own aside.
std::vector<std::string> BubblesUnderTheHand() {
  const Ref<WorkNodeView_ArrowGuide2> view = FindOpenView<WorkNodeView_ArrowGuide2>();
  const Rect hand = ScreenRect(view->Pointer());
  std::vector<std::string> seen;
  for (const float x : {hand.min().x, hand.center().x, hand.max().x}) {
    for (const float y : {hand.min().y, hand.center().y, hand.max().y}) {
      for (const engine::Hit& hit :
           engine::PointerDispatcher::Current().HitTest(Vec2(x, y), engine::HitFor::Sight)) {
        if (!hit.object || !Game::UI()->LiesOnTheBubbles(hit.object)) continue;
        if (Within(hit.object, view->gameobject)) continue;
        seen.push_back(hit.object->name);
      }
    }
  }
  return seen;
}

// Sky, stepped out of its hiding place, stands where the hand below it lies on no building's
// bubble: from behind the beehive it stood over the lighthouse's clock, which takes no tap, and the
// hand lay on that bubble as if it pointed at the lighthouse.
TEST_P(ElfAskHiddenJourney, TheHandBelowSkyLiesOnNoBubble) {
  player.WaitFor("MainTaskWindowView/Find", 5);
  StandSkyOn(GetParam().cell);
  BringUnder(player, SkysAI()->GetNode()->Position(), Vec2(Screen::Size()) / 2.f);
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 5);
  player.Wait(0.5);
  player.Shot("the hand below Sky");
  EXPECT_THAT(BubblesUnderTheHand(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachHiding, ElfAskHiddenJourney, testing::ValuesIn(kHidings),
                         [](const auto& info) { return std::string(info.param.name); });

// A slow Sky wanders behind the barn and takes longer to step out into the open than the hand
// waits for it: the hand shows on Sky on its way, and Sky, once out, stands under it for all of the
// hand's time. A newcomer who taps the fingertip in the hand's last second shows the ask, where the
// hold, counted from the magnifier, ran out first and Sky wandered off from under the hand.
TEST_F(ElfAskJourney, AfterALongStepOutSkyStandsUnderTheHandToItsLastSecond) {
  constexpr Vec3i kBehindTheBarn{34, 145, 0};
  player.WaitFor("MainTaskWindowView/Find", 5);
  StandSkyOn(kBehindTheBarn);
  // Two seconds and a half a cell, where Sky takes a third of a second.
  SkysAI()->workSpeed = 2.5f;
  BringUnder(player, SkysAI()->GetNode()->Position(), Vec2(Screen::Size()) / 2.f);
  // Sky wanders as it will, till the magnifier holds it.
  SkysAI()->StartOrStopBehaviour(true);
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 5);
  const auto feet = [] { return SkysAI()->GetNode()->Position(); };
  const Vec3 shownAt = feet();
  player.Step(0.2);
  ASSERT_GT(glm::distance(feet(), shownAt), 0.01f) << "Sky still steps out as the hand shows";
  // Frames into the hand's time, and those since Sky last moved.
  int frames = 12;
  int still = 0;
  std::optional<Vec3> standing;
  for (Vec3 last = feet(); frames < (task_goto::kArrowSeconds - 0.15) * 60; ++frames) {
    player.Step();
    still = glm::distance(feet(), last) < 1e-4f ? still + 1 : 0;
    last = feet();
    if (!standing && still == 12) standing = feet();
    if (standing) {
      EXPECT_LT(glm::distance(feet(), *standing), 1e-4f)
          << "Sky stands under the hand, " << frames / 60.0 << " s into its time";
      EXPECT_FALSE(SkysAI()->IsIdle()) << "Sky is held, " << frames / 60.0 << " s into its time";
    }
    if (HasFailure()) break;
  }
  ASSERT_TRUE(standing) << "Sky out in the open";
  ASSERT_TRUE(player.Sees(kArrow));
  player.Shot("Sky under the hand in its last second");
  TapShowsSkysAsk(HandsFingertip());
}

// Sky wanders behind the activity centre, at the edge of the clouds, with Berry standing beside it,
// and the open grass nearest lies under the clouds, where no elf may walk. A newcomer follows the
// magnifier: Sky steps out onto grass that it may stand on and stands there for all of the hand's
// time, where it stepped towards the clouds, gave its step up at their edge and wandered off under
// the hand.
TEST_F(ElfAskJourney, SkyBehindTheActivityCentreStepsOutOntoGrassItMayStandOn) {
  constexpr Vec3i kBehindTheActivityCentre{35, 151, 0};
  constexpr Vec3i kBesideIt{34, 151, 0};
  PutTheTaskWindowAway(player);
  StandSkyOn(kBehindTheActivityCentre);
  const Handle<FarmElf_AI> berry = FarmElfAIController::Instance().GetHeroByCid(18021)->FarmAi();
  berry->StartOrStopBehaviour(false);
  berry->ClickClear();
  berry->SetPosition(WorldUtil::CellPos2WorldPos(kBesideIt));
  BringUnder(player, SkysAI()->GetNode()->Position(), Vec2(Screen::Size()) / 2.f);
  ASSERT_FALSE(ReachesSky(Vec2(Camera::Main()->WorldToScreen(SkysAI()->GetNode()->Position()))));
  player.Tap("MainTaskView/Content/*[0]");
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 5);
  player.Wait(1.5);
  player.Shot("Sky out from behind the activity centre under the hand");
  const Vec3 standing = SkysAI()->GetNode()->Position();
  EXPECT_TRUE(World::Current()->CheckPosWalk(SkysAI()->Sid(), SkysAI()->CurrentCell().x,
                                             SkysAI()->CurrentCell().y))
      << "Sky stands on grass that it may walk on";
  player.WaitUntilGone(kArrow, task_goto::kArrowSeconds);
  EXPECT_LT(glm::distance(SkysAI()->GetNode()->Position(), standing), 0.01f)
      << "Sky stands under the hand";
}

// Berry walks up beside Sky just as the player reaches for the go-to hand, its food button, which
// hangs over its head, coming over the point under the hand: the tap there still reaches Sky, where
// the button took it and opened Berry's food.
TEST_F(ElfAskBehindJourney, AnotherElfsFoodButtonUnderTheHandLeavesTheTapToSky) {
  const BerrysButton berry = BerryBesideSkyUnderTheHand();
  ASSERT_TRUE(berry.button);
  const Vec2 pointed = HandsPoint();
  BringBerrysButtonTo(berry, pointed);
  const Vec2 feet(Camera::Main()->WorldToScreen(berry.ai->GetNode()->Position()));
  ASSERT_TRUE(Rect::FromMinMax(feet + berry.aboveTheFeet - berry.size / 2.f,
                               feet + berry.aboveTheFeet + berry.size / 2.f)
                  .Contains(pointed));
  player.Shot("Berry's food button under the hand on Sky");
  TapShowsSkysAsk(pointed);
}

// Berry stands in front of Sky, lower down the island, just as the go-to hand points at Sky: its
// food button, which hangs over its head, comes over Sky's figure above the hand. The button steps
// aside and Sky stands in sight where the hand points, where a newcomer saw a cup of tea over the
// hand and no Sky.
TEST_F(ElfAskBehindJourney, AnotherElfsFoodButtonLeavesSkyInSightAboveTheHand) {
  const BerrysButton berry = BerryBesideSkyUnderTheHand();
  ASSERT_TRUE(berry.button);
  const Rect sky = SkysFigureOnScreen();
  BringBerrysButtonTo(berry, sky.center());
  ASSERT_FALSE(ScreenRect(FindOpenView<WorkNodeView_ArrowGuide2>()->Pointer()).Overlaps(sky))
      << "Sky stands above the hand";
  player.Shot("Berry in front of Sky under the hand");
  EXPECT_FALSE(berry.button->ActiveInTree() && ScreenRect(berry.button).Overlaps(sky))
      << "Berry's food button hides Sky above the hand";
  EXPECT_TRUE(FoodButtonOf(SkysAI()->GetNode())->ActiveInTree()) << "Sky's own button stays";
}

INSTANTIATE_TEST_SUITE_P(EachInFront, ElfAskBehindJourney, testing::ValuesIn(kInFront),
                         [](const auto& info) { return std::string(info.param.name); });

// A newcomer finds Sky as the task shows it: the magnifier's hand points at Sky as it wanders, a
// tap there shows the ask, and the ask takes the wheat, which counts for the task and pays its 25
// coins. The goat beside Sky asks for other goods, so that its bubble is not taken for Sky's ask.
TEST_F(ElfAskJourney, ANewcomerFindsSkyByTheMagnifierAndHandsOverTheWheat) {
  const int coins = server.Coins();
  const int wheat = server.Stock(kWheat);
  ASSERT_GE(wheat, 2);
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Click("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 3);
  player.Wait(0.5);
  player.Tap(SkysAI()->GetNode()->Find("Body/Figure"));
  player.WaitFor(std::string(kSkysAsk) + "/Button", 3);
  player.Shot("Sky asks where the hand pointed");
  ExpectTheAsksGoodsInSight();
  EXPECT_EQ(player.Reads(std::string(kSkysAsk) + "/ItemRoot/Text"),
            fmt::format("<color=#409b63>{}</color>/2", wheat));
  const auto goatsFood = player.Find("AnimalActionTag/reparingNode/repairing/icon (1)");
  EXPECT_NE(goatsFood->Get<Image>()->sprite,
            player.Find(std::string(kSkysAsk) + "/ItemRoot/Icon")->Get<Image>()->sprite);
  player.WaitFor("ElfFeedView", 2);
  PutTheFoodAwayAndTapTheAsk();
  EXPECT_TRUE(TaskDone());
  EXPECT_EQ(server.Stock(kWheat), wheat - 2);
  EXPECT_EQ(server.Coins(), coins + 25);
}

// A quick click of the mouse on the window's magnifier leads to Sky, and reaches nothing of the
// island that stands behind the magnifier.
TEST_F(ElfAskJourney, AQuickClickOnTheMagnifierLeadsToSky) {
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Wait(1);
  player.Click("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 3);
  player.Shot("the hand on Sky after a click");
  EXPECT_FALSE(player.Sees("MainTaskWindowView"));
}

// The round magnifier on the window's corner stands half out of the card, over the island. A tap
// on that outer half, with the warehouse behind it, leads to Sky and opens nothing of the
// warehouse.
TEST_F(ElfAskJourney, ATapOnTheMagnifiersOuterHalfLeadsToSkyAndNotTheBuildingBehind) {
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Wait(1);
  const Vec2 outer = OuterHalfOfTheMagnifier(player);
  BringUnder(player, PictureOf(island::kWarehouse)->Position(), outer);
  ASSERT_TRUE(player.Sees("MainTaskWindowView/Find"));
  player.Tap(ScreenPoint{outer.x, outer.y});
  player.WaitFor(kArrow, 3);
  player.Wait(1);
  player.Shot("the hand on Sky after a tap on the magnifier's outer half");
  EXPECT_FALSE(player.Sees("BuildUp"));
  EXPECT_FALSE(player.Sees("MainTaskWindowView"));
}

// The window closes itself a while after it opens, but not under a finger held on it: a press on
// the magnifier as that time runs out still leads to Sky, where the window went from under the
// finger and the release fell on the warehouse behind.
TEST_F(ElfAskJourney, TheWindowStaysUnderAFingerHeldOnTheMagnifierPastItsTime) {
  player.WaitFor("MainTaskWindowView/Find", 5);
  const Vec2 outer = OuterHalfOfTheMagnifier(player);
  BringUnder(player, PictureOf(island::kWarehouse)->Position(), outer);
  player.Press(ScreenPoint{outer.x, outer.y});
  player.Wait(6);
  EXPECT_TRUE(player.Sees("MainTaskWindowView/Find"));
  player.Lift();
  player.WaitFor(kArrow, 3);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("BuildUp"));
  EXPECT_FALSE(player.Sees("MainTaskWindowView"));
}

// The window of Sky's task stands over the island. A tap on its picture of the wheat, beside the
// magnifier, stays with the window, where it went through to the warehouse standing behind and
// opened the warehouse's upgrade; the magnifier then leads to Sky.
TEST_F(ElfAskJourney, ATapOnTheWindowsPictureReachesNoBuildingBehindIt) {
  constexpr char kPicture[] = "MainTaskWindowView/TargetNode2/Image (1)";
  player.WaitFor(kPicture, 5);
  const Vec2 picture = player.OnScreen(kPicture).value();
  const Camera& camera = *Camera::Main();
  const Vec3 warehouse = PictureOf(island::kWarehouse)->Position();
  const Vec3 behind = camera.ScreenToWorld({picture.x, picture.y, 0});
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  CameraController::Instance()->SmoothMove(
      camera.ScreenToWorld({middle.x, middle.y, 0}) + warehouse - behind, 0.2f);
  player.Wait(0.5);
  player.Tap(ScreenPoint{picture.x, picture.y});
  player.Wait(1);
  player.Shot("the window after a tap on its picture");
  EXPECT_FALSE(player.Sees("BuildUp"));
  ASSERT_TRUE(player.Sees("MainTaskWindowView/Find"));
  player.Click("MainTaskWindowView/TargetNode2/fangdajing_image");
  player.WaitFor(kArrow, 3);
  EXPECT_FALSE(player.Sees("BuildUp"));
}

// The cabin's wish makes way for words that come over it, and for a moment keeps the taps where it
// stood; where Sky's ask is seen beneath it, the ask takes them: a newcomer's tap on the apple
// tree's bubble, under a house's wish that had made way unseen, fed the house.
TEST_F(ElfAskJourney, TheAskSeenWhereTheCabinsWishMadeWayTakesTheTap) {
  PutTheTaskWindowAway(player);
  StandSkyOn({24, 140, 0});
  BringUnder(player, WorldUtil::CellPos2WorldPos(Vec3i(island::kCabin, 0)),
             Vec2(Screen::Size()) / 2.f);
  const auto data = MakeRef<FarmAskForTaskTagData>(SkysAI()->GetNode(), ViewLayer::Tags);
  data->Sid = kSky;
  data->MainTask = Injected<IMainTaskModule>()->GetWipMainTask(kSkysTask);
  ShowEntity<FarmAskForTaskTagLogic>(EntityUtilKeys::KeyFarmAskForTaskTag, data);
  player.Step();
  const Handle<Node> wish = CabinsWish();
  const Handle<Node> ask = player.Find(std::string(kSkysAsk) + "/Button");
  const Camera& camera = *Camera::Main();
  SkysAI()->SetPosition(SkysAI()->GetNode()->Position() +
                        camera.ScreenToGround(ScreenRect(wish).center()) -
                        camera.ScreenToGround(ScreenRect(ask).center()));
  player.Step();
  ShowTalkTag(SkysAI()->GetNode(), Vec3(30, 130, 0), "elf_talk_moss_sun");
  player.Step();
  player.Step();
  const Handle<CanvasGroup> fade = wish->Parent()->Get<CanvasGroup>();
  ASSERT_TRUE(fade && fade->alpha == 0) << "the wish makes way for the words";
  player.Shot("Sky's ask where the cabin's wish made way");
  const Vec2 seen = ScreenRect(ask).center();
  player.Tap(ScreenPoint{seen.x, seen.y});
  player.WaitUntil("Sky takes the wheat",
                   [&] { return server.Count<protos::TrySpendItem_C>() == 1; });
  player.WaitUntilQuiet();
  EXPECT_TRUE(TaskDone());
  EXPECT_FALSE(player.Sees(kCabinsOffer));
  EXPECT_EQ(server.Count<protos::TryFinishFeedOrder_C>(), 0) << "the cabin is not fed";
}

// On a small laptop's window Sky stands just above the cabin's bubble, which asks for wheat as Sky
// does. The magnifier's hand, which hangs below Sky's feet, lies on open grass beside Sky, where it
// lay on the cabin's bubble and a newcomer told to tap the wheat in its bubble fed the cabin.
class ElfAskOnASmallWindowJourney : public ElfAskJourney {
 protected:
  void SetUp() override {
    player.UseASmallLaptopsWindow();
    ElfAskJourney::SetUp();
  }
};

TEST_F(ElfAskOnASmallWindowJourney, TheHandBelowSkyLiesOnNoHousesBubble) {
  PutTheTaskWindowAway(player);
  StandSkyOn({24, 140, 0});
  BringUnder(player, WorldUtil::CellPos2WorldPos(Vec3i(island::kCabin, 0)),
             Vec2(Screen::Size()) / 2.f);
  const Rect wish = ScreenRect(CabinsWish());
  // Sky's feet stand on the bubble's top edge, over its middle, where a tap reaches all of Sky.
  bool inSight = false;
  for (float x = wish.center().x; x <= wish.max().x && !inSight; x += 8) {
    SkysAI()->SetPosition(Camera::Main()->ScreenToGround(Vec2(x, wish.max().y + 4)));
    player.Step();
    inSight = ReachesSky(SkysMiddle()) && ReachesSky(SkysMiddle() + Vec2(0, 20));
  }
  ASSERT_TRUE(inSight) << "Sky stands in sight above the bubble";
  player.Tap(CellOfTask(player, kSkysTask));
  player.WaitFor("MainTaskWindowView/Find", 3);
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor(kArrow, 3);
  player.Wait(2);
  player.Shot("the hand below Sky beside the cabin's bubble");
  ASSERT_TRUE(player.Sees(kArrow));
  const Rect hand = ScreenRect(FindOpenView<WorkNodeView_ArrowGuide2>()->Pointer());
  EXPECT_FALSE(hand.Overlaps(ScreenRect(CabinsWish()))) << "the hand lies on the cabin's bubble";
  // Where Sky stepped out to was judged by where the hand would lie: the hand lies there, wherever
  // its tap has bobbed it.
  const std::optional<Vec3> fingertip = FindOpenView<WorkNodeView_ArrowGuide2>()->FollowedPoint();
  ASSERT_TRUE(fingertip);
  const Rect reckoned = ArrowHelper::TappingHandAt(Vec2(Camera::Main()->WorldToScreen(*fingertip)));
  // The tap shrinks the hand a little about its fingertip.
  EXPECT_NEAR(reckoned.width, hand.width, reckoned.width / 10);
  EXPECT_GE(hand.min().x, reckoned.min().x - 1);
  EXPECT_GE(hand.min().y, reckoned.min().y - 1);
  EXPECT_LE(hand.max().x, reckoned.max().x + 1);
  EXPECT_LE(hand.max().y, reckoned.max().y + 1);
  TapShowsSkysAsk(hand.center());
  EXPECT_FALSE(player.Sees(kCabinsOffer));
}

// Sky stands still on the weeds, their tuft behind its legs: drawn in front of the weeds, it takes
// the taps on all of its figure, and the tap where the weeds show behind it shows its ask and
// offers nothing of the weeds.
TEST_F(ElfAskJourney, SkyStandingOnTheWeedsTakesTheTapsOnItsFigure) {
  PutTheTaskWindowAway(player);
  const Vec3i weeds(island::kWeeds, 0);
  const Handle<Node> weedsPicture = World::Current()->GetBuildingGameObject(weeds);
  ASSERT_TRUE(weedsPicture);
  StandSkyOn(weeds);
  player.Step();
  const Rect figure = SkysFigureOnScreen();
  StandSkyOn(weeds + Vec3i(0, 6, 0));
  player.Step();
  std::vector<Vec2> overTheWeeds;
  for (float height = 0.1f; height < 1; height += 0.1f) {
    const Vec2 point(figure.center().x, figure.min().y + figure.height * height);
    const auto taker = RegistTapDown::TakerAt(Camera::Main(), point);
    if (taker && *taker && (*taker)->GetNode()->IsWithin(weedsPicture))
      overTheWeeds.push_back(point);
  }
  ASSERT_FALSE(overTheWeeds.empty()) << "the weeds show behind Sky's figure";
  StandSkyOn(weeds);
  LetSkyStand(player);
  for (const Vec2 point : overTheWeeds) EXPECT_TRUE(ReachesSky(point)) << point.y;
  TapShowsSkysAsk(overTheWeeds.front());
  EXPECT_FALSE(player.Sees("BuildingUnLockTag/repair"));
}

// Sky stands in front of the barn: wherever its figure shows over the barn, its hat and elbows
// too, a tap reaches Sky, where the box about its feet, narrower than the figure and short of its
// hat, left those to the barn behind it, and a tap on Sky opened the barn's upgrade.
TEST_F(ElfAskJourney, SkyInFrontOfTheBarnTakesTheTapsWhereverItsFigureShows) {
  constexpr Vec3i kBeforeTheBarn{34, 143, 0};
  PutTheTaskWindowAway(player);
  const Handle<Node> barn = World::Current()->GetBuildingGameObject(Vec3i(island::kWarehouse, 0));
  ASSERT_TRUE(barn);
  StandSkyOn(kBeforeTheBarn);
  LetSkyStand(player);
  const auto shows = [](const Handle<Node>& picture, Vec2 point) {
    const Vec2 world(Camera::Main()->ScreenToGround(point));
    return std::ranges::any_of(
        picture->GetAllInChildren<engine::SpriteRenderer>(),
        [&](const auto& sprite) { return engine::IsOpaqueAt(*sprite, world); });
  };
  const Handle<Node> figure = SkysAI()->GetNode()->Find("Body/Figure");
  const Rect drawn = SkysFigureOnScreen();
  std::vector<Vec2> overTheBarn;
  for (float across = 0.02f; across < 1; across += 0.04f) {
    for (float up = 0.02f; up < 1; up += 0.04f) {
      const Vec2 point(drawn.x + drawn.width * across, drawn.y + drawn.height * up);
      if (!LandsOnTheInterface(point) && shows(figure, point) && shows(barn, point))
        overTheBarn.push_back(point);
    }
  }
  ASSERT_GT(overTheBarn.size(), 20u) << "Sky stands in front of the barn";
  for (const Vec2 point : overTheBarn) EXPECT_TRUE(ReachesSky(point)) << point.x << "," << point.y;
  const Vec2 hat = *std::ranges::max_element(overTheBarn, {}, &Vec2::y);
  TapShowsSkysAsk(hat);
  EXPECT_FALSE(player.Sees("BuildUp"));
}

// A task that counts no item, as a dialog task does, gives the elf nothing to ask for.
TEST_F(ElfAskJourney, ATaskThatCountsNoItemShowsNoAsk) {
  constexpr int kDialogTask = 50010001;
  ExpectError("counts no item");
  const auto data = MakeRef<FarmAskForTaskTagData>(SkysAI()->GetNode(), ViewLayer::Tags);
  data->Sid = kSky;
  data->MainTask = MakeRef<MainTask>(MainTaskStorage{.TaskId = kDialogTask}, nullptr, nullptr);
  ASSERT_TRUE(data->MainTask->TotalCount().empty());
  ShowEntity<FarmAskForTaskTagLogic>(EntityUtilKeys::KeyFarmAskForTaskTag, data);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kSkysAsk));
}

// How the camera stands when a newcomer takes the magnifier on Sky at the top of the island.
struct GlideToTheTop {
  const char* name;
  float wheelNotches;  // Out before the magnifier, so that the camera's range stops short of Sky.
};

class GlideToSkyAtTheTopJourney : public Journey,
                                  public testing::WithParamInterface<GlideToTheTop> {
 protected:
  void SetUp() override { EnterAtSkysTask(server, player); }
};

// Sky stands on the island's topmost grass, beyond where the zoomed-out camera may rest: the
// magnifier glides the camera toward Sky in one steady stroke, without ever turning back, and the
// camera then stands where the glide left it, within its edges, and does not drift on with Sky and
// the hand. Zoomed out past its spring-back, the zoom springs back while the camera glides.
TEST_P(GlideToSkyAtTheTopJourney, TheCameraStandsWhereTheGlideLeftIt) {
  constexpr Vec3i kTopmostGrass{41, 151, 0};
  const Handle<CameraController> camera = CameraController::Instance();
  StandSkyOn(kTopmostGrass);
  LetSkyStand(player);
  player.WaitFor("MainTaskWindowView/Find", 5);
  player.Wheel(ScreenPoint{1200, 540}, GetParam().wheelNotches);
  const Vec3 from = camera->GetNode()->Position();
  player.Tap("MainTaskWindowView/Find");
  std::vector<Vec3> glide{from};
  for (int frame = 0; frame < 120 && (frame == 0 || camera->IsGliding()); ++frame) {
    glide.push_back(camera->GetNode()->Position());
    player.Step();
  }
  ASSERT_FALSE(camera->IsGliding());
  const Vec3 stopped = camera->GetNode()->Position();
  const Vec2 way(stopped - from);
  ASSERT_GT(glm::length(way), 1) << "the camera glides toward Sky";
  for (size_t step = 1; step < glide.size(); ++step)
    EXPECT_GE(glm::dot(Vec2(glide[step] - glide[step - 1]), way), 0) << "turned back at " << step;
  Vec3 beyond;
  EXPECT_FALSE(camera->IsOutRange(beyond)) << V3ToStr(beyond);
  for (int frame = 0; frame < 60 * 4; ++frame) {
    player.Step();
    EXPECT_LT(glm::distance(camera->GetNode()->Position(), stopped), 1e-3f)
        << "drifted " << frame / 60.0 << " s after the glide";
    if (HasFailure()) break;
  }
  player.Shot(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EachZoom, GlideToSkyAtTheTopJourney,
                         testing::Values(GlideToTheTop{"ZoomedOut", -4},
                                         GlideToTheTop{"ZoomedOutPastTheSpringBack", -5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
