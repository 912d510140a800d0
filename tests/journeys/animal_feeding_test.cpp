#include "buildings/tags/animal_action_tag.h"
#include "characters/animals/animal.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "player/utility.h"
#include "protos/hero.h"
#include "sandbox/characters.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tests/support/goat.h"
#include "tests/support/holdings.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "tests/support/task_window.h"
#include "tests/support/willow_isle.h"
#include "ui/ui_service.h"
#include "util/time_ex.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kCorn = 1002;
constexpr int kMilk = 1102;
constexpr int kLamp = 850002;  // One cell.
using goat::Goat;
constexpr const char* kTag = goat::kBubble;
constexpr float kOnTheFigure = 20;      // Pixels above the goat's feet.
constexpr float kAfterThePurchase = 3;  // Seconds for which a purchase holds the feeding taps.

// Where a node of the interface stands in the order of drawing: the sort of the canvas that paints
// it, then its place in the tree under the interface's root.
struct PaintedAt {
  int64_t sheet;
  std::vector<int> route;
  auto operator<=>(const PaintedAt&) const = default;
};

PaintedAt PaintedAtOf(const Handle<Node>& node) {
  PaintedAt at{};
  bool sorted = false;
  for (Handle<Node> step = node; step; step = step->Parent()) {
    at.route.insert(at.route.begin(), step->SiblingIndex());
    const Handle<Canvas> canvas = step->Get<Canvas>();
    if (sorted || !canvas || !canvas->IsRunning()) continue;
    if (canvas->overrideSorting || canvas->IsRoot()) {
      at.sheet = SortingLayerRank(canvas->sortingLayer) * (int64_t{1} << 32) + canvas->sortingOrder;
      sorted = true;
    }
  }
  return at;
}

class AnimalFeedingJourney : public Journey {
 protected:
  void Meet(int corn) {
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    server.Set(sandbox::Items(kCorn, corn));
    player.EnterIsland();
    player.WaitUntil("the goat", [] { return Goat() != nullptr; });
  }

  // A resting goat's bubble shows its food with the time until it is hungry, over the price of
  // not waiting.
  void ExpectTheRestShown() {
    const int64_t left = Goat()->NextFeedTime() / 1000 - TimeUtil::GetServerSeconds() / 1000;
    EXPECT_TRUE(player.Sees("reparingNode/repairing/icon (1)"));
    EXPECT_EQ(player.Reads("reparingNode/repairing/ItemCount"),
              ToTimeShowForSecond(static_cast<double>(left)));
    EXPECT_EQ(player.Reads("reparingNode/SpeedUp/diamondTxt"),
              Utility::GetDiamondCountByTime(AnimalActionTagLogic::kSpeedUpFormula,
                                             static_cast<int>(left))
                  .text);
  }
};

TEST_F(AnimalFeedingJourney, AHungryAnimalShowsItsFoodIsFedAndDropsWhatItYields) {
  Meet(3);
  player.WaitFor(kTag);
  EXPECT_EQ(Goat()->State(), AnimalState::WaitingForFeed);
  EXPECT_EQ(player.Reads("reparingNode/repairing/ItemCount"), "<color=#7AD53A>3</color>/2");
  player.Shot("a hungry goat");

  server.Hold<protos::HeroFeed_C>();
  player.Tap(kTag);
  player.Tap(kTag);  // A second tap while the first is on its way sends nothing.
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::HeroFeed_C>(), 1);
  EXPECT_EQ(Goat()->State(), AnimalState::Eating);
  EXPECT_EQ(server.Stock(kCorn), 1);
  EXPECT_EQ(server.Stock(kMilk), 1);
  const int64_t next = server.Look([sid = Goat()->Sid()](sandbox::Player& farmer) {
    return sandbox::FindCharacter(farmer, sid)->nextFeedTime;
  });
  EXPECT_EQ(Goat()->NextFeedTime(), next);

  player.Wait(4.5);
  EXPECT_EQ(Goat()->State(), AnimalState::Standby);
  player.Shot("the goat rests");
  ExpectTheRestShown();
  player.Restart();
  player.WaitUntil("the goat", [] { return Goat() != nullptr; });
  player.Wait(1);
  ExpectTheRestShown();
  const auto wrong = server.Look([](sandbox::Player& farmer) {
    return Differences(Holdings::OfTheClient(), Holdings::OfTheServer(farmer));
  });
  EXPECT_TRUE(wrong.empty()) << wrong.front();
}

