#include "buildings/building_event.h"
#include "buildings/tags/tag_shortcuts.h"
#include "buildings/tips/bubble_list_items.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "farm/pasture/feed_cow_field_data.h"
#include "protos/farm.h"
#include "sandbox/rules/assets.h"
#include "services/entities/entity_service.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kElvesAskForHelp = 4;  // The level at which the elves call at the factories.
constexpr int kHenFood = 1201;
constexpr int kWheat = 1001;
constexpr int kCowFeed = 1202;
constexpr char kBubble[] = "FarmElfTalkTag(Clone)";

class BuildingElvesJourney : public Journey {
 protected:
  bool MillerSpeaks() {
    return player.SeesText("Fresh feed, fresh from the stones!") ||
           player.SeesText("Round and round the sails go.") ||
           player.SeesText("Bring me grain and I will grind it.");
  }

  // The mill's first feed of all, which is ready at once, waiting in its bubble over the mill.
  void MakeTheMillsFirstFeed() {
    server.Set(sandbox::Items(kWheat, 6));
    player.EnterIsland();
    player.Tap(island::kFeedMill);
    player.WaitFor("PlantView2/Recipe1");
    player.Drag("PlantView2/Recipe1/ImageIcon", {ScreenPoint{960, 640}});
    player.WaitUntilQuiet();
    player.Back();
    player.WaitUntilGone("PlantView2");
    player.WaitFor("CollectTip/ImageBG");
  }

  // The coop's first hen fed, and her egg waiting over the coop.
  Handle<Node> AnEggOverTheCoop() {
    server.Set(sandbox::Items(kHenFood, 1));
    player.EnterIsland();
    player.Tap(island::kCoop);
    player.WaitFor("FeedCowView/Field1/*[0]");
    player.Drag("FeedCowView/FoodIcon", {"FeedCowView/Field1/*[0]"});
    player.WaitUntilQuiet();
    player.Back();
    player.WaitUntilGone("FeedCowView");
    Handle<Node> egg;
    player.WaitUntil(
        "an egg over the coop",
        [&] {
          const auto eggs = Game::UI()->PendNode()->GetAllInChildren<RedItemList_ItemScript>();
          egg = eggs.empty() ? nullptr : eggs.front()->GetNode();
          return static_cast<bool>(egg);
        },
        10);
    return egg;
  }

  int EggsAskedFor() {
    return static_cast<int>(std::ranges::count_if(
        server.All<protos::FlowerBuildingNewUpdateData_C>(),
        [](const auto& action) { return action->behaver == static_cast<int>(CowBehaver::Get); }));
  }

  // A passer-by on the coop says a line, which hangs over the egg above it; the egg is tapped
  // where it is drawn so many seconds later, and the words then go.
  void TapTheEggSecondsIntoALineOverIt(const Handle<Node>& egg, float seconds) {
    const Handle<Node> coop =
        World::Current()->GetBuildingEvent({island::kCoop.x, island::kCoop.y, 0})->GetNode();
    const Handle<Node> passer = Node::Create("PasserBy", coop->Parent());
    passer->SetPosition(coop->Position());
    const int line = ShowTalkTag(passer, Vec3(0), "elf_talk_moss_walk");
    player.Wait(seconds);
    player.Shot("a line over the coop's egg");
    const Rect drawn = ScreenRect(egg->Find("iconImage"));
    ASSERT_TRUE(ScreenRect(player.Find(kBubble)).Overlaps(drawn));
    EXPECT_TRUE(screen_search::IsVisible(egg->Find("iconImage")))
        << "the egg stays in front of the words";
    player.Tap(ScreenPoint{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2});
    player.WaitUntilQuiet();
    Injected<IEntityService>()->HideEntity(line);
    passer->Destroy();
  }
};

// The miller stands at the feed mill and says one of his lines now and then, each for 4 seconds.
TEST_F(BuildingElvesJourney, TheMillerSpeaksNowAndThen) {
  player.EnterIsland();
  EXPECT_EQ(player.Count("BuildingElf"), 1);
  player.WaitUntil("a line", [&] { return MillerSpeaks(); }, 20);
  player.Shot("the miller speaks");
  player.Wait(4.5);
  EXPECT_FALSE(MillerSpeaks());
  player.WaitUntil("the next line", [&] { return MillerSpeaks(); }, 20);
}

