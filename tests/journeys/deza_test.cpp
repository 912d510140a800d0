#include "protos/deza.h"

#include <cmath>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "engine/base/format.h"
#include "engine/widgets/canvas.h"
#include "navigation/skip.h"
#include "sandbox/deza.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/progress.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr char kEntrance[] = "HudGiftAndActivityView/DezaActivityBtn";
constexpr char kView[] = "DeZaActivityView";
constexpr char kFirstCell[] = "DeZaActivityView/itemRoot/*[0]";
constexpr char kSecondCell[] = "DeZaActivityView/itemRoot/*[1]";
constexpr char kThirdCell[] = "DeZaActivityView/itemRoot/*[2]";
constexpr char kFirstStage[] = "DeZaActivityView/GiftRoot/*[1]/parent";
constexpr char kHand[] = "WorkNodeView_ArrowGuide2/Root/Hand";
constexpr int kDeza = 57;
constexpr int kBatch = 5799;
constexpr int kLevel = 3;
constexpr int kClearTwice = 57302;
constexpr int kDairy = 809101;
// The stump by the weeds; it takes 2 energy to clear.
constexpr Vec2i kStump{31, 132};
constexpr int kTreeTag = 4;
constexpr int kFirstStageId = 5711;
constexpr int kUprightGroup = 5720;
constexpr int kFirstUprightStage = 5721;

class DezaJourney : public Journey {
 protected:
  void EnterWithDeza(std::function<void(sandbox::Player&)> arrange = {}) {
    server.Arrange([arrange](sandbox::Player& farmer) {
      RunAlone(farmer, kDeza, kBatch);
      if (arrange) arrange(farmer);
    });
    server.SetLevel(kLevel);
    player.EnterIsland();
    player.WaitFor(kEntrance, 3);
  }
  void EnterWithEveryGridDone() {
    EnterWithDeza([](sandbox::Player& farmer) {
      sandbox::Grant(farmer, sandbox::Energy(1));
      sandbox::Pay(farmer, sandbox::Energy(1));
      for (auto& [gridId, grid] : farmer.Part<sandbox::DezaRun>().grids) grid->gridState = 2;
    });
  }
  void OpenDeza() {
    player.Tap(kEntrance);
    player.WaitFor("DeZaActivityView/TitleText", 3);
    player.Wait(1);
  }
  void CloseDeza() {
    player.Tap("DeZaActivityView/closeButton");
    player.WaitUntilGone(kView);
  }
  // A reward popup of one entry: its count.
  std::string SeeTheRewardPopup(const std::string& shot) {
    player.WaitFor("RewardView/confirmBtn", 3);
    player.Wait(1);
    player.Shot(shot);
    EXPECT_EQ(player.Count("RewardView/awardContent_1/*"), 1);
    return player.Reads("RewardView/awardContent_1/*[0]/Num");
  }
  void CollectTheReward() {
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
  }
  // The counts of the mystery box's coins, diamonds and energy.
  static auto OneOfTheBoxesGifts() { return testing::AnyOf("150", "5", "10"); }
  sandbox::DezaRun Run() {
    return server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::DezaRun>(); });
  }
};

