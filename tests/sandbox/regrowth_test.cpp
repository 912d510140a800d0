/*
 * Clears the island of everything that can be cleared, lets forty hours pass on a clock that the
 * test owns, and asks for growth of each kind every hour. Whatever then has an sid not noted after
 * the clearing has grown, and no cell on or around it may be covered by a building.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "protos/plant_growth.h"
#include "sandbox/regions.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/server.h"
#include "tables/BuildingLock.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {
namespace {

constexpr int64_t kHour = 60 * 60 * 1000;
constexpr int kKinds = 4;

// A kind counts as clearable when the tile lock table has a row for it; the rest are the buildings
// that growth must avoid.
bool IsThingToClear(Player& player, const Building& building) {
  return player.FindRow<thornvale::BuildingLock_tile>(building->cid) != nullptr;
}

// What grows back never stands on a building or on a cell beside one: a tree beside a plot stands
// over the plot and takes its taps. The island is cleared first, so that growth has room anywhere.
TEST(RegrowthSandbox, WhatGrowsBackKeepsClearOfTheBuildings) {
  // The server's clock reads this variable by reference, so adding to it moves the server's time.
  int64_t now = 1'700'000'000'000;
  Server server{
      {.packedContent = thornvale::BuildFolder() / "packed", .clock = [&] { return now; }}};
  WireClient client{[&](const HttpRequest& request) { return server.Handle(request); }};
  client.LogIn();
  std::set<std::string> before;
  server.Arrange(client.uid, [&](Player& player) {
    for (const Building& building : Buildings(player)) {
      if (IsThingToClear(player, building)) RemoveBuilding(player, building->sid);
    }
    for (const Building& building : Buildings(player)) before.insert(building->sid);
  });

  int grown = 0;
  for (int round = 0; round < 40; ++round) {
    now += kHour;
    for (int kind = 1; kind <= kKinds; ++kind) {
      protos::GetPlantGrowthInfo_C ask;
      ask.type = kind;
      ASSERT_EQ(client.Ask(ask)->state, 0);
    }
  }
  server.Inspect(client.uid, [&](Player& player) {
    for (const Building& growth : Buildings(player)) {
      if (before.contains(growth->sid)) continue;
      ++grown;
      for (const Building& building : Buildings(player)) {
        if (IsThingToClear(player, building)) continue;
        // Looks at the growth's own cell and its eight neighbours: for 10_10, those from 9_9 to
        // 11_11. Growths may stand beside each other, since clearable things are skipped above.
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) {
            EXPECT_FALSE(Covers(player, building, growth->x + dx, growth->y + dy))
                << growth->cid << " at " << growth->x << "_" << growth->y << " by " << building->cid
                << " at " << building->x << "_" << building->y;
          }
        }
      }
    }
  });
  // Without this the test would pass on an island where nothing grew, as the loop above would have
  // nothing to check.
  EXPECT_GT(grown, 100);
}

}  // namespace
}  // namespace sandbox
