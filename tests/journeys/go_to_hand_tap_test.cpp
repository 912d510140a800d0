#include <optional>
#include <string>
#include <vector>

#include "buildings/building_utils.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "sandbox/characters.h"
#include "sandbox/tasks.h"
#include "tests/support/elf_food_button.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/story_dialog.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/input/gesture_service_impl.h"
#include "world/on_tap_down.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

constexpr char kHand[] = "WorkNodeView_ArrowGuide2";
constexpr char kFind[] = "MainTaskWindowView/Find";

// The go-to hand hangs below its fingertip, and a player taps its picture.
class GoToHandTapJourney : public Journey {
 protected:
  static Rect HandsPicture() {
    return ScreenRect(FindOpenView<WorkNodeView_ArrowGuide2>()->Pointer());
  }
  static Vec2 HandsPalm() { return HandsPicture().center(); }

  // What a tap at a point of the screen reaches on the map, past the hand: that node or a part of
  // it.
  static bool Reaches(Vec2 point, const Handle<Node>& object) {
    if (LandsOnTheInterface(point)) return false;
    const auto taker = RegistTapDown::TakerAt(Camera::Main(), point);
    for (Handle<Node> node = taker && *taker ? (*taker)->GetNode() : nullptr; node;
         node = node->Parent()) {
      if (node == object) return true;
    }
    return false;
  }

  void TapAt(Vec2 point) { player.Tap(ScreenPoint{point.x, point.y}); }

  // Moss, standing still with no words, walks in front of whatever shows at `spot`.
  static Handle<FarmElf_AI> Moss() {
    constexpr int kMoss = 18020;
    return FarmElfAIController::Instance().GetHeroByCid(kMoss)->FarmAi();
  }
  void WalkMossOver(Vec2 spot) {
    ASSERT_TRUE(elf_food_button::StillAndHushed(Moss()));
    elf_food_button::WalkTheFigureOver(player, Moss(), spot);
    player.Wait(0.3);
  }

  // A click at `point` opens `view`, and not the food of the elf in front.
  void ClickOpens(Vec2 point, const char* view) {
    player.Click(ScreenPoint{point.x, point.y});
    player.WaitFor(view, 3);
    EXPECT_FALSE(player.Sees("ElfFeedView"));
  }

  // With the hand on the building at `cell`, Moss stops under its palm, and a click there opens
  // `view`, the building's.
  void ClickTheHandOverMossOn(Vec2i cell, const char* view) {
    const Handle<Node> building = BuildingUtils::GetBuildingGoByCellPos(Vec3i(cell, 0));
    ASSERT_EQ(FindOpenView<WorkNodeView_ArrowGuide2>()->Building(), building);
    const Vec2 palm = HandsPalm();
    ASSERT_NO_FATAL_FAILURE(WalkMossOver(palm));
    ASSERT_TRUE(Reaches(palm, Moss()->GetNode())) << "the elf stands under the hand's palm";
    ASSERT_TRUE(HandsPicture().Contains(palm));
    player.Shot("an elf under the hand");
    ClickOpens(palm, view);
  }

  // The player, with the island's first characters, is handed `task` once `done` is done, and
  // comes to the island with no words or task window in the way.
  void EnterHandedTask(int done, int task, int level = 0) {
    server.Arrange([done, task](sandbox::Player& farmer) {
      sandbox::GiveStartingFarmCharacters(farmer);
      sandbox::CompleteTask(farmer, done);
      sandbox::GiveTask(farmer, task);
    });
    if (level > 0) server.SetLevel(level);
    player.EnterIsland();
    player.WaitUntilQuiet();
    for (int words = 0; words < 10 && player.Sees(kStoryDialog); ++words)
      TapThroughTheDialog(player);
    PutEveryTaskWindowAway(player);
  }

  // The task's magnifier puts the go-to hand up.
  void FollowTheMagnifierOf(int task) {
    player.Tap(CellOfTask(player, task));
    player.WaitFor(kFind, 3);
    player.Tap(kFind);
    player.WaitFor(kHand, 3);
    player.Wait(1);
  }
};

// In the second era, once the first chain is done, Sky asks for two sheaves of wheat for a task of
// its own, and the task's magnifier points the hand at Sky.
class SkysHandTapJourney : public GoToHandTapJourney {
 protected:
  static constexpr char kAsk[] = "FarmElfAskForTaskTag/Button";

  void SetUp() override {
    EnterAtSkysTask(server, player);
    StandSkyInTheOpen();
    player.WaitFor(kFind, 5);
    player.Tap(kFind);
    player.WaitFor(kHand, 3);
    player.Wait(0.5);
  }

  static Handle<Node> Sky() {
    return FarmElfAIController::Instance().GetHeroByCid(kSky)->FarmAi()->GetNode();
  }

  // On open grass, clear of the buildings and their bubbles; the goat, whose bubble goes about
  // with it, grazes on the meadow.
  static void StandSkyInTheOpen() {
    const FarmElfAIController& characters = FarmElfAIController::Instance();
    StandStill(characters.GetHeroByCid(kSky), Vec3i(35, 137, 0));
    StandStill(characters.GetAnimalNpcByCid(kGoat), Vec3i(island::kMeadow, 0));
  }
  static constexpr int kGoat = 27001;

