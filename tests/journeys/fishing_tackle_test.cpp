#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/canvas.h"
#include "modes/fishing/fishing_data_module.h"
#include "protos/fishing.h"
#include "protos/story.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "tests/support/fishing_cove.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

using fishing_cove::kWorm;
constexpr int kGlowLure = 43021708;
constexpr char kTackle[] = "FishingSettingView";

// The tackle of the cove, where the bait and the rod for the next cast are chosen.
class FishingTackleJourney : public fishing_cove::CoveJourney {
 protected:
  void SetUp() override {
    server.Give(sandbox::Items(kGlowLure, 1));
    CoveJourney::SetUp();
  }

  void OpenTackle() {
    player.Tap("FishingView/ToolBtn");
    player.WaitFor(std::string(kTackle) + "/InfoRoot");
    player.WaitUntilQuiet();
  }

  std::string Goods(int index) {
    return std::string(kTackle) + "/itemScroll/Content/*[" + std::to_string(index) + "]";
  }
};

TEST_F(FishingTackleJourney, TheBaitAndRodChosenThereGoWithTheNextCast) {
  OpenTackle();
  player.Shot("the bait in use");
  // The bait in use can only be got more of.
  EXPECT_EQ(player.Reads("FishingSettingView/Title"), "Worm");
  EXPECT_EQ(player.Reads("FishingSettingView/Bait/Count/BaitCount"), "2");
  EXPECT_TRUE(player.Sees("FishingSettingView/BaitGetPathBtn"));
  EXPECT_FALSE(player.Sees("FishingSettingView/BaitUseBtn"));
  EXPECT_EQ(player.Count("FishingSettingView/BaitPathScroll/Content/*"), 5);
  player.Tap("FishingSettingView/BaitGetPathBtn");
  player.WaitFor("TipCommon", 2);
  player.Shot("where bait comes from");

  player.Tap(Goods(1) + "/BG");
  EXPECT_EQ(player.Reads("FishingSettingView/Title"), "Glow Lure");
  player.Tap("FishingSettingView/BaitUseBtn");
  EXPECT_TRUE(player.Sees(Goods(1) + "/Selected"));
  EXPECT_FALSE(player.Sees(Goods(0) + "/Selected"));
  EXPECT_FALSE(player.Sees("FishingSettingView/BaitUseBtn"));

  // The rod in use, and a rod not held that can only be got.
  player.Tap("FishingSettingView/rodToggle");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("FishingSettingView/Title"), "Bamboo Rod");
  EXPECT_TRUE(player.Sees("FishingSettingView/RodUsedBtn"));
  player.Tap(Goods(1) + "/BG");
  player.Wait(2);
  player.Shot("a rod not held");
  EXPECT_EQ(player.Reads("FishingSettingView/Title"), "Golden Rod");
  EXPECT_EQ(player.Count("FishingSettingView/Rod/Info/*"), 3);
  EXPECT_TRUE(player.Sees("FishingSettingView/RodGetPathBtn"));
  EXPECT_FALSE(player.Sees("FishingSettingView/RodUseBtn"));

  player.Tap("FishingSettingView/creelToggle");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("FishingSettingView/NoItemTip"));
  EXPECT_FALSE(player.Sees("FishingSettingView/InfoRoot"));

  player.Tap("FishingSettingView/CloseBtn");
  player.WaitUntilGone(kTackle);
  // A rare bait shines on the rod's button.
  EXPECT_TRUE(player.Sees("FishingView/baitEffect_z"));
  player.Tap("FishingView/paoGanBtn");
  player.WaitFor("FishingView/laGanBtn", 10);
  EXPECT_EQ(server.Only<protos::FishStart_C>()->baitId, kGlowLure);
  EXPECT_EQ(server.Stock(kGlowLure), 0);
  EXPECT_EQ(server.Stock(kWorm), 2);
}

