/*
 * Journeys that write the root map's tiles to a named text snapshot and read them back, then reset
 * the map with and without the developer flag. Both work on the live world, so the player must
 * enter the island before World::Current() is used.
 */
#include "engine/render/tile_map.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/map/world_mgr.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Layer = World::Layer;
using SnapshotJourney = Journey;

// Building rows for every cell the snapshot reaches.
GridStruct::Rows NoBuildings() { return GridStruct::Rows(250, std::vector<int>(250, -1)); }

TEST_F(SnapshotJourney, TheGroundComesBackFromASnapshot) {
  player.EnterIsland();
  World& map = *World::Current();
  const Vec3i meadow(island::kMeadow.x, island::kMeadow.y, 0);
  // At x = 300 this tile lies beyond the 250 by 250 rows, so it must read -1 after the load.
  map.GetTileMap(Layer::GroundGrass)
      ->SetTile({300, 10, 0}, map.GetTileBaseWithPath("TileMap/Tiles/ground/1003"));
  WorldMgr::SaveGrid2Txt("RootMap", map.GetRootMap(), NoBuildings());

  // Without this clearing, the meadow's 1003 could be the tile that never left, proving nothing
  // about the load.
  map.ClearLayer(Layer::GroundGrass);
  GridStruct::Rows rows;
  ASSERT_TRUE(WorldMgr::LoadGrid2Txt("RootMap", map.GetRootMap(), rows));
  EXPECT_EQ(rows.size(), 250);
  EXPECT_EQ(map.GetTileId(Layer::GroundGrass, meadow), 1003);
  EXPECT_EQ(map.GetTileId(Layer::GroundGrass, Vec3i(300, 10, 0)), -1);
  EXPECT_EQ(map.GetTileId(Layer::GroundSand, meadow), 1002);
  EXPECT_EQ(map.GetTileMap(Layer::SimGrid)->TileCount(), 0);

  EXPECT_FALSE(WorldMgr::LoadGrid2Txt("NoSuchMap", map.GetRootMap(), rows));
}

TEST_F(SnapshotJourney, ANewMapEmptiesEveryLayerOnlyForTheDeveloper) {
  player.EnterIsland();
  World& map = *World::Current();
  // The false call goes first, while there is still sand to keep.
  WorldMgr::CreateNewMap(map.GetRootMap(), false);
  EXPECT_GT(map.GetTileMap(Layer::GroundSand)->TileCount(), 0);
  WorldMgr::CreateNewMap(map.GetRootMap(), true);
  EXPECT_EQ(map.GetTileMap(Layer::GroundSand)->TileCount(), 0);
  EXPECT_EQ(map.GetTileMap(Layer::Road)->TileCount(), 0);
}

}  // namespace
}  // namespace thornvale