TEST_F(DezaJourney, ATaskDoneOnTheIslandAdvancesItsGridAndAReachedStagePaysOnce) {
  EnterWithDeza();
  OpenDeza();
  player.Shot("tasks");
  EXPECT_EQ(player.Reads("DeZaActivityView/TitleText"), "Deza tasks");
  EXPECT_EQ(player.Reads(std::string(kFirstCell) + "/infoText"), "Energy to spend: 3");
  EXPECT_EQ(player.Reads(std::string(kThirdCell) + "/infoText"), "Trees to clear: 1");
  EXPECT_EQ(player.Reads("DeZaActivityView/Texttip3"), "Tasks done today: 0/4");
  EXPECT_EQ(player.Reads("DeZaActivityView/statePro"), "0/90");
  EXPECT_FALSE(player.Sees(std::string(kFirstStage) + "/ImgStart"));
  // A hand points at the first stage to reach, under the tasks.
  const Rect hand = ScreenRect(player.Find(kHand));
  const Rect stage = ScreenRect(player.Find("DeZaActivityView/GiftRoot/*[1]"));
  EXPECT_TRUE(stage.Overlaps(hand)) << hand.x << "," << hand.y << " " << stage.x << "," << stage.y;
  // The stages' bar runs the whole length of the track.
  const Rect bar = ScreenRect(player.Find("DeZaActivityView/AwardSlider"));
  const Rect track = ScreenRect(player.Find("DeZaActivityView/Track"));
  EXPECT_LE(bar.x, track.x);
  EXPECT_GE(bar.max().x, track.max().x);
  player.Tap("DeZaActivityView/IntrButton");
  player.WaitFor("DeZaTipsView/CloseButton", 3);
  player.Wait(1);  // Until it has opened.
  player.Shot("rules");
  player.Back();
  player.WaitUntilGone("DeZaTipsView");
  CloseDeza();

  // Clearing the stump finishes the clearing task and puts its energy toward the energy task.
  player.Tap(kStump);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  player.WaitFor("HudGiftAndActivityView/TipCommon_2", 30);
  player.Shot("finished tip");
  EXPECT_EQ(player.Reads("HudGiftAndActivityView/TipCommon_2/Title"), "Trees to clear: 1");
  player.WaitUntilQuiet();
  EXPECT_EQ(Run().curPoint, 10);
  EXPECT_EQ(Run().grids.at(3)->taskId, kClearTwice);
  EXPECT_EQ(Run().grids.at(1)->curNum, 2);

  OpenDeza();
  EXPECT_EQ(player.Reads(std::string(kThirdCell) + "/infoText"), "Trees to clear: 2");
  EXPECT_EQ(player.Reads("DeZaActivityView/Texttip3"), "Tasks done today: 1/4");
  EXPECT_TRUE(player.Sees(std::string(kFirstStage) + "/ImgStart"));
  player.Shot("stage reached");
  // A quick second tap, which comes after the answer but before the stage is drawn again, asks
  // nothing more.
  server.DelayRepliesTo<protos::GetDezaStageReward_C>(0.03);
  player.DoubleTap(kFirstStage);
  player.WaitFor("RewardView/confirmBtn", 3);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(Run().claimed, std::vector<int>{kFirstStageId});
  EXPECT_TRUE(player.Sees(std::string(kFirstStage) + "/icon_open"));
  EXPECT_FALSE(player.Sees(std::string(kFirstStage) + "/ImgStart"));
  // A claimed stage only shows what it held.
  player.Tap(kFirstStage);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetDezaStageReward_C>(), 1);
}

// With every grid done the box opens by itself, once, and its dot goes out; what its mystery box
// held shows in a popup.
TEST_F(DezaJourney, TheBoxOpensOnceWhenEveryGridIsDone) {
  EnterWithEveryGridDone();
  EXPECT_TRUE(player.Sees(std::string(kEntrance) + "/RedRoot/*"));
  OpenDeza();
  player.Shot("all done");
  player.Wait(5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetDezaBoxReward_C>(), 1);
  EXPECT_EQ(Run().boxState, 2);
  EXPECT_THAT(SeeTheRewardPopup("what the box held"), OneOfTheBoxesGifts());
  CollectTheReward();
  player.WaitUntilGone("RewardView", 3);
  player.Wait(5);
  CloseDeza();
  OpenDeza();
  player.Wait(5);
  EXPECT_EQ(server.Count<protos::GetDezaBoxReward_C>(), 1);
  EXPECT_FALSE(player.Sees(std::string(kEntrance) + "/RedRoot/*"));
}

// The reward of the box that opens by itself stands over the stages: the hand that points at the
// next stage to reach waits until it has been collected.
TEST_F(DezaJourney, TheStagesHandWaitsForTheBoxsRewardToGo) {
  EnterWithEveryGridDone();
  OpenDeza();
  player.WaitFor("RewardView/confirmBtn", 6);
  for (int look = 0; look < 10; ++look) {
    EXPECT_FALSE(player.Sees(kHand)) << look;
    player.Wait(0.5);
  }
  player.Shot("the box's reward with no hand over it");
  CollectTheReward();
  player.WaitFor(kHand, 2);
  const Rect hand = ScreenRect(player.Find(kHand));
  EXPECT_TRUE(ScreenRect(player.Find("DeZaActivityView/GiftRoot/*[1]")).Overlaps(hand));
}

// The second clearing holds a mystery box: its popup shows the box, then what was drawn from it.
// The second stage holds one too, shown after the stage's own reward.
TEST_F(DezaJourney, ATaskWithAMysteryBoxShowsTheBoxThenWhatItHeld) {
  EnterWithDeza();
  server.Arrange([](sandbox::Player& farmer) {
    auto& grid = farmer.Part<sandbox::DezaRun>().grids.at(3);
    grid->taskId = kClearTwice;
    grid->needNum = 2;
    grid->curNum = 1;
    farmer.Part<sandbox::DezaRun>().curPoint = 20;
  });
  player.Restart();
  player.WaitFor(kEntrance, 3);
  player.Tap(kStump);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  player.WaitFor("RewardView/confirmBtn", 30);
  const std::string box = SeeTheRewardPopup("the mystery box");
  EXPECT_EQ(box, "1");
  player.Tap("RewardView/awardContent_1/*[0]/Icon");
  player.Wait(0.2);
  EXPECT_TRUE(player.SeesText("Deza Mystery Box"));
  CollectTheReward();
  EXPECT_THAT(SeeTheRewardPopup("what the box held"), OneOfTheBoxesGifts());
  CollectTheReward();
  player.WaitUntilGone("RewardView", 3);

  OpenDeza();
  player.Tap("DeZaActivityView/GiftRoot/*[2]/parent");
  EXPECT_EQ(SeeTheRewardPopup("the stage"), "5") << "the stage's diamonds";
  CollectTheReward();
  EXPECT_THAT(SeeTheRewardPopup("what the stage's box held"), OneOfTheBoxesGifts());
  CollectTheReward();
  player.WaitUntilGone("RewardView", 3);
}