// Until the tackle has been seen the cast points there; after that it offers one bait for
// diamonds.
TEST_F(FishingTackleJourney, WithoutBaitTheCastLeadsToTheTackleAndThenToBuyingOne) {
  server.Set(sandbox::Items(kWorm, 0));
  player.Sync();
  player.Tap("FishingView/paoGanBtn");
  player.WaitUntilQuiet();
  player.Shot("pointed to the tackle");
  EXPECT_EQ(server.Count<protos::FishStart_C>(), 0);

  OpenTackle();
  player.Tap("FishingSettingView/CloseBtn");
  player.WaitUntilGone(kTackle);
  const int diamonds = server.Diamonds();
  player.Tap("FishingView/paoGanBtn");
  player.WaitFor("BuyCommonItemView/Buy");
  player.WaitUntilQuiet();
  player.Shot("one bait for diamonds");
  EXPECT_EQ(server.Count<protos::FishStart_C>(), 0);
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilGone("BuyCommonItemView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kWorm), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - 2);
  player.Tap("FishingView/paoGanBtn");
  player.WaitFor("FishingView/laGanBtn", 10);
  EXPECT_EQ(server.Only<protos::FishStart_C>()->baitId, kWorm);
}

// The way to more bait stays up while a player reads it, and its button leaves the cove for the
// elves' stall on the beach, each time it is clicked the moment the pointer gets there.
TEST_F(FishingTackleJourney, TheWayToMoreBaitLeadsToTheElvesAtEveryQuickClick) {
  constexpr char kGo[] = "TipCommon/Bg/SkipButton";
  constexpr char kArrow[] = "WorkNodeView_ArrowGuide2";
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    if (visit > 0) {
      player.WaitUntilGone(kArrow, 10);
      player.Tap("FeaturesView/FishingBtn/mainBtn");
      player.WaitFor("FishingView/ToolBtn");
      player.WaitUntilQuiet();
    }
    OpenTackle();
    player.Tap("FishingSettingView/BaitGetPathBtn");
    player.WaitFor(kGo, 2);
    player.Wait(visit == 0 ? 3 : 0.2);
    player.Click(kGo);
    player.WaitUntilGone(kTackle);
    player.WaitUntilGone("FishingView");
    player.WaitFor(kArrow);
    EXPECT_LT(player.FromMiddle(island::kBeachStall), 300);
  }
}

using FishingFirstVisit = Journey;

// A farmer of the fifth era, with neither nets nor worms, comes to fishing for the first time:
// the help gives the first net, which is thrown, and the way to worms leads to the elves.
TEST_F(FishingFirstVisit, TheFirstNetComesWithTheHelpAndTheWayToWormsLeadsToTheElves) {
  server.SetLevelAndEra(8, 5);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Tap("FeaturesView/FishingBtn/mainBtn");
  player.WaitFor("FishingView/tipCloseButton");
  player.Shot("how to fish");
  player.Tap("FishingView/tipCloseButton");
  player.WaitFor("RewardView/confirmBtn");
  player.Shot("the first net");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("FishingView/netCount"), "x1");
  fishing_cove::ThrowANetAndPassItsResults(player);
  EXPECT_EQ(server.Count<protos::FishNet_C>(), 1);
  fishing_cove::TakeTheRewardStepTheFishCrossed(player);
  player.WaitUntilQuiet();

  // Without a worm the rod shows where bait is chosen, and from there where worms are got.
  player.Tap(fishing_cove::kCast);
  player.WaitFor("WorkNodeView_ArrowGuide2");
  player.Tap("FishingView/ToolBtn");
  player.WaitFor(std::string(kTackle) + "/InfoRoot");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("FishingSettingView/Bait/Count/BaitCount"), "0");
  player.Tap("FishingSettingView/BaitGetPathBtn");
  player.WaitFor("TipCommon/Bg/SkipButton", 2);
  player.Shot("where worms are got");
  player.Click("TipCommon/Bg/SkipButton");
  player.WaitUntilGone(kTackle);
  player.WaitUntilGone("FishingView");
  player.WaitFor("WorkNodeView_ArrowGuide2");
  EXPECT_LT(player.FromMiddle(island::kBeachStall), 300);
}

