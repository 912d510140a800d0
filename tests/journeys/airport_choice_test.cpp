/*
 * Follows the airport's choice between a visit to another player's island and a list of islands
 * with tasks. The fixture raises the player to the airport's level and opens the choice directly.
 * The tests then tap through the views, and the first also checks which requests reach the server.
 */
#include "buildings/building_utils.h"
#include "protos/user.h"
#include "protos/visit.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kAirportLevel = 6;
constexpr char kVisits[] = "AirportVisitView/Content/*";
constexpr char kHud[] = "OtherFarmBuildingMainView";

class AirportChoiceJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
    // The level changes on the server, so the restart comes after it, for the client to start with
    // the new level.
    server.SetLevel(kAirportLevel);
    player.Restart();
    player.WaitUntilQuiet();
  }

  // Nothing on the island opens the choice yet: it is opened as the airport would open it.
  void OpenTheChoice() {
    OpenView("AirportSelectView",
             BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kAirport, 0)));
    player.WaitFor("AirportSelectView/visitFarmButton");
    player.Wait(1);  // Until it has opened.
  }

  std::string Visit(int index) { return std::string(kVisits) + "[" + std::to_string(index) + "]"; }
};

TEST_F(AirportChoiceJourney, TheBalloonFliesToAnIslandAtRandomAndThenOffersItsOwnerAgain) {
  OpenTheChoice();
  player.Shot("the airport's choice");
  player.Tap("AirportSelectView/visitFarmButton");
  player.WaitFor(Visit(0) + "/goButton");
  EXPECT_EQ(player.Count(kVisits), 1) << "only the island picked at random";
  EXPECT_EQ(player.Reads(Visit(0) + "/nameText"), "Anywhere");
  EXPECT_EQ(server.Count<protos::GetUserDataByUid_C>(), 0);
  player.Shot("islands visited by balloon");

  player.Tap(Visit(0) + "/goButton");
  player.WaitFor(std::string(kHud) + "/closeButton", 30);
  player.WaitUntilQuiet();
  // The request names no player, as its uid is 0. The owner is read from the map request instead,
  // and the second half of the test expects that same id.
  EXPECT_EQ(server.Only<protos::GetPlayerData_C>()->uid, 0);
  const int64_t owner = server.Only<protos::GetFriendMap_C>()->otherUid;
  EXPECT_GT(owner, 999999) << "a player's island";

  player.Tap(std::string(kHud) + "/closeButton");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  OpenTheChoice();
  player.Tap("AirportSelectView/visitFarmButton");
  player.WaitFor(Visit(1) + "/bg_map");
  player.WaitUntilQuiet();
  // Entry 0 is still the random island; entry 1 is the owner just visited, the only uid looked up.
  ASSERT_EQ(server.Only<protos::GetUserDataByUid_C>()->uids, std::vector<int64_t>{owner});
  EXPECT_EQ(player.Count(kVisits), 2);
  EXPECT_FALSE(player.Sees(Visit(1) + "/goButton"));
  player.Tap(Visit(1) + "/bg_map");
  EXPECT_TRUE(player.Sees(Visit(1) + "/goButton"));
  EXPECT_FALSE(player.Sees(Visit(0) + "/goButton")) << "one island is chosen at a time";
}

TEST_F(AirportChoiceJourney, TheIslandsWithTasksAreFlownToFromTheirList) {
  OpenTheChoice();
  player.OpenBy("AirportSelectView/islandButton", "AirportView/Content/*[0]/GoBtn");
  EXPECT_EQ(player.Reads("AirportView/Content/*[0]/Name"), "Pebble Isle");
  player.Shot("islands with tasks");
  player.Tap("AirportView/Content/*[0]/GoBtn");
  // Index 3 is the fourth entry, so the island must list at least four tasks.
  player.WaitFor("AirportTaskView/Content/*[3]");
  EXPECT_FALSE(player.Sees("AirportView"));
  player.Wait(1);
  player.Shot("the island's tasks");
}

}  // namespace
}  // namespace thornvale
