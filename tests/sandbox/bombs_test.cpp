/*
 * Sets off a bomb between two bushes and checks that a request naming one out of reach is refused
 * whole, while one naming the near bush clears it along with the bomb.
 */
#include <gtest/gtest.h>

#include "protos/building.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kPowderKeg = 870001;  // Clears the ring of cells around it.
constexpr int kBush = 860003;

// What a blast clears is the server's to say, whatever the request names.
TEST(BlastSandbox, ClearsOnlyWhatLiesWithinTheBombsReach) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  protos::TryBomb_C blast;
  std::string near;
  std::string far;
  server.Arrange(client.uid, [&](Player& player) {
    // With the keg at 40, 150, the bush at 39, 151 touches it diagonally and is in reach; the one
    // at 42, 150 is two cells off and is not.
    blast.bombSid = AddBuilding(player, kPowderKeg, 40, 150)->sid;
    near = AddBuilding(player, kBush, 39, 151)->sid;
    far = AddBuilding(player, kBush, 42, 150)->sid;
  });
  const auto stands = [&](const std::string& sid) {
    bool found = false;
    server.Inspect(client.uid, [&](Player& player) { found = bool(FindBuilding(player, sid)); });
    return found;
  };

  blast.tryBombBuildingSids = {near, far};
  EXPECT_EQ(client.Ask(blast)->state, kBadRequest);
  // The near bush must stand too: a refused blast clears nothing.
  EXPECT_TRUE(stands(near) && stands(far));

  blast.tryBombBuildingSids = {near};
  EXPECT_EQ(client.Ask(blast)->state, 0);
  EXPECT_FALSE(stands(near) || stands(blast.bombSid));
  EXPECT_TRUE(stands(far));
}

}  // namespace
}  // namespace sandbox