// The goat walks about: a tap where it has only just come was aimed at what lay there, as the
// balloon behind it, and feeds it no corn. Once it has stood there a moment, a tap there feeds it.
TEST_F(AnimalFeedingJourney, AGoatThatJustWalkedUnderATapIsNotFedByIt) {
  constexpr float kAside = 160;
  Meet(3);
  player.WaitFor(kTag);
  const Handle<Node> goat = Goat()->GetNode();
  const Handle<FarmElf_AI> walker = goat->Get<FarmElf_AI>();
  ASSERT_TRUE(walker);
  walker->StartOrStopBehaviour(false);
  walker->SetBusy(true);
  walker->ClickClear();
  player.Step();
  const Vec2 feet(Camera::Main()->WorldToScreen(goat->Position()));
  const ScreenPoint aside{feet.x - kAside, feet.y + kOnTheFigure};
  const Vec3 shift =
      WorldUtil::Screen2WorldPos(Vec2(feet.x - kAside, feet.y)) - WorldUtil::Screen2WorldPos(feet);
  goat->SetPosition(goat->Position() + Vec3(shift.x, shift.y, 0));
  player.Step();
  player.Tap(aside);
  player.Wait(0.5);
  EXPECT_EQ(server.Count<protos::HeroFeed_C>(), 0);
  EXPECT_EQ(Goat()->State(), AnimalState::WaitingForFeed);

  player.Wait(PointerDispatcher::kAimSeconds);
  player.Tap(aside);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::HeroFeed_C>(), 1);
}

// A newcomer short of corn taps the walking goat itself: it offers the missing corn, and once that
// is bought, a tap on the goat a moment later feeds it.
TEST_F(AnimalFeedingJourney, TheWalkingGoatIsFedByATapOnItselfOnceTheMissingCornIsBought) {
  Meet(1);
  player.WaitFor(kTag);
  const auto tapTheGoat = [this] {
    const Vec2 feet(Camera::Main()->WorldToScreen(Goat()->GetNode()->Position()));
    player.Tap(ScreenPoint{feet.x, feet.y + kOnTheFigure});
  };
  tapTheGoat();
  player.WaitFor("BuyCommonView");
  player.Tap("BuyCommonView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kCorn), 2);
  EXPECT_EQ(player.Reads("reparingNode/repairing/ItemCount"), "<color=#7AD53A>2</color>/2");

  player.Wait(kAfterThePurchase);
  tapTheGoat();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::HeroFeed_C>(), 1);
  EXPECT_EQ(Goat()->State(), AnimalState::Eating);
  EXPECT_EQ(server.Stock(kCorn), 0);
  EXPECT_EQ(server.Stock(kMilk), 1);
}

// The food stays over the goat while it eats; with enough for a second meal, a tap on it then is
// no second feeding, which the server would refuse as the goat is no longer hungry.
TEST_F(AnimalFeedingJourney, ATapOnTheFoodOfAnEatingAnimalFeedsItNoMore) {
  Meet(5);
  player.WaitFor(kTag);
  player.Tap(kTag);
  player.WaitUntil("the goat eats", [] { return Goat()->State() == AnimalState::Eating; });
  player.Tap(kTag);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::HeroFeed_C>(), 1);
  EXPECT_EQ(server.Stock(kCorn), 3);
}

// The goat's bubble hangs high over it, and often over a building: a tap anywhere on it, its tail
// too, which points down at the goat, feeds the goat and opens nothing behind it.
struct BubblePart {
  const char* name;
  const char* part;  // Under the bubble; none for its middle.
};

class GoatsBubbleOverABuildingJourney : public AnimalFeedingJourney,
                                        public testing::WithParamInterface<BubblePart> {};