// The feed waiting over the mill stays in sight while the miller speaks, his line standing above it
// and not over the feed: the feed's bubble made way for his words, and a newcomer who looked at
// the mill then saw nothing to collect.
TEST_F(BuildingElvesJourney, TheMillsFeedStaysInSightWhileTheMillerSpeaks) {
  MakeTheMillsFirstFeed();
  player.WaitUntil("a line", [&] { return MillerSpeaks(); }, 20);
  player.Wait(0.5);
  player.Shot("the miller speaks over his feed");
  EXPECT_TRUE(player.Sees("CollectTip/ImageBG"));
  EXPECT_FALSE(
      ScreenRect(player.Find(kBubble)).Overlaps(ScreenRect(player.Find("CollectTip/ImageBG"))));
  const int feed = server.Stock(kCowFeed);
  player.Wait(2);
  player.Tap("CollectTip/iconImage");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kCowFeed), feed + 1);
}

// An elf's call for help at the mill stands above the feed waiting there, where it hid the feed.
TEST_F(BuildingElvesJourney, AnElfsCallForHelpAtTheMillStandsAboveItsFeed) {
  server.SetLevel(kElvesAskForHelp);
  MakeTheMillsFirstFeed();
  player.WaitFor("HintObj");
  player.WaitUntil("the miller's quiet", [&] { return !MillerSpeaks(); }, 5);
  player.Shot("a call for help over the feed");
  EXPECT_TRUE(player.Sees("CollectTip/ImageBG"));
  EXPECT_FALSE(
      ScreenRect(player.Find("HintObj")).Overlaps(ScreenRect(player.Find("CollectTip/ImageBG"))));
  player.Tap("HintObj");
  player.WaitFor("ContentTxt");
}

// Someone else speaks at the mill while the miller does: the later line stands above his, and
// comes down to its own place once his has gone.
TEST_F(BuildingElvesJourney, ALineSaidAtTheMillWhileTheMillerSpeaksStandsAboveHis) {
  player.EnterIsland();
  player.WaitUntil("a line", [&] { return MillerSpeaks(); }, 20);
  const Rect his = ScreenRect(player.Find(kBubble));
  const int other = ShowTalkTag(player.Find("BuildingElf"), Vec3(0), "building_elf_miller_3");
  player.Wait(0.5);
  player.Shot("two lines at the mill");
  const std::vector<Handle<Node>> bubbles = screen_search::FindAll(kBubble);
  ASSERT_EQ(bubbles.size(), 2);
  EXPECT_FALSE(ScreenRect(bubbles[0]).Overlaps(ScreenRect(bubbles[1])));
  player.Wait(4);
  ASSERT_EQ(player.Count(kBubble), 1);
  EXPECT_TRUE(ScreenRect(player.Find(kBubble)).Overlaps(his));
  Injected<IEntityService>()->HideEntity(other);
}

// Lines said at the mill while the miller speaks stack above his up to the top bar; one that
// would slide under the bar hangs below his instead.
TEST_F(BuildingElvesJourney, LinesStackedAtTheMillStayBelowTheTopBar) {
  player.EnterIsland();
  player.WaitUntil("a line", [&] { return MillerSpeaks(); }, 20);
  std::vector<int> others;
  for (const char* line : {"building_elf_miller_3", "building_elf_miller_2"}) {
    others.push_back(ShowTalkTag(player.Find("BuildingElf"), Vec3(0), line));
    player.Wait(0.3);
  }
  player.Shot("three lines at the mill");
  const float bar = ScreenRect(player.Find("hud_main/left_up")).y;
  const std::vector<Handle<Node>> bubbles = screen_search::FindAll(kBubble);
  ASSERT_EQ(bubbles.size(), 3);
  for (size_t i = 0; i < bubbles.size(); ++i) {
    EXPECT_LE(ScreenRect(bubbles[i]).max().y, bar) << bubbles[i]->Path();
    for (size_t j = i + 1; j < bubbles.size(); ++j)
      EXPECT_FALSE(ScreenRect(bubbles[i]).Overlaps(ScreenRect(bubbles[j])));
  }
  for (const int other : others) Injected<IEntityService>()->HideEntity(other);
}

// With the mill panned up under the top bar, the miller's line hangs just below the bar, where it
// slid under the energy and the coins; a line said there beside his hangs below his, where both
// hung from the bar, one over the other.
TEST_F(BuildingElvesJourney, ALineSaidUnderTheTopBarHangsBelowIt) {
  player.EnterIsland();
  const float bar = ScreenRect(player.Find("hud_main/right_up")).y;
  const Vec2 miller = player.OnScreen("BuildingElf").value();
  const float lift = bar - 40 - miller.y;
  player.Drag(ScreenPoint{960, 400},
              {ScreenPoint{960, 400 + lift / 2}, ScreenPoint{960, 400 + lift}});
  player.Wait(1);
  ASSERT_GT(player.OnScreen("BuildingElf").value().y, bar - 120) << "the mill stands under the bar";
  player.WaitUntil("a line", [&] { return MillerSpeaks(); }, 20);
  player.Wait(0.3);
  player.Shot("a line under the top bar");
  EXPECT_LE(ScreenRect(player.Find(kBubble)).max().y, bar + 1);

  const int other = ShowTalkTag(player.Find("BuildingElf"), Vec3(0), "building_elf_miller_3");
  player.Wait(0.3);
  player.Shot("two lines under the top bar");
  const std::vector<Handle<Node>> bubbles = screen_search::FindAll(kBubble);
  ASSERT_EQ(bubbles.size(), 2);
  for (const Handle<Node>& bubble : bubbles) EXPECT_LE(ScreenRect(bubble).max().y, bar + 1);
  EXPECT_FALSE(ScreenRect(bubbles[0]).Overlaps(ScreenRect(bubbles[1])));
  Injected<IEntityService>()->HideEntity(other);
}

