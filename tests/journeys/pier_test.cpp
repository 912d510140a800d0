#include <regex>
#include <set>

#include "characters/pier/elves_controller.h"
#include "characters/pier/elves_data_module.h"
#include "characters/pier/elves_data_module_impl.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/item_data_module.h"
#include "protos/elves.h"
#include "protos/envelope.h"
#include "protos/hero_records.h"
#include "protos/item.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "tests/support/journey.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The pier is in the bottom right corner; the map is dragged to bring it in.
void LookAtThePier(JourneyPlayer& player) {
  player.Drag(ScreenPoint{1500, 300}, {ScreenPoint{900, 600}});
  player.Wait(1);
}

class PierJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(3);
    player.EnterIsland();
    player.WaitUntilQuiet();
  }

  static Ref<IElvesDataModuleImp> Pier() { return Injected<IElvesDataModuleImp>(); }
  // What the bubbles over the elves ask for, as "owned/needed", in no particular order.
  static std::multiset<std::string> BubbleCounts() {
    std::multiset<std::string> counts;
    for (const Handle<Node>& bubble : Game::UI()->PendNode()->Children()) {
      if (bubble->name != "[ElvesFeed]" || !bubble->ActiveSelf()) continue;
      if (const auto text = bubble->FindDeep<engine::Text>("ItemText"))
        counts.insert(std::regex_replace(text->GetText(), std::regex("<[^>]*>"), ""));
    }
    return counts;
  }
  // What the waiting elves want, counted alike.
  static std::multiset<std::string> WantedCounts() {
    std::multiset<std::string> counts;
    for (const auto& elf : Pier()->AllElvesList())
      counts.insert(
          Format("{0}/{1}", Game::DataItem()->getItemNumById(elf->needItem), elf->needCount));
    return counts;
  }
  // A give or a send-away names its elf by character alone, so no two waiting elves share one.
  static void ExpectEachElfOfItsOwnCharacter(const char* when) {
    std::set<int> characters;
    for (const auto& elf : Pier()->AllElvesList()) characters.insert(elf->elvesSid);
    EXPECT_EQ(characters.size(), Pier()->AllElvesList().size()) << when;
  }
  // To the first other island and home again, where the pier's elves come in anew.
  void SailAwayAndHome() {
    for (const char* go : {"InstanceEntryView/DuplicateRoot_0_Explore_Adventure/"
                           "DuplicateRoot1GoParent/*[0]/Btn",
                           "InstanceEntryView/GoHomeButton"}) {
      player.Tap("CommonView/DuplicateShowBtn");
      player.WaitFor("InstanceEntryView");
      player.Wait(2);
      player.Tap(go);
      player.WaitFor("hud_main", 30);
    }
  }
};

// The pier opens with the era of its row, as the client counts it, and not with experience: a
// farmer of the third level of experience in the first era meets no elves, and no beach market.
using PierEraJourney = Journey;

TEST_F(PierEraJourney, NoElvesComeToThePierBeforeItsEra) {
  server.SetLevelAndEra(3, 1);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(Injected<IElvesDataModuleImp>()->AllElvesList().empty());
  EXPECT_EQ(server.Count<protos::GetElvesByLevel_C>(), 0);
}

// The pier's card shows the farmer with the era on their picture, and says that it is the era: a
// farmer of the sixth level in the third era does not read it as the level.
TEST_F(PierEraJourney, TheFarmersPictureAtThePierIsMarkedWithTheEra) {
  server.SetLevelAndEra(6, 3);
  player.EnterIsland();
  player.WaitUntilQuiet();
  LookAtThePier(player);
  player.Wait(9);  // The elves come in and show what they want.
  player.Tap("VisitingElf1/Body");
  player.WaitFor("ElvesFeedView/LevelPill");
  player.WaitUntilQuiet();
  player.Shot("the farmer at the pier");
  EXPECT_EQ(player.Reads("ElvesFeedView/LevelPill/LevelText"), "3");
  EXPECT_TRUE(player.Sees("ElvesFeedView/LevelPill/=" + Game::Localize("pier_era")));
}