  static void StandStill(const Handle<FarmElfAI_Common>& character, Vec3i cell) {
    const Handle<FarmElf_AI> ai = character->FarmAi();
    ai->StartOrStopBehaviour(false);
    ai->ClickClear();
    ai->SetPosition(WorldUtil::CellPos2WorldPos(cell));
  }
};

// The palm of the hand lies over the grass below Sky's feet: a tap there shows Sky's ask, as a tap
// at the fingertip does, where it fell on the grass and sent the elves walking there.
TEST_F(SkysHandTapJourney, ATapOnTheHandsPalmShowsSkysAsk) {
  const Vec2 palm = HandsPalm();
  ASSERT_FALSE(Reaches(palm, Sky())) << "the palm lies beside Sky";
  player.Shot("the hand on Sky, its palm over the grass");
  TapAt(palm);
  player.WaitFor(kAsk, 3);
}

// A quick click of the mouse on the palm, as a player makes it, reaches Sky too.
TEST_F(SkysHandTapJourney, AQuickClickOnTheHandsPalmShowsSkysAsk) {
  const Vec2 palm = HandsPalm();
  player.Click(ScreenPoint{palm.x, palm.y});
  player.WaitFor(kAsk, 3);
}

// A tap just beside the hand's picture is the grass's, where it lands: it shows no ask.
TEST_F(SkysHandTapJourney, ATapBesideTheHandStaysOnTheGrass) {
  std::vector<Vec3> groundTapped;
  const Ref<RefCounted> listener = MakeRef<RefCounted>();
  Game::Event().Listen(LocalMessageType::OnMapTapEvent,
                       {listener.get(),
                        [&groundTapped](const EventObject& event) {
                          groundTapped.push_back(event.m_eventData.GetOr<Vec3>());
                        }},
                       WorldController::Instance());
  const Rect hand = HandsPicture();
  const Vec2 beside(hand.x - 12, hand.center().y);
  ASSERT_FALSE(LandsOnTheInterface(beside));
  ASSERT_FALSE(RegistTapDown::TakerAt(Camera::Main(), beside)) << "grass lies beside the hand";
  TapAt(beside);
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kAsk));
  ASSERT_EQ(groundTapped.size(), 1);
  EXPECT_EQ(WorldUtil::WorldPos2CellPos(groundTapped.front()),
            WorldUtil::WorldPos2CellPos(Camera::Main()->ScreenToGround(beside)));
}

// On a small laptop's window Sky stands in sight above the hand, which hangs below its feet as it
// bobs, and a tap on Sky as seen shows its ask: held at the middle of Sky, the hand hid it, and a
// newcomer saw the hand point at an empty spot of the road.
class SkysHandOnASmallWindowJourney : public SkysHandTapJourney {
 protected:
  void SetUp() override {
    player.UseASmallLaptopsWindow();
    SkysHandTapJourney::SetUp();
  }

  static Vec2 OnSky(float rise) {
    return Vec2(Camera::Main()->WorldToScreen(Sky()->Position() + Vec3(0, rise, 0)));
  }
};

TEST_F(SkysHandOnASmallWindowJourney, SkyStandsInSightAboveTheHand) {
  player.Shot("the hand below Sky on a small window");
  for (int moment = 0; moment < 6; ++moment, player.Wait(0.2)) {
    for (const float rise : {0.5f, 0.85f})
      EXPECT_FALSE(HandsPicture().Contains(OnSky(rise))) << "at " << moment << ", " << rise;
  }
  const Vec2 middle = OnSky(0.5f);
  ASSERT_TRUE(Reaches(middle, Sky()));
  TapAt(middle);
  player.WaitFor(kAsk, 3);
}

// In the second era the market's visit is the task before Sky's, and its magnifier points the hand
// at the market's stall, whose picture is small beside the hand's.
class MarketHandTapJourney : public GoToHandTapJourney {
 protected:
  static constexpr int kBuildAFlowerbed = 10012;
  static constexpr int kVisitTheMarket = 10013;

  void SetUp() override {
    EnterHandedTask(kBuildAFlowerbed, kVisitTheMarket, 2);
    // A player who looks over the island from farther away sees the stall smaller still.
    player.Wheel(ScreenPoint{1300, 600}, -2);
    player.Wait(1);
    // The visit's cell stands lowest, under the strip's edge, till the strip is pulled up.
    player.Wheel("MainTaskView/Content/*[0]", -5);
    player.Wait(1);
    FollowTheMagnifierOf(kVisitTheMarket);
  }

  static Handle<Node> Market() {
    return BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kMarket, 0));
  }
};