// An elf calls for help at the mill, its "…" over the miller's head and drawn over speech: it
// steps back while the miller speaks, and is there to be tapped again once he is done.
TEST_F(BuildingElvesJourney, AnElfsCallForHelpAtTheMillMakesWayForTheMillersWords) {
  server.SetLevel(kElvesAskForHelp);
  player.EnterIsland();
  player.WaitFor("HintObj");
  player.WaitUntil("a line", [&] { return MillerSpeaks(); }, 20);
  player.Wait(0.5);
  player.Shot("the miller speaks under a call for help");
  ASSERT_TRUE(ScreenRect(player.Find("FarmElfTalkTag(Clone)"))
                  .Overlaps(ScreenRect(player.Find("HintObj"))));
  EXPECT_FALSE(player.Sees("HintObj"));
  player.WaitUntil("his line's end", [&] { return !MillerSpeaks(); }, 5);

  // The elf's words, once tapped, are speech too, and stay.
  player.Tap("HintObj");
  player.WaitFor("ContentTxt");
  const int line = ShowTalkTag(player.Find("BuildingElf"), Vec3(0), "building_elf_miller_3");
  player.Wait(0.2);
  ASSERT_TRUE(ScreenRect(player.Find("FarmElfTalkTag(Clone)"))
                  .Overlaps(ScreenRect(player.Find("ContentTxt"))));
  EXPECT_TRUE(player.Sees("ContentTxt"));
  Injected<IEntityService>()->HideEntity(line);
}

// A passer-by's line over the mill is drawn under the mill's bubbles as well: the elf's call for
// help there steps back while the line lasts, where it covered the words.
TEST_F(BuildingElvesJourney, AnElfsCallForHelpMakesWayForAPasserBysLine) {
  server.SetLevel(kElvesAskForHelp);
  player.EnterIsland();
  player.WaitFor("HintObj");
  player.WaitUntil("the miller's quiet", [&] { return !MillerSpeaks(); }, 5);
  const Handle<Node> mill =
      player.Find("BuildingElf")->GetInParents<FarmBuildingRedTip>()->GetNode();
  const Handle<Node> passer = Node::Create("PasserBy", mill->Parent());
  passer->SetPosition(player.Find("BuildingElf/*/SpeakTagRoot")->Position());
  const int line = ShowTalkTag(passer, Vec3(0), "elf_talk_moss_walk");
  player.Wait(0.2);
  player.Shot("a passer-by's line at the mill");
  ASSERT_TRUE(ScreenRect(player.Find("FarmElfTalkTag(Clone)"))
                  .Overlaps(ScreenRect(player.Find("HintObj"))));
  EXPECT_FALSE(player.Sees("HintObj"));
  Injected<IEntityService>()->HideEntity(line);
  player.Wait(0.2);
  EXPECT_TRUE(player.Sees("HintObj"));
  passer->Destroy();
}

// A line said beside the coop, as by the miller's words hung below the top bar once the mill is
// panned up to it, meets the egg over the coop. The egg, what the player came to the coop for,
// stays in front of the words and takes a tap however long they have stood there: it made way,
// and a tap on it a moment and a half later went through and opened the coop's pen.
class EggUnderALineJourney : public BuildingElvesJourney,
                             public testing::WithParamInterface<float> {};

TEST_P(EggUnderALineJourney, TheEggIsStillCollectedByATap) {
  const Handle<Node> egg = AnEggOverTheCoop();
  const int asked = EggsAskedFor();
  TapTheEggSecondsIntoALineOverIt(egg, GetParam());
  EXPECT_FALSE(player.Sees("FeedCowView"));
  EXPECT_EQ(EggsAskedFor(), asked + 1);
}

INSTANTIATE_TEST_SUITE_P(SecondsIntoTheLine, EggUnderALineJourney, testing::Values(0.3f, 2.0f));

}  // namespace
}  // namespace thornvale