TEST_P(GoatsBubbleOverABuildingJourney, ATapOnItFeedsTheGoatAndOpensNothingBehind) {
  Meet(3);
  PutTheTaskWindowAway(player);
  player.WaitFor(kTag);
  // The middle of the bubble, or of what shows of the part below it.
  const auto spot = [] {
    const Rect bubble = ScreenRect(goat::Bubble());
    if (!GetParam().part) return bubble.center();
    const Rect part = ScreenRect(goat::Bubble()->FindDeep(GetParam().part));
    return Vec2(part.center().x, (part.min().y + bubble.min().y) / 2);
  };
  const Vec3 cottage = Camera::Main()->WorldToScreen(
      WorldUtil::CellPos2WorldPos(Vec3i(island::kCottage.x, island::kCottage.y, 0)));
  const Vec2 fromTheMiddle = spot() - ScreenRect(goat::Bubble()).center();
  goat::HangTheBubbleOver(player, Vec2(cottage.x, cottage.y) - fromTheMiddle);
  player.Shot("the goat's bubble over the cottage");
  player.Click(ScreenPoint{spot().x, spot().y});
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::HeroFeed_C>(), 1);
  EXPECT_FALSE(player.Sees("EraUpgradeView"));
}

INSTANTIATE_TEST_SUITE_P(EachPart, GoatsBubbleOverABuildingJourney,
                         testing::Values(BubblePart{"Middle", nullptr}, BubblePart{"Tail", "Tail"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bubble takes taps only where it is drawn: just beside its edges, and beside its tail's tip,
// a tap goes on to the plot or the building below.
TEST_F(AnimalFeedingJourney, TheGoatsBubbleTakesNoTapBesideWhatItDraws) {
  constexpr float kBeside = 4;
  Meet(3);
  player.WaitFor(kTag);
  goat::HangTheBubbleOver(player, Vec2(Screen::Size()) / 2.f);
  const Rect bubble = ScreenRect(goat::Bubble());
  const Rect tail = ScreenRect(goat::Bubble()->FindDeep("Tail"));
  const auto takes = [](Vec2 point) {
    const std::vector<Hit> hits = PointerDispatcher::Current().HitTest(point);
    return !hits.empty() && hits.front().object->IsWithin(goat::Bubble());
  };
  EXPECT_TRUE(takes(bubble.center()));
  for (const Vec2 point : {
           Vec2(bubble.min().x - kBeside, bubble.center().y),
           Vec2(bubble.max().x + kBeside, bubble.center().y),
           Vec2(bubble.center().x, bubble.max().y + kBeside),
           Vec2(tail.min().x + kBeside, tail.min().y + kBeside),
           Vec2(tail.max().x - kBeside, tail.min().y + kBeside),
       })
    EXPECT_FALSE(takes(point)) << point.x << "," << point.y;
}

// The price of not waiting is paid at a click, as the bubble says: a second click of a double click
// while the answer is on its way asks nothing more of the server, which would refuse to skip a
// rest already skipped.
TEST_F(AnimalFeedingJourney, ADoubleClickOnThePriceOfNotWaitingPaysOnce) {
  Meet(3);
  player.WaitFor(kTag);
  player.Tap(kTag);
  player.WaitUntil("the goat rests", [] { return Goat()->State() == AnimalState::Standby; });
  player.Wait(1);
  const int diamonds = server.Diamonds();
  server.Hold<protos::HeroFeedSpeed_C>();
  player.DoubleClick("reparingNode/SpeedUp");
  player.Wait(0.5);
  server.Release();
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::HeroFeedSpeed_C>(), 1);
  EXPECT_LT(server.Diamonds(), diamonds);
  EXPECT_EQ(Goat()->State(), AnimalState::WaitingForFeed);
}

// The goat's food, and after its meal the price of not waiting, walk with it. A click where one of
// them has only just come, aimed at what lay there a moment before, as a building, neither hands
// the corn over nor spends diamonds; one on the walking part itself does.
struct WalkingPart {
  const char* name;
  const char* path;
  bool afterAMeal;  // The price shows only while the goat rests.
  int (*asked)(const JourneyServer& server);
};

class GoatsWalkingBubbleJourney : public AnimalFeedingJourney,
                                  public testing::WithParamInterface<WalkingPart> {};

TEST_P(GoatsWalkingBubbleJourney, TakesOnlyTheClicksAimedAtIt) {
  const WalkingPart& walking = GetParam();
  Meet(3);
  player.WaitFor(kTag);
  if (walking.afterAMeal) {
    player.Tap(kTag);
    player.WaitUntil("the goat rests", [] { return Goat()->State() == AnimalState::Standby; });
  }
  player.WaitFor(walking.path);
  const int asked = walking.asked(server);
  // What the part shows, with the tail that the food's bubble hangs by.
  const auto shown = [&] {
    const Handle<Node> part = player.Find(walking.path);
    Rect area = ScreenRect(part);
    if (const Handle<Node> tail = part->FindDeep("TailHold")) {
      const Rect tip = ScreenRect(tail);
      area = Rect::FromMinMax(glm::min(area.min(), tip.min()), glm::max(area.max(), tip.max()));
    }
    return area;
  };
  const auto walks = [&] {
    const Rect from = shown();
    player.Step();
    return shown().center() - from.center();
  };
  player.WaitUntil("the goat walks", [&] { return glm::length(walks()) > 0.1f; });
  const Vec2 way = glm::normalize(walks());
  const Rect now = shown();
  const Vec2 ahead =
      now.center() + way * (std::abs(way.x) * now.width / 2 + std::abs(way.y) * now.height / 2 + 4);
  player.WaitUntil("the part comes", [&] { return shown().Contains(ahead); }, 5);
  const std::vector<Hit> hits = PointerDispatcher::Current().HitTest(ahead);
  ASSERT_TRUE(!hits.empty() && hits.front().object->IsWithin(player.Find(walking.path)));
  player.Click(ScreenPoint{ahead.x, ahead.y});
  player.Wait(1);
  EXPECT_EQ(walking.asked(server), asked);

  ASSERT_GT(glm::length(walks()), 0.1f);
  const Vec2 middle = ScreenRect(player.Find(walking.path)).center();
  player.Click(ScreenPoint{middle.x, middle.y});
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(walking.asked(server), asked + 1);
}

INSTANTIATE_TEST_SUITE_P(EachPart, GoatsWalkingBubbleJourney,
                         testing::Values(WalkingPart{"Food", kTag, false,
                                                     [](const JourneyServer& server) {
                                                       return server.Count<protos::HeroFeed_C>();
                                                     }},
                                         WalkingPart{
                                             "PriceOfNotWaiting", "reparingNode/SpeedUp", true,
                                             [](const JourneyServer& server) {
                                               return server.Count<protos::HeroFeedSpeed_C>();
                                             }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimalFeedingJourney, ShortOfFoodATapOffersTheMissingFoodForDiamonds) {
  Meet(1);
  player.WaitFor(kTag);
  EXPECT_EQ(player.Reads("reparingNode/repairing/ItemCount"), "<color=#FF7866>1</color>/2");
  player.OpenBy(kTag, "BuyCommonView");
  EXPECT_EQ(server.Count<protos::HeroFeed_C>(), 0);
}

// The goat's food, which hangs over it wherever it walks, lies under the top bar's energy, also
// once the tag is made again for a new visit to the island.
TEST_F(AnimalFeedingJourney, TheFoodOverAWalkingGoatLiesUnderTheEnergyBar) {
  Meet(4);
  for (int visit = 0; visit < 2; ++visit) {
    player.WaitFor(kTag);
    const Vec3 from = screen_search::FindAll(kTag).front()->Position();
    player.WaitUntil("the goat walks",
                     [&] { return screen_search::FindAll(kTag).front()->Position() != from; });
    const Handle<Node> tag = screen_search::FindAll(kTag).front();
    const auto energy = screen_search::FindAll("hud_main/ViBackground");
    ASSERT_FALSE(energy.empty());
    const PaintedAt food = PaintedAtOf(tag);
    const PaintedAt bar = PaintedAtOf(energy.front());
    EXPECT_LT(food, bar) << tag->Path() << " sorts as " << food.sheet << ", the bar as "
                         << bar.sheet;
    EXPECT_TRUE(tag->IsWithin(Game::UI()->TagsNode())) << tag->Path();
    if (visit == 0) player.Restart();
  }
}

// The goat is fed from the home island's store and walks only there: on another island neither it
// nor its hungry bubble is seen, and back home it is.
TEST_F(AnimalFeedingJourney, TheGoatStaysOnTheHomeIsland) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  willow_isle::SailThere(player, server, 12);
  player.Wait(2);
  EXPECT_FALSE(Goat());
  EXPECT_FALSE(player.Sees(kTag));

  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(sandbox::kHomeIsland);
  player.WaitFor("hud_main", 30);
  player.WaitUntil("the goat", [] { return Goat() != nullptr; });
}

// Lamps put up on the goat's start and on the cells above it that its spot is looked for on (the
// warehouse stands on one of them already) leave it no room there: after a restart it stands on
// open ground beside them, where a tap on its bubble feeds it, and not out at sea.
TEST_F(AnimalFeedingJourney, AnAnimalWhoseStartIsBuiltOverComesBackBesideIt) {
  constexpr Vec3i kStart{35, 134, 0};
  constexpr int kBeside = 3;
  Meet(3);
  EXPECT_EQ(Goat()->GetNode()->Get<FarmElf_AI>()->ResetPos(), kStart);
  server.Arrange([](sandbox::Player& farmer) {
    for (const int y : {134, 135, 137, 140, 149}) sandbox::AddBuilding(farmer, kLamp, kStart.x, y);
  });
  player.Restart();
  player.WaitUntil("the goat", [] { return Goat() != nullptr; });

  const Vec3i at = Goat()->GetNode()->Get<FarmElf_AI>()->ResetPos();
  EXPECT_NE(at, kStart);
  EXPECT_LE(std::max(std::abs(at.x - kStart.x), std::abs(at.y - kStart.y)), kBeside)
      << at.x << "_" << at.y;
  EXPECT_TRUE(World::Current()->CheckPos(at.x, at.y, true)) << at.x << "_" << at.y;
  player.WaitFor(kTag);
  player.Shot("the goat beside its built-over start");
  player.Tap(goat::Bubble());
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::HeroFeed_C>(), 1);
  EXPECT_EQ(Goat()->State(), AnimalState::Eating);
}

// Right after a start, the first task's window stands over the island: a click on the goat's
// bubble while it stands there asks before it spends a diamond.
TEST_F(AnimalFeedingJourney, AClickOnTheGoatsBubbleUnderTheTaskWindowAsksBeforeItBuys) {
  Meet(0);
  player.Restart();
  player.WaitUntil("the goat", [] { return Goat() != nullptr; });
  player.WaitFor("MainTaskWindowView");
  player.WaitFor(kTag);
  goat::HangTheBubbleOver(player, Vec2(Screen::Size()) * Vec2(0.65f, 0.8f));
  ASSERT_TRUE(player.Sees("MainTaskWindowView"));
  const int diamonds = server.Diamonds();
  player.Click(goat::Bubble());
  player.Wait(2);
  player.WaitUntilQuiet();
  player.Shot("the goat's corn asked for");
  EXPECT_TRUE(player.Sees("BuyCommonView"));
  EXPECT_EQ(server.Diamonds(), diamonds);
  EXPECT_EQ(server.Stock(kCorn), 0);
}

// After a start, a slow hand's double click on the goat's bubble, whose first click brings the
// question of the missing corn's price over the spot, leaves the question to be read: its second
// click, though it comes after a quick double click's would, buys nothing. A press on the price
// once the question has been seen buys the corn.
TEST_F(AnimalFeedingJourney, ASlowDoubleClickOnTheGoatsBubbleBuysNoCorn) {
  constexpr double kSlowHands[] = {0.3, 0.45};
  Meet(0);
  player.WaitFor(kTag);
  goat::HangTheBubbleOver(player, Vec2(Screen::Size()) / 2.f);
  player.OpenBy(goat::Bubble(), "BuyCommonView/Buy");
  const Vec2 buy = ScreenRect(player.Find("BuyCommonView/Buy")).center();
  player.Back();
  player.WaitUntilGone("BuyCommonView");
  player.Restart();
  player.WaitUntil("the goat", [] { return Goat() != nullptr; });
  const int diamonds = server.Diamonds();
  for (const double gap : kSlowHands) {
    SCOPED_TRACE(gap);
    player.WaitFor(kTag);
    goat::HangTheBubbleOver(player, buy);
    player.DoubleClick(goat::Bubble(), gap);
    player.Wait(1);
    player.WaitUntilQuiet();
    EXPECT_TRUE(player.Sees("BuyCommonView"));
    EXPECT_EQ(server.Diamonds(), diamonds);
    EXPECT_EQ(server.Stock(kCorn), 0);
    player.Shot("the corn's price after a slow double click");
    player.Back();
    player.WaitUntilGone("BuyCommonView");
  }
  player.WaitFor(kTag);
  player.OpenBy(goat::Bubble(), "BuyCommonView/Buy");
  player.Tap("BuyCommonView/Buy");
  player.WaitUntilQuiet();
  EXPECT_LT(server.Diamonds(), diamonds);
  EXPECT_EQ(server.Stock(kCorn), 2);
}

}  // namespace
}  // namespace thornvale
