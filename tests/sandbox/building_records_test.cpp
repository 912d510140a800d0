#include <gtest/gtest.h>

#include "protos/festival.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kThornIsle = 104001;
// What the home island is given at a login once the player's level has come: the gatherers' camp
// and the ranking's magic pot.
constexpr int kCamp = 845101;
constexpr int kMagicPot = 51033165;
// And while Christmas and the holiday run, the Christmas tree and the holiday's pavilion.
constexpr int kChristmasTree = 23010001;
constexpr int kPavilion = 22010001;

// A player who logs in on another island finds the home island's new buildings at home, once, and
// none of them on the island that they are on.
TEST(BuildingRecordsSandbox, ALoginAwayFromHomeRaisesTheHomeIslandsBuildingsAtHome) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  server.Arrange(client.uid, [](Player& player) {
    OpenRankingSeasons(player);
    thornvale::RunAlone(player, 23, 2399)->giftGroupId = 2301;
    thornvale::RunAlone(player, 22, 2299)->giftGroupId = 2201;
    Profile(player).level = Profile(player).ageLevel = 30;
    Profile(player).instanceId = kThornIsle;
  });
  client.LogIn();
  client.LogIn();
  client.Ask(protos::TryFestivalGiftDatas_C{});

  const auto count = [&](int island, int cid) {
    return wired.Look([&](Player& player) { return IslandBuildingsOfKind(player, island, cid); })
        .size();
  };
  for (const int cid : {kCamp, kMagicPot, kChristmasTree, kPavilion}) {
    EXPECT_EQ(count(kThornIsle, cid), 0u) << cid;
    EXPECT_EQ(count(kHomeIsland, cid), 1u) << cid;
  }
}

}  // namespace
}  // namespace sandbox
