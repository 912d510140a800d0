#include <gtest/gtest.h>

#include "protos/ship_order.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/sign_in.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kCottage = 800101;

// What opens with the third era opens as the cottage's upgrade reaches it, and does not wait for
// the next level of experience: the newbie calendar starts and the ship comes in.
TEST(ErasSandbox, TheCalendarAndTheShipOpenAsTheirEraIsReached) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  server.Arrange(client.uid, [](Player& player) {
    Profile(player).level = 1;
    Profile(player).ageLevel = 2;
    player.Raise(BuildingUpgraded{BuildingsOfKind(player, kCottage).at(0)});
  });
  int era = 0;
  int calendar = 0;
  server.Inspect(client.uid, [&](Player& player) {
    era = Profile(player).ageLevel;
    calendar = player.Part<SignIn>().group;
  });
  EXPECT_EQ(era, 3);
  EXPECT_NE(calendar, 0);
  const auto ship = client.Ask(protos::TryRefreshShipOrder_C{})->updates->shipOrderData;
  ASSERT_TRUE(ship);
  EXPECT_TRUE(ship->infoPackage);
}

}  // namespace
}  // namespace sandbox
