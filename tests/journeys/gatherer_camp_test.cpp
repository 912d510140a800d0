#include "sandbox/gatherer_camp.h"
#include "buildings/building_utils.h"
#include "protos/building.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kCampLevel = 10;
constexpr int kHome = 100000;
constexpr int kWheat = 1001;
constexpr Vec2i kCampCell{33, 134};

std::string Cell(int index, std::string_view rest) {
  return "GathererCampView/TaskRoot/*[" + std::to_string(index) + "]/" + std::string(rest);
}

class GathererCampJourney : public Journey {
 protected:
  void EnterWithCamp() {
    server.SetLevel(kCampLevel);
    player.EnterIsland();
    player.WaitUntilQuiet();
  }
  void OpenCamp() {
    player.Tap(kCampCell);
    player.WaitFor(Cell(0, "TaskTitleText"), 5);
    player.Wait(0.5);
  }
  Ref<protos::GathererCampBean> Camp() {
    return server.Look([](sandbox::Player& farmer) {
      return farmer.Part<sandbox::GathererCamps>().camps.at(kHome);
    });
  }
};

// A free hire sends the gatherers out, the countdown runs to their return, and what they bring is
// received once; the level's next hire costs its price.
TEST_F(GathererCampJourney, AFreeHireComesBackWithItsRewardOnceAndTheNextHireIsPaid) {
  EnterWithCamp();
  OpenCamp();
  player.Shot("camp at rest");
  EXPECT_TRUE(player.Sees(Cell(0, "CollectButton/FreeText")));
  EXPECT_FALSE(player.Sees(Cell(0, "CollectButton/ExpendImage")));
  EXPECT_TRUE(player.Sees(Cell(2, "MaskImage")));
  const int coins = server.Coins();

  // A quick second tap asks for nothing more.
  server.DelayRepliesTo<protos::GathererCampHire_C>(0.3);
  player.DoubleTap(Cell(0, "CollectButton"));
  player.WaitUntilQuiet();
  server.Delay([](const JourneyServer::Send&) { return 0.0; });
  EXPECT_EQ(server.Count<protos::GathererCampHire_C>(), 1);
  player.Shot("gatherers out");
  EXPECT_EQ(Camp()->hireLevel, 1);
  EXPECT_EQ(server.Coins(), coins);
  EXPECT_TRUE(player.Sees("GathererCampView/CollectingRoot"));
  EXPECT_EQ(player.Reads(Cell(0, "ReceiveButton/ReceiveText")), "Gathering...");
  EXPECT_FALSE(player.Find(Cell(1, "CollectButton"))->Get<Button>()->interactable);

  // Tapping the grey button while they are out only says so.
  player.Tap(Cell(0, "ReceiveButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GathererCampReceive_C>(), 0);

  player.Wait(61);
  EXPECT_FALSE(player.Sees("GathererCampView/CollectingRoot"));
  EXPECT_EQ(player.Reads(Cell(0, "ReceiveButton/ReceiveText")), "Collect");
  const int wheat = server.Stock(kWheat);
  player.Tap(Cell(0, "ReceiveButton"));
  player.WaitFor("RewardView/confirmBtn", 3);
  player.Shot("what they brought");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kWheat), wheat + 6);
  EXPECT_EQ(server.Coins(), coins + 100);
  EXPECT_EQ(Camp()->hireLevel, 0);

  EXPECT_FALSE(player.Sees(Cell(0, "CollectButton/FreeText")));
  EXPECT_EQ(player.Reads(Cell(0, "CollectButton/ExpendImage/ExpendText")), std::to_string(300));
  player.Tap(Cell(0, "CollectButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 100 - 300);
  EXPECT_EQ(Camp()->hireLevel, 1);
}

// The network's notice tells the player of a hire that a busy server failed; the camp does not log
// it as its own fault, and the gatherers stay home until the player hires them again.
TEST_F(GathererCampJourney, AHireThatABusyServerFailsIsLeftToTheNetworksNotice) {
  EnterWithCamp();
  OpenCamp();
  server.Answer<protos::GathererCampHire_C>(500, "busy");
  player.Tap(Cell(0, "CollectButton"));
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("response status code error:500"));
  EXPECT_EQ(Camp()->hireLevel, 0);

  // The back key puts the notice away first, and leaves the camp open beneath it.
  player.Back();
  player.WaitUntilGone("PopupTipOneBtn", 5);
  EXPECT_TRUE(player.Sees("GathererCampView"));
  player.Tap(Cell(0, "CollectButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GathererCampHire_C>(), 2);
  EXPECT_EQ(Camp()->hireLevel, 1);
}

// The level that opens the camp is reached in play, and the reply that tells of it puts the camp on
// the map at once, where it stood on the server alone until the next login; opened before the
// login has brought its record, it asks for it and shows its hires.
TEST_F(GathererCampJourney, TheCampOfALevelReachedInPlayStandsAtOnceAndShowsItsHires) {
  server.ListAsDeveloper();
  server.SetLevel(kCampLevel - 1);
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Command({"level " + std::to_string(kCampLevel)});
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn", 5);
  player.Tap("AccountLevelUpView/CollectBtn");
  player.Wait(3);
  player.WaitUntilQuiet();
  ASSERT_TRUE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kCampCell, 0)));
  OpenCamp();
  player.Shot("the camp of a level reached in play");
  EXPECT_TRUE(player.Sees(Cell(0, "CollectButton/FreeText")));
  EXPECT_EQ(server.Count<protos::GathererCampReqData_C>(), 1);
}

}  // namespace
}  // namespace thornvale
