#include "protos/fane.h"
#include "activities/fane/fane_activity_data.h"
#include "core/game_app.h"
#include "sandbox/dart_and_fane.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr int kHammer = 43040059;
constexpr int kGroup = 5901;
constexpr int kWood = 1503;
constexpr char kView[] = "FaneActivityView";

class FaneJourney : public Journey {
 protected:
  void FaneRuns(int hammers) {
    server.SetLevel(6);
    server.Arrange([hammers](sandbox::Player& farmer) {
      RunAlone(farmer, 59, kGroup)->giftGroupId = kGroup;
      Grant(farmer, sandbox::Items(kHammer, hammers));
    });
  }
  static Ref<IFaneActivityDataImpl> Fane() { return GameApp::Resolve<IFaneActivityDataImpl>(); }
  static std::string In(const std::string& path) { return std::string(kView) + "/" + path; }
  static std::string Cell(int index, const char* part) {
    return In("gridParent/*[" + std::to_string(index) + "]/" + part);
  }
  void OpenTheFane() {
    player.WaitFor("FeaturesView/FaneActivityBtn/mainBtn", 10);
    player.Shot("the fane's button");
    player.Tap("FeaturesView/FaneActivityBtn/mainBtn");
    player.WaitFor("FaneActivityTipsView/button", 5);
    player.Wait(1);  // Until it has opened.
    player.Tap("FaneActivityTipsView/button");
    player.WaitUntilGone("FaneActivityTipsView", 5);
  }
  sandbox::FaneBoard Board() {
    return server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::FaneBoard>(); });
  }
  // Breaks a tile and lets its sequence play out, taking a stage's rewards on the way.
  void Break(int index) {
    const size_t opened = Board().open.size();
    const int level = Board().level;
    player.Tap(Cell(index, "bgIcon"));
    player.WaitUntil(
        "the tile's reply", [&] { return Board().open.size() > opened || Board().level > level; },
        5);
    constexpr int kLooks = 60;
    for (int look = 0; look < kLooks; ++look) {
      player.Wait(0.25);
      if (player.Sees("RewardView/confirmBtn")) player.Tap("RewardView/confirmBtn");
    }
  }
};

// The first floor hides a bell at 0_0, a lamp over 1_0 and 1_1, a scroll over 2_0 and 3_0, wood
// at 0_1 and coins at 2_1. A broken tile spends a hammer; a relic freed flies to its pillar; the
// second relic raises the first pillar; the last relic of the floor pays what it still hid and the
// next floor follows.
TEST_F(FaneJourney, BrokenTilesFreeRelicsOntoThePillarsAndTheLastOneOpensTheNextFloor) {
  FaneRuns(8);
  player.EnterIsland();
  OpenTheFane();
  EXPECT_EQ(player.Reads(In("TitleText")), "The Old Fane");
  EXPECT_EQ(player.Reads(In("costItemNumText")), "8");
  for (int index = 0; index < 12; ++index) EXPECT_TRUE(player.Sees(Cell(index, "bgIcon"))) << index;
  EXPECT_FALSE(player.Sees(Cell(12, "bgIcon")));
  EXPECT_FALSE(player.Sees(In("leftGridParent/*[0]/Image")));
  player.Shot("the fane's first floor");

  player.Tap(Cell(0, "bgIcon"));
  player.Wait(1.5);
  player.Shot("a relic flies to its pillar");
  player.WaitUntil(
      "the bell on its pillar", [&] { return player.Sees(In("leftGridParent/*[0]/Image")); }, 10);
  player.Wait(3);
  EXPECT_EQ(server.Stock(kHammer), 7);
  EXPECT_EQ(player.Reads(In("costItemNumText")), "7");
  EXPECT_FALSE(player.Sees(Cell(0, "bgIcon")));

  Break(1);
  EXPECT_FALSE(player.Sees(Cell(1, "bgIcon")));
  Break(5);
  EXPECT_TRUE(player.Sees(In("rightGridParent/*[0]/Image")));
  EXPECT_EQ(Board().paidStages.size(), 1u);
  EXPECT_TRUE(player.Sees(In("stageRewardGroup/*[0]/StageItemParent/icon_open")));

  const int wood = server.Stock(kWood);
  Break(2);
  Break(3);
  EXPECT_EQ(Board().level, 1);
  EXPECT_EQ(server.Stock(kWood), wood + 3);
  for (int index = 0; index < 20; ++index) EXPECT_TRUE(player.Sees(Cell(index, "bgIcon"))) << index;
  EXPECT_FALSE(player.Sees(In("leftGridParent/*[0]/Image")));
  EXPECT_EQ(player.Reads(In("costItemNumText")), "3");
  player.Shot("the fane's second floor");
}