// The first tap on a cell's locate button already shows its tip, above the button.
TEST_F(DezaJourney, TheLocateButtonsTipShowsOnTheFirstTap) {
  EnterWithDeza();
  OpenDeza();
  const std::string button = std::string(kFirstCell) + "/GameObject/dingwei/dingweiBtn";
  player.Tap(button);
  player.Wait(0.5);
  player.Shot("locate tip");
  EXPECT_TRUE(player.SeesText(Game::Localize("deza_help_2_1")));
  EXPECT_TRUE(player.SeesText(Game::Localize("tip")));
}

// Each task's Go leads to where it is done: the clearing's to the nearest tree, the energy's to
// the islands' entry, the diamonds' to a factory with slots still to buy.
TEST_F(DezaJourney, ATasksGoLeadsToWhereItIsDone) {
  EnterWithDeza([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kDairy, island::kMeadow.x, island::kMeadow.y);
  });
  const auto go = [&](int cell) {
    OpenDeza();
    player.Tap(Format("DeZaActivityView/itemRoot/*[{0}]/GameObject/iconBg/jump/jumpBtn", cell));
    player.WaitUntilGone(kView);
  };
  const Ref<BuildingData> nearest =
      Skip::Helper()
          ->SortBuilding(Injected<IBuildingDataModule>()->GetBuildingsByTagId(kTreeTag, false))
          .front();
  const Vec2i tree{nearest->x, nearest->y};
  const float before = player.FromMiddle(tree);
  go(2);
  player.Wait(2);
  player.Shot("clearing go");
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  EXPECT_LT(player.FromMiddle(tree), 200) << "from " << before;
  EXPECT_GT(before, 200);

  go(0);
  player.WaitFor("InstanceEntryView", 3);
  player.Shot("energy go");
  player.Back();
  player.WaitUntilGone("InstanceEntryView");

  // The dairy opens on its slots, the first two open and the others for diamonds.
  go(1);
  player.WaitFor("PlantView2", 3);
  player.Shot("diamonds go");
  player.Back();
  player.WaitUntilGone("PlantView2");
}

// The later group climbs a vertical track: its stages stand upright along it, a reached one is
// claimed by a tap, and a grid done for the day shows its tick.
TEST_F(DezaJourney, TheLaterGroupsStagesClimbAnUprightTrack) {
  EnterWithDeza([](sandbox::Player& farmer) {
    farmer.Part<sandbox::ActivitySchedule>().announced.back()->giftGroupId = kUprightGroup;
    sandbox::Grant(farmer, sandbox::Energy(1));
    sandbox::Pay(farmer, sandbox::Energy(1));
    auto& run = farmer.Part<sandbox::DezaRun>();
    run.grids.at(2)->gridState = 2;
    run.curPoint = 10;
  });
  OpenDeza();
  player.Shot("upright track");
  EXPECT_EQ(player.Reads("DeZaActivityView/statePro"), "10/100");
  const Rect track = ScreenRect(player.Find("DeZaActivityView/Track"));
  EXPECT_GT(track.height, 3 * track.width);
  // The first stage lies below the second (the screen's y rises), and each stands as wide as it
  // is tall.
  const Rect first = ScreenRect(player.Find(kFirstStage));
  const Rect second = ScreenRect(player.Find("DeZaActivityView/GiftRoot/*[2]/parent"));
  EXPECT_LE(first.max().y, second.y);
  EXPECT_NEAR(first.width, first.height, 2);
  EXPECT_NEAR(std::remainder(player.Find(kFirstStage)->Angles().z, 360.0f), 0, 0.5f)
      << "its score reads upright";
  EXPECT_TRUE(player.Sees(std::string(kSecondCell) + "/gou"));
  EXPECT_FALSE(player.Sees(std::string(kFirstCell) + "/gou"));

  player.Tap(kFirstStage);
  EXPECT_EQ(SeeTheRewardPopup("the upright stage"), "100") << "the stage's coins";
  CollectTheReward();
  EXPECT_EQ(Run().claimed, std::vector<int>{kFirstUprightStage});
}

}  // namespace
}  // namespace thornvale