// The first net is the help's once: a farmer who took it and threw it, back another day, reads
// the help again and is shown no net that never comes.
TEST_F(FishingFirstVisit, TheHelpOfALaterDayGivesNoSecondFirstNet) {
  server.SetLevelAndEra(8, 5);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Tap("FeaturesView/FishingBtn/mainBtn");
  player.WaitFor("FishingView/tipCloseButton");
  player.Tap("FishingView/tipCloseButton");
  player.WaitFor("RewardView/confirmBtn");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.WaitUntilQuiet();
  fishing_cove::ThrowANetAndPassItsResults(player);
  fishing_cove::TakeTheRewardStepTheFishCrossed(player);
  player.WaitUntilQuiet();

  player.Restart();
  player.WaitUntilQuiet();
  player.Tap("FeaturesView/FishingBtn/mainBtn");
  player.WaitFor("FishingView/TipBtn");
  player.WaitUntilQuiet();
  player.Tap("FishingView/TipBtn");
  player.WaitFor("FishingView/tipCloseButton");
  player.Tap("FishingView/tipCloseButton");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(server.Count<protos::SaveRecordData_C>(), 1);
  EXPECT_TRUE(player.Sees("FishingView/addNetBtn"));
  EXPECT_EQ(server.Stock(IFishingDataModule::kNetItemId), 0);
}

class FishingTackleOnTheCove : public Journey {};

// Away from home, on the cove, the way to more bait says that it is found at home, where the
// elves trade it at the pier, and the tackle stays open.
TEST_F(FishingTackleOnTheCove, TheWayToMoreBaitSaysItIsFoundAtHome) {
  server.SetLevel(fishing_cove::kFishingLevel);
  server.Give(sandbox::Items(kWorm, 2));
  server.Arrange([](sandbox::Player& farmer) { lantern_cove::Runs(farmer); });
  player.EnterIsland();
  lantern_cove::LandPastTheGreeting(player);
  // The cove's HUD has no rod of its own: its fishing view is opened by its key.
  OpenView("FishingView");
  fishing_cove::CloseTheHelp(player);
  player.Tap("FishingView/ToolBtn");
  player.WaitFor(std::string(kTackle) + "/InfoRoot");
  player.WaitUntilQuiet();
  player.Tap("FishingSettingView/BaitGetPathBtn");
  player.WaitFor("TipCommon/Bg/SkipButton", 2);
  player.Click("TipCommon/Bg/SkipButton");
  player.WaitUntil("a word on where bait is found",
                   [&] { return player.SeesText("Go back to your home island to find this."); });
  player.Shot("more bait is found at home");
  EXPECT_TRUE(player.Sees(kTackle));
}

// A press that reaches nothing, as one on the spot where a bubble of the island behind went a
// moment before, leaves the way to more bait up, where it shut the tip and took its Go away; the
// next click on the Go leads to the elves.
TEST_F(FishingTackleJourney, APressThatReachesNothingLeavesTheWayToMoreBaitUp) {
  constexpr char kGo[] = "TipCommon/Bg/SkipButton";
  OpenTackle();
  player.Tap("FishingSettingView/BaitGetPathBtn");
  player.WaitFor(kGo, 2);
  player.Wait(1);
  const Rect go = engine::ScreenRect(player.Find(kGo));
  PointerDispatcher::Current().NoteGoneFromUnder(go);
  player.Click(ScreenPoint{go.center().x, go.center().y});
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees(kGo));
  player.Click(kGo);
  player.WaitUntilGone(kTackle);
  player.WaitUntilGone("FishingView");
  player.WaitFor("WorkNodeView_ArrowGuide2");
  EXPECT_LT(player.FromMiddle(island::kBeachStall), 300);
}

}  // namespace
}  // namespace thornvale