// The hand's palm lies over the grass below the stall, off its ground as well: a tap there visits
// the market, as a tap at the fingertip does, where it fell on the grass. Sky's words about the
// visit come before the market opens.
TEST_F(MarketHandTapJourney, ATapOnTheHandsPalmVisitsTheMarket) {
  const Vec2 palm = HandsPalm();
  ASSERT_FALSE(Reaches(palm, Market())) << "the palm lies beside the stall";
  const Vec3i ground = WorldUtil::WorldPos2CellPos(Camera::Main()->ScreenToGround(palm));
  ASSERT_NE(World::Current()->GetBuildingEvent(ground),
            World::Current()->GetBuildingEvent(Vec3i(island::kMarket, 0)))
      << "nor on the stall's ground";
  player.Shot("the hand on the market, its palm over the grass");
  TapAt(palm);
  HearTheDialog(player, {kSkysWords, kSkysWordsOnWheat});
  player.WaitUntil(
      "the market", [&] { return player.Sees("MarketViewTips") || player.Sees("MarketView"); }, 3);
}

// An elf stops in front of the stall, at the hand's fingertip, and a player clicks the hand below
// it: the click visits the market that the hand points at, where the elf took it and opened its
// food.
TEST_F(MarketHandTapJourney, AClickOnTheHandPassesTheElfInFrontOfTheMarket) {
  player.Wait(0.5);
  const Rect hand = HandsPicture();
  const Vec2 wrist(hand.center().x, hand.y + hand.height * 0.15f);
  const auto fingertip = [] {
    return Vec2(
        Camera::Main()->WorldToScreen(*FindOpenView<WorkNodeView_ArrowGuide2>()->FollowedPoint()));
  };
  ASSERT_NO_FATAL_FAILURE(WalkMossOver(fingertip()));
  ASSERT_TRUE(Reaches(fingertip(), Moss()->GetNode())) << "the elf stands at the fingertip";
  ASSERT_TRUE(HandsPicture().Contains(wrist));
  player.Shot("an elf at the fingertip of the hand on the market");
  player.Click(ScreenPoint{wrist.x, wrist.y});
  HearTheDialog(player, {kSkysWords, kSkysWordsOnWheat});
  player.WaitUntil(
      "the market", [&] { return player.Sees("MarketViewTips") || player.Sees("MarketView"); }, 3);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
}

// "Collect 2 eggs" points the hand at the chicken coop, before which the elves walk by.
class CoopHandTapJourney : public GoToHandTapJourney {
 protected:
  static constexpr int kCollectEggs = 10009;

  void SetUp() override {
    EnterHandedTask(kCollectEggs - 1, kCollectEggs);
    FollowTheMagnifierOf(kCollectEggs);
  }
};

// An elf stops in front of the coop under the hand, and a player clicks the hand over the elf: the
// click opens the coop that the hand points at, where the elf took it and opened its food.
TEST_F(CoopHandTapJourney, AClickOnTheHandOverAnElfOpensTheCoop) {
  ClickTheHandOverMossOn(island::kCoop, "FeedCowView");
}

// "Upgrade the Cottage" points the hand at the cottage, before whose door the elves walk by.
class CottageHandTapJourney : public GoToHandTapJourney {
 protected:
  static constexpr int kVisitTheCottage = 10003;
  static constexpr int kUpgradeTheCottage = 61001;

  void SetUp() override {
    EnterHandedTask(kVisitTheCottage, kUpgradeTheCottage);
    FollowTheMagnifierOf(kUpgradeTheCottage);
  }
};

// An elf steps in front of the cottage after the hand came, and a player clicks the hand over the
// elf: the click is the cottage's, where the elf took it and opened its food.
TEST_F(CottageHandTapJourney, AClickOnTheHandOverAnElfIsTheCottages) {
  ClickTheHandOverMossOn(island::kCottage, "EraUpgradeView");
}

// On a laptop's window an elf that steps in front of the cottage covers the hand's spot, and the
// hand steps up off it: a click on the hand where the player saw it a moment before is the
// cottage's still, where the elf took it and opened its food.
class CottageHandOnALaptopJourney : public CottageHandTapJourney {
 protected:
  void SetUp() override {
    player.UseALaptopsWindow();
    CottageHandTapJourney::SetUp();
  }

  // The lowest point up the middle of the hand's picture, as the player saw it, that the elf now
  // covers; below it the balloon's envelope may stand in front of the elf.
  static std::optional<Vec2> LowestSpotMossCovers(const Rect& seen) {
    for (float up = 0.05f; up < 1; up += 0.05f) {
      const Vec2 spot(seen.center().x, seen.y + seen.height * up);
      if (Reaches(spot, Moss()->GetNode())) return spot;
    }
    return std::nullopt;
  }
};

TEST_F(CottageHandOnALaptopJourney, AClickWhereTheHandWasAMomentBeforeIsTheCottages) {
  const Rect seen = HandsPicture();
  ASSERT_NO_FATAL_FAILURE(WalkMossOver(seen.center()));
  const auto wrist = LowestSpotMossCovers(seen);
  ASSERT_TRUE(wrist) << "the elf stands under the hand";
  ASSERT_FALSE(HandsPicture().Contains(*wrist)) << "the hand stepped off the spot the elf covers";
  player.Shot("the hand stepped up from the elf in front of the cottage");
  ClickOpens(*wrist, "EraUpgradeView");
}

}  // namespace
}  // namespace thornvale