// Logging out forgets the elves kept for the way home, so that the next login meets none of them.
TEST_F(PierJourney, LoggingOutForgetsTheElvesKeptForTheWayHome) {
  constexpr int kStraySid = 999'999;
  auto stray = MakeRef<protos::Elves>();
  stray->wayPrimaryKey = 1;
  stray->elvesSid = kStraySid;
  protos::Updates updates;
  updates.elvesData = MakeRef<protos::ElvesRefreshTime>();
  updates.elvesData->elves.push_back(stray);
  const auto pier = GameApp::Resolve<ElvesDataModule>();
  pier->ToUpdateData(0, updates, true, nullptr);
  pier->ClearAllData(false);
  pier->EnterFarmScene();
  for (const auto& elf : Pier()->AllElvesList()) EXPECT_NE(elf->elvesSid, kStraySid);
}

TEST_F(PierJourney, FiveElvesWaitAndServingOneAdvancesTheTrack) {
  ASSERT_EQ(Pier()->AllElvesList().size(), 5u);
  ExpectEachElfOfItsOwnCharacter("as they come");
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_EQ(player.Count("ElvesBoat" + std::to_string(slot)), 1) << slot;
  LookAtThePier(player);
  player.Shot("boats sail in");
  player.Wait(3);  // The boats come in, and their elves step off.
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_EQ(player.Count("VisitingElf" + std::to_string(slot)), 1) << slot;
  player.Wait(6);  // They walk in from their boats and show what they want.
  EXPECT_EQ(player.Count("[ElvesFeed]"), 5);
  player.Shot("elves at the pier");
  const Ref<protos::Elves> elf = Pier()->AllElvesList().front();
  server.Give(sandbox::Items(elf->needItem, elf->needCount));
  player.Sync();
  const int pointsBefore = Pier()->CurPoint();
  const int levelBefore = Pier()->CurLevel();
  player.Tap("VisitingElf" + std::to_string(elf->wayPrimaryKey) + "/Body");
  player.WaitFor("ElvesFeedView/GiveBtn");
  player.Shot("the pier's orders");
  // The track's count stands over its fill, which would hide it once past the middle.
  const Handle<Node> count = player.Find("ElvesFeedView/SliderText");
  const Handle<Node> fill = player.Find("ElvesFeedView/taskSlider");
  EXPECT_EQ(count->Parent(), fill->Parent());
  EXPECT_GT(count->SiblingIndex(), fill->SiblingIndex());
  // A frame the game was long over, as a loaded machine has, leaves the clock that times double
  // clicks behind the real one: the taps after it are timed on the former all the same.
  player.Step(1);
  // A double click serves the elf once; the newcomer in its place is not served unseen.
  player.DoubleTap("ElvesFeedView/GiveBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.SeesText(Game::Localize("Exl_ErrorCode_NOT_FIND_OBJECT")));

  const auto request = server.Only<protos::TryFinishOrder_C>();
  EXPECT_EQ(request->state, 1);
  EXPECT_EQ(request->elvesSid, elf->elvesSid);
  EXPECT_EQ(server.Stock(elf->needItem), 0);
  EXPECT_TRUE(Pier()->CurLevel() > levelBefore || Pier()->CurPoint() == pointsBefore + elf->point);
  EXPECT_EQ(Pier()->AllElvesList().size(), 5u);
  const Ref<protos::Elves> newcomer = Pier()->GetElvesData(elf->wayPrimaryKey);
  EXPECT_NE(newcomer->primaryKey, elf->primaryKey);
  ExpectEachElfOfItsOwnCharacter("after a give");
  // The bubble over the served elf's place asks for the newcomer's order.
  EXPECT_EQ(BubbleCounts(), WantedCounts());

  // Sending the next one away costs nothing and brings another.
  const Ref<protos::Elves> next = Pier()->GetElvesData(elf->wayPrimaryKey);
  player.DoubleTap("ElvesFeedView/DeleteOrderBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryFinishOrder_C>(), 2);
  EXPECT_EQ(server.All<protos::TryFinishOrder_C>().back()->state, 2);
  EXPECT_EQ(Pier()->AllElvesList().size(), 5u);
  ExpectEachElfOfItsOwnCharacter("after a send-away");
}

// As the served elf goes, the wish of another, who wants what the farmer lacks, takes its place,
// and Give turns into its price: a slow hand's second click, meant for Give, neither asks nor pays
// for the goods of an elf that the farmer has not yet seen.
TEST_F(PierJourney, ASlowDoubleClickOnGiveServesOneElfAndBuysNothing) {
  server.Give(sandbox::Diamonds(100));
  const Ref<protos::Elves> elf = Pier()->AllElvesList().front();
  server.Give(sandbox::Items(elf->needItem, elf->needCount));
  player.Sync();
  BuyCommonMng::SetSilencedToday(true);
  LookAtThePier(player);
  player.Wait(9);  // The boats come in and the elves walk up.
  player.OpenBy("VisitingElf" + std::to_string(elf->wayPrimaryKey) + "/Body",
                "ElvesFeedView/GiveBtn");
  player.Wait(1);
  player.DoubleClick("ElvesFeedView/GiveBtn", 0.4);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryFinishOrder_C>(), 1);
  EXPECT_EQ(server.Count<protos::PayItem_C>(), 0);
  EXPECT_FALSE(player.Sees("BuyCommonItemView"));
}

// However late the answer that brings the newcomer, and however quick or slow the second click of
// a double click on Give, that click, meant for the elf who went, buys nothing for the newcomer.
TEST_F(PierJourney, NoDoubleClickOnGiveBuysTheNewcomersGoodsWhateverTheAnswersPace) {
  server.Give(sandbox::Diamonds(100));
  BuyCommonMng::SetSilencedToday(true);
  LookAtThePier(player);
  player.Wait(9);  // The boats come in and the elves walk up.
  struct Pace {
    double answerLag, gap;
  };
  for (const Pace pace : {Pace{0, 0.1}, Pace{0, 0.35}, Pace{0, 0.45}, Pace{0.2, 0.25},
                          Pace{0.2, 0.45}, Pace{0.2, 0.65}, Pace{0.4, 0.5}, Pace{0.4, 0.85}}) {
    player.Wait(12);  // The newcomer of the last round walks up.
    const Ref<protos::Elves> elf = Pier()->AllElvesList().front();
    // The farmer holds the goods of this elf alone, so that whoever comes next has a price.
    const auto stock =
        server.Look([](sandbox::Player& farmer) { return sandbox::AllStock(farmer); });
    for (const auto& [item, count] : stock) server.Set(sandbox::Items(item, 0));
    server.Set(sandbox::Items(elf->needItem, elf->needCount));
    player.Sync();
    server.Delay([lag = pace.answerLag](const JourneyServer::Send& send) {
      return send.id == protos::TryFinishOrder_C::kId ? lag : 0.0;
    });
    const int finishesBefore = server.Count<protos::TryFinishOrder_C>();
    player.OpenBy("VisitingElf" + std::to_string(elf->wayPrimaryKey) + "/Body",
                  "ElvesFeedView/GiveBtn");
    player.Wait(1);
    player.DoubleClick("ElvesFeedView/GiveBtn", pace.gap);
    player.WaitUntilQuiet();
    player.Wait(2);  // The track's stage reward comes a moment after the answer.
    EXPECT_TRUE(player.Sees("ElvesFeedView/Price"));
    EXPECT_EQ(server.Count<protos::TryFinishOrder_C>(), finishesBefore + 1)
        << pace.answerLag << " " << pace.gap;
    EXPECT_EQ(server.Count<protos::PayItem_C>(), 0) << pace.answerLag << " " << pace.gap;
    EXPECT_FALSE(player.Sees("BuyCommonItemView"));
    if (player.Sees("RewardView/confirmBtn")) {  // A stage of the track was reached.
      player.Tap("RewardView/confirmBtn");
      player.WaitUntilGone("RewardView");
    }
    player.Tap("ElvesFeedView/CloseButton");
    player.WaitUntilGone("ElvesFeedView");
  }
}

// The reward of the track's stage shows by itself as the orders open, for long enough to be read,
// and then goes: it went in a second.
TEST_F(PierJourney, TheStagesRewardStaysLongEnoughToBeRead) {
  LookAtThePier(player);
  player.Wait(9);  // The boats come in and the elves walk up.
  const Ref<protos::Elves> elf = Pier()->AllElvesList().front();
  player.Tap("VisitingElf" + std::to_string(elf->wayPrimaryKey) + "/Body");
  player.WaitFor("ElvesFeedView/GiveBtn");
  player.Wait(1.5);
  player.Shot("the stage's reward");
  ASSERT_TRUE(player.Sees("TipCommon/Bg"));
  EXPECT_EQ(player.Reads("TipCommon/Bg/TitleRoot/Title"), Game::Localize("ui_levelup_Reward"));
  player.Wait(3);
  EXPECT_FALSE(player.Sees("TipCommon"));
}

// The stage's reward opens where no order stands: it hid the second order, and the tap meant for
// that order only put the reward away.
TEST_F(PierJourney, TheStagesRewardLeavesEveryOrderInSightAndToHand) {
  player.UseALaptopsWindow();
  player.Restart();
  player.WaitUntilQuiet();
  LookAtThePier(player);
  player.Wait(9);  // The boats come in and the elves walk up.
  ASSERT_EQ(Pier()->AllElvesList().size(), 5u);
  // The first order can be served, and is chosen as the window opens.
  Ref<protos::Elves> first = Pier()->AllElvesList().front();
  for (const auto& elf : Pier()->AllElvesList())
    if (elf->wayPrimaryKey < first->wayPrimaryKey) first = elf;
  server.Give(sandbox::Items(first->needItem, first->needCount));
  player.Sync();
  player.Tap("VisitingElf" + std::to_string(first->wayPrimaryKey) + "/Body");
  player.WaitFor("TipCommon/Bg", 2);
  player.Shot("the stage's reward beside the orders");
  const Rect reward = ScreenRect(player.Find("TipCommon/Bg"));
  const std::string order = "ElvesFeedView/OrderContent/*";
  for (int index = 0; index < 5; ++index) {
    const std::string cell = order + "[" + std::to_string(index) + "]";
    EXPECT_FALSE(reward.Overlaps(ScreenRect(player.Find(cell)))) << "order " << index;
  }
  const Handle<Node> second = player.Find(order + "[1]/SelectBtn");
  ASSERT_FLOAT_EQ(second->LocalScale().x, 1);
  ASSERT_TRUE(player.Sees("TipCommon/Bg"));
  const Vec2 middle = ScreenRect(second).center();
  player.Tap(ScreenPoint{middle.x, middle.y});
  player.Wait(0.5);
  EXPECT_GT(second->LocalScale().x, 1.05f) << "the second order is chosen";
}

// A tap on an elf's bubble opens that elf's order, with the item and counts the bubble shows: it
// opened the beach market, whose orders ask for other goods.
TEST_F(PierJourney, EachBubbleOpensTheOrderItShows) {
  LookAtThePier(player);
  player.Wait(9);  // The elves come in and show what they want.
  std::vector<Handle<Node>> bubbles;
  for (const Handle<Node>& bubble : Game::UI()->PendNode()->Children())
    if (bubble->name == "[ElvesFeed]" && bubble->ActiveSelf()) bubbles.push_back(bubble);
  ASSERT_EQ(bubbles.size(), 5u);
  const auto plain = [](const Handle<Node>& text) {
    return std::regex_replace(text->Get<engine::Text>()->GetText(), std::regex("<[^>]*>"), "");
  };
  for (const Handle<Node>& bubble : bubbles) {
    const std::string shown = plain(bubble->FindDeep("ItemText"));
    const auto icon = bubble->FindDeep("ItemIcon")->Get<engine::Image>()->sprite;
    player.Tap(bubble->FindDeep("TipBgImage"));
    player.WaitFor("ElvesFeedView/GiveNum");
    player.Shot("the bubble's order");
    EXPECT_FALSE(player.Sees("BeachMarketView"));
    EXPECT_EQ(plain(player.Find("ElvesFeedView/GiveNum")), shown);
    EXPECT_EQ(player.Find("ElvesFeedView/GiveIcon")->Get<engine::Image>()->sprite, icon);
    player.Back();
    player.WaitUntilGone("ElvesFeedView");
  }
}

// The elf who takes a served or sent-off elf's place asks for something else: the same order in
// the same place read as the old one still waiting. Each place has a newcomer three times over.
TEST_F(PierJourney, TheElfWhoTakesAnotherOnesPlaceAsksForSomethingElse) {
  for (int sent = 0; sent < 15; ++sent) {
    const Ref<protos::Elves> elf = Pier()->GetElvesData(1 + sent % 5);
    Pier()->SendFinishOrder(2, elf->elvesSid);
    player.WaitUntilQuiet();
    const Ref<protos::Elves> newcomer = Pier()->GetElvesData(elf->wayPrimaryKey);
    ASSERT_NE(newcomer->primaryKey, elf->primaryKey);
    EXPECT_FALSE(newcomer->needItem == elf->needItem && newcomer->reward == elf->reward) << sent;
  }
  ExpectEachElfOfItsOwnCharacter("after the send-aways");
}

// Each of a boat's timelines moves it from its berth, so the one before gives it back first: the
// arrival's last frame would be where the waiting starts from, as the departure's, out at sea and
// faded, would be for the next arrival.
TEST_F(PierJourney, ABoatComesInAgainAfterATripToRestAtItsBerthInSight) {
  const Ref<protos::Elves> elf = Pier()->GetElvesData(1);
  const Vec3 berth = ElvesController::Instance().GetPointListByElves(elf, false).front();
  LookAtThePier(player);
  const Handle<Node> boat = player.Find("ElvesBoat1");
  const Handle<SpriteRenderer> hull = boat->FindDeep<SpriteRenderer>("Hull");
  const auto expectAtBerth = [&](const char* when) {
    EXPECT_EQ(boat->Position().x, berth.x) << when;
    EXPECT_NEAR(boat->Position().y, berth.y, 0.03) << when << ": only its rocking";
    EXPECT_EQ(hull->color.a, 1) << when;
  };
  player.Wait(4);
  expectAtBerth("the first visit");
  SailAwayAndHome();
  player.WaitUntil("the boat sails in again", [&] { return boat->Position().x > berth.x + 1; });
  player.WaitUntilQuiet();
  player.Wait(3);
  player.Shot("the boat in again");
  expectAtBerth("the next visit");
}

// A developer plays the boat's timelines by the pier: the arrival goes on into the waiting.
using PierTimelinesJourney = Journey;

TEST_F(PierTimelinesJourney, ADeveloperPlaysTheBoatsArrivalWaitingAndLeaving) {
  server.SetLevel(3);
  player.settings = "[main]\ndeveloper = true\n";
  server.ListAsDeveloper();
  player.EnterIsland();
  player.Tap("left_up/EmBtn");
  player.OpenBy("PierTimelinesBtn", "AllTimelineTest/timeline0");
  player.Tap("AllTimelineTest/timeline0");
  player.Wait(0.5);
  player.Shot("the boat comes in");
  EXPECT_TRUE(player.Sees("TimelineTest0/Hull"));
  EXPECT_FALSE(player.Sees("TimelineTest1/Hull"));
  player.Wait(2.5);
  EXPECT_FALSE(player.Sees("TimelineTest0/Hull"));
  EXPECT_TRUE(player.Sees("TimelineTest1/Hull")) << "the arrival goes on into the waiting";
  player.Tap("AllTimelineTest/timeline2");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("TimelineTest2/Hull"));
  EXPECT_FALSE(player.Sees("TimelineTest1/Hull"));
  player.Shot("the boat's timelines");
  player.Tap("AllTimelineTest/closeBtn");
  player.WaitUntilGone("AllTimelineTest");
  EXPECT_FALSE(player.Sees("TimelineTest2/Hull"));
}

}  // namespace
}  // namespace thornvale
