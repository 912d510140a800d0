#include <gmock/gmock.h>

#include "protos/building.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kOldBakery = 842002;
constexpr int kBakery = 815101;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
constexpr int kRepairSeconds = 120;
constexpr int kRewardExperience = 12;
constexpr char kView[] = "RepairBuildingView";
constexpr char kTag[] = "BuildingRepairTag";

// An old bakery on the meadow, and what its repair takes.
class RepairJourney : public Journey {
 protected:
  void SetUp() override {
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, kOldBakery, island::kMeadow.x, island::kMeadow.y);
    });
    server.Set(sandbox::Items(kPlank, 3));
    server.Set(sandbox::Items(kNail, 2));
    server.Set(sandbox::Coins(100));
    player.EnterIsland();
  }

  static int KindOnTheMeadow() {
    return World::Current()->GetBuildingId(Vec3i(island::kMeadow, 0));
  }

  int ServerKind() {
    return server.Look([](sandbox::Player& farmer) {
      return sandbox::FindBuilding(farmer, sandbox::Buildings(farmer).back()->sid)->cid;
    });
  }

  int Experience() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::Profile(farmer).exp; });
  }

  void HandIn(int row) {
    const std::string path = std::string(kView) + "/expend" + std::to_string(row);
    player.Tap(path + "/bg/BtnUp");
    player.WaitUntilQuiet();
  }
};

TEST_F(RepairJourney, TheMaterialsGoInOneByOneAndTheRuinIsRepairedWhenItsTimeIsUp) {
  player.Tap(island::kMeadow);
  player.WaitFor(std::string(kView) + "/expend3/bg/BtnUp");
  player.Shot("the old bakery's materials");
  HandIn(1);
  HandIn(2);
  EXPECT_TRUE(player.Sees(std::string(kView) + "/expend1/bg/enoughIcon"));
  EXPECT_EQ(server.Stock(kPlank), 0);
  // The last one starts the repair.
  HandIn(3);
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");
  player.Wait(2);
  player.Shot("under repair");
  EXPECT_EQ(server.Count<protos::BuildingRepairTime_C>(), 3);
  EXPECT_EQ(server.Coins(), 60);
  EXPECT_EQ(KindOnTheMeadow(), kOldBakery);

  const int experience = Experience();
  player.Wait(kRepairSeconds);
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  player.Shot("the bakery stands");
  EXPECT_EQ(server.Only<protos::BuildingRepair_C>()->flag, 3);
  EXPECT_EQ(KindOnTheMeadow(), kBakery);
  EXPECT_EQ(ServerKind(), kBakery);
  EXPECT_EQ(Experience(), experience + kRewardExperience);
  EXPECT_EQ(server.Stock(kPlank), 1);
}

TEST_F(RepairJourney, DiamondsCutARepairShort) {
  player.Tap(island::kMeadow);
  player.WaitFor(std::string(kView) + "/expend3/bg/BtnUp");
  for (int row = 1; row <= 3; ++row) HandIn(row);
  player.WaitFor(std::string(kTag) + "/reparingNode/SpeedUp");
  const int diamonds = server.Diamonds();
  player.Tap(std::string(kTag) + "/reparingNode/SpeedUp");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  EXPECT_LT(server.Diamonds(), diamonds);
  EXPECT_EQ(server.Count<protos::BuildingRepair_C>(), 2);
  EXPECT_EQ(KindOnTheMeadow(), kBakery);
}

}  // namespace
}  // namespace thornvale
