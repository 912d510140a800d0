/*
 * Paints tiles on the island in batches over the wire and compares the reply with the ground kept
 * on the server. A batch is taken whole or not at all. The kept ground is a map from cell to layer
 * to tile id, and a 0 in it records a layer that was cleared, which differs from having no entry.
 */
#include <gtest/gtest.h>

#include "protos/building.h"
#include "sandbox/island_ground.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kSand = 1002;
constexpr int kGrass = 1003;
constexpr int kPath = 3001;
constexpr int kOpenLock = 1018;
constexpr int kSandLayer = 0;
constexpr int kGrassLayer = 3;
constexpr int kRoadLayer = 200;
constexpr int kLockedLayer = 25000;

struct Tile {
  int x, y, layer, cid;
};

protos::BuildMore_C Batch(std::initializer_list<Tile> tiles) {
  protos::BuildMore_C batch;
  for (const Tile& tile : tiles) {
    const auto info = batch.infos.emplace_back(engine::MakeRef<protos::batchBuildInfo>());
    info->x = tile.x;
    info->y = tile.y;
    info->layer = tile.layer;
    info->cid = tile.cid;
  }
  return batch;
}

class PaintingSandbox : public testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override { client.LogIn(); }

  // A copy of the kept ground; the outer key joins a cell's coordinates as x times the scale plus
  // y, the inner key is the layer.
  std::map<int, std::map<int, int>> Painted() {
    std::map<int, std::map<int, int>> painted;
    server.Inspect(client.uid,
                   [&](Player& player) { painted = player.Part<PaintedGround>().byCell; });
    return painted;
  }
};

// One tile that is not the player's to paint refuses the whole batch.
TEST_F(PaintingSandbox, RefusesTilesThatArePlayersNotToPaint) {
  // Goes first in each batch and would be accepted by itself, so the empty ground at the end shows
  // that it was not kept when its neighbour was refused.
  const Tile good{34, 135, kSandLayer, kSand};
  for (const Tile& bad : {Tile{1, 1, kSandLayer, kSand},           // off the island
                          Tile{34, 135, kLockedLayer, kOpenLock},  // the lock mask
                          Tile{34, 135, kSandLayer, kGrass},       // not the row's layer
                          Tile{34, 135, kGrassLayer, 0},           // only roads come away
                          Tile{34, 135, kRoadLayer, 999999}}) {    // no such row
    EXPECT_EQ(client.Ask(Batch({good, bad}))->state, kBadRequest) << bad.cid << " " << bad.layer;
  }
  EXPECT_TRUE(Painted().empty());
}

TEST_F(PaintingSandbox, KeepsWhatIsPaintedAndAnswersWithTheWholeRectangle) {
  // The two tiles are opposite corners of the rectangle: x from 33 to 34 and y from 133 to 135
  // make 2 times 3 = 6 cells in the reply, though only two were painted.
  const auto response =
      client.Ask(Batch({{34, 135, kSandLayer, kSand}, {33, 133, kRoadLayer, kPath}}));
  ASSERT_EQ(response->state, 0);
  const auto reply = ReplyOf<protos::BuildMore_S>(response);
  // Two columns by three rows of the island's cells.
  EXPECT_EQ(reply->tile.size(), 6);
  for (const auto& tile : reply->tile) {
    if (tile->x != 34 || tile->y != 135) continue;
    // Sand takes the place of the grass on its cell, so the reply must leave the grass layer out.
    for (const auto& info : tile->infos) EXPECT_NE(info->layer, kGrassLayer);
  }
  const auto painted = Painted();
  EXPECT_EQ(painted.at(34 * PaintedGround::kCellKeyScale + 135).at(kSandLayer), kSand);
  // The cleared grass is kept as an explicit 0 beside the sand; the lookup would throw if there
  // were no entry.
  EXPECT_EQ(painted.at(34 * PaintedGround::kCellKeyScale + 135).at(kGrassLayer), 0);
  EXPECT_EQ(painted.at(33 * PaintedGround::kCellKeyScale + 133).at(kRoadLayer), kPath);

  // Taken away again, the road stays away.
  ASSERT_EQ(client.Ask(Batch({{33, 133, kRoadLayer, 0}}))->state, 0);
  // The entry stays with the value 0 instead of being erased, so the removal itself is remembered.
  EXPECT_EQ(Painted().at(33 * PaintedGround::kCellKeyScale + 133).at(kRoadLayer), 0);
}

}  // namespace
}  // namespace sandbox