// The trophy's tip lists what the last stage pays under its title, and the next touch takes it
// away: the close button beneath it still closes the fane.
TEST_F(FaneJourney, TheTrophysTipLeavesTheCloseButtonToTheNextTap) {
  FaneRuns(1);
  player.EnterIsland();
  OpenTheFane();
  player.Tap(In("EndStageItem/StageItemParent/icon"));
  player.WaitFor("TipCommon", 2);
  player.Shot("the trophy's tip");
  EXPECT_EQ(player.Reads("TipCommon/Bg/TitleRoot/Title"), "Stage reward");

  player.Click(In("btnClose"));
  player.WaitUntilGone(kView, 5);
  EXPECT_FALSE(player.Sees("TipCommon"));
}

// A refused tile leaves the floor as it was and the other tiles ready.
TEST_F(FaneJourney, WithoutHammersATileSaysSoAndStaysWhole) {
  FaneRuns(0);
  player.EnterIsland();
  OpenTheFane();
  player.Tap(Cell(0, "bgIcon"));
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("No hammers left! Energy spent on the farm adds up to new hammers."));
  EXPECT_TRUE(player.Sees(Cell(0, "bgIcon")));
  EXPECT_EQ(server.Count<protos::OpenGridFaneActivity_C>(), 0);
  player.Tap(In("btnClose"));
  player.WaitUntilGone(kView, 5);
}

// A tile the server refuses keeps its cover once the hammer has struck, and can be broken again.
TEST_F(FaneJourney, ARefusedTileKeepsItsCoverAndCanBeBrokenAgain) {
  FaneRuns(2);
  player.EnterIsland();
  OpenTheFane();
  server.Refuse<protos::OpenGridFaneActivity_C>();
  player.Tap(Cell(0, "bgIcon"));
  player.Wait(1.5);
  EXPECT_TRUE(player.Sees(Cell(0, "bgIcon")));
  EXPECT_EQ(player.Reads(In("costItemNumText")), "2");
  EXPECT_TRUE(Board().open.empty());

  player.Tap(Cell(0, "bgIcon"));
  player.WaitUntil("the tile's reply", [&] { return !Board().open.empty(); }, 5);
  EXPECT_EQ(server.Stock(kHammer), 1);
}

// The back key in the middle of a strike closes the fane at once; the tile still counts, and the
// floor opens again as the server has it, ready for the next tile.
TEST_F(FaneJourney, TheBackKeyDuringAStrikeLeavesTheFloorAsTheServerHasIt) {
  FaneRuns(3);
  player.EnterIsland();
  OpenTheFane();
  player.Tap(Cell(0, "bgIcon"));
  player.Back();
  player.WaitUntilGone(kView, 5);
  player.WaitUntil("the tile", [&] { return Board().open.size() == 1; }, 10);
  player.Tap("FeaturesView/FaneActivityBtn/mainBtn");
  player.WaitFor(Cell(1, "bgIcon"), 5);
  EXPECT_FALSE(player.Sees(Cell(0, "bgIcon")));
  EXPECT_EQ(player.Reads(In("costItemNumText")), "2");
  Break(1);
  EXPECT_EQ(Board().open.size(), 2u);
  EXPECT_EQ(server.Stock(kHammer), 1);
}

}  // namespace
}  // namespace thornvale
