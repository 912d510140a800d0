#include <gtest/gtest.h>

#include "protos/building.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kTree = 860001;  // Takes 3 energy for 12 coins and 2 experience.

class RegionsSandbox : public testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override {
    client.LogIn();
    server.Arrange(client.uid, [&](Player& player) {
      SetHeld(player, Energy(50));
      SetHeld(player, Coins(0));
      tree = BuildingsOfKind(player, kTree).front()->sid;
    });
  }

  std::pair<int, int> EnergyAndCoins() {
    return Look([](Player& player) {
      return std::pair{Balance(player, kEnergy), Balance(player, kCoins)};
    });
  }

  std::string tree;
};

// A clearing is paid and rewarded as many times as the energy multiple that it is asked with, which
// must be one of the multiple's gears.
TEST_F(RegionsSandbox, AClearingIsPaidAndRewardedByItsMultiple) {
  struct Case {
    int multiple;
    int state;
    std::pair<int, int> held;
  };
  for (const Case& test : {Case{0, 0, {47, 12}}, Case{1, 0, {47, 12}}, Case{3, 0, {41, 36}},
                           Case{4, kBadRequest, {50, 0}}}) {
    SetUp();
    protos::BuildingUnLock_C unlock;
    unlock.sid = tree;
    unlock.cid = kTree;
    unlock.multiple = test.multiple;
    EXPECT_EQ(client.Ask(unlock)->state, test.state) << "x" << test.multiple;
    EXPECT_EQ(EnergyAndCoins(), test.held) << "x" << test.multiple;
  }
}

}  // namespace
}  // namespace sandbox
