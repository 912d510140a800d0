/*
 * Checks the island's ground as the world map holds it: which tile each layer has at known cells,
 * how drawing one sort affects the others, and which cells are open for placing, walking and
 * tapping. The fixture enters the island before each test, and its helpers then read and draw on
 * the current world directly. Expected values come from a few named cells, such as the meadow, the
 * pond, the fog and the sea. Tests that change the map's records or tiles refresh the world or
 * read the layers back to see what remains.
 */
#include <algorithm>

#include "buildings/building_data_module.h"
#include "config/tile_cfg.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "engine/render/tile_map.h"
#include "tables/Map.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/tile_data_module.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

using Layer = World::Layer;

constexpr int kSand = 1002;
constexpr int kGrass = 1003;
constexpr int kPond = 1005;
constexpr int kPath = 3001;
// The tiles of the Locked layer that SetTileUnlockStatus sets: status 0 gives this one, which
// opens a cell fully, and status 1 gives the next, which opens it for walking but not for placing.
constexpr int kOpenMask = 1018;
constexpr int kWalkOnlyMask = 1023;
// What GetTileId returns for a layer that has no tile at the cell, the Building layer included.
constexpr int kNoGround = -1;
// The home island's map; the table holds the ground of every map.
constexpr int kHomeMap = 100000;
constexpr Vec3i kShore{40, 126, 0};  // Sand at the water's edge.

Vec3i Cell(Vec2i place) { return {place.x, place.y, 0}; }

class GroundJourney : public Journey {
 protected:
  // The base sets up the player first; only then can the island be entered, and Map() relies on
  // there being a current world.
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
  }

  static World& Map() { return *World::Current(); }
  static int Id(Layer layer, Vec3i cell) { return Map().GetTileId(layer, cell); }
  // Calls SetTile with the tile's config row. The refusal with a tip on locked ground is tested
  // through SetTileByCellPos instead.
  static void Draw(int id, Vec3i cell) {
    Map().SetTile(TileCfg::Instance().GetCfgDataById(id), cell, true);
  }
};

TEST_F(GroundJourney, TheIslandShowsItsMapFromTheBottomLayerUp) {
  struct Expected {
    Vec3i cell;
    int sand, grass, water, road;
  };
  // Layers are kept one under another rather than replaced: the path's cell holds sand 1002, grass
  // 1003 and road 3001 at once, while the sea's cell holds none of the four.
  const Expected cells[] = {
      {Cell(island::kSea), kNoGround, kNoGround, kNoGround, kNoGround},
      {kShore, kSand, kNoGround, kNoGround, kNoGround},
      {Cell(island::kMeadow), kSand, kGrass, kNoGround, kNoGround},
      {Cell(island::kPath), kSand, kGrass, kNoGround, kPath},
      {Cell(island::kPond), kSand, kGrass, kPond, kNoGround},
  };
  for (const Expected& expected : cells) {
    SCOPED_TRACE(testing::Message() << expected.cell.x << ", " << expected.cell.y);
    EXPECT_EQ(Id(Layer::GroundSand, expected.cell), expected.sand);
    EXPECT_EQ(Id(Layer::GroundGrass, expected.cell), expected.grass);
    EXPECT_EQ(Id(Layer::Water, expected.cell), expected.water);
    EXPECT_EQ(Id(Layer::Road, expected.cell), expected.road);
  }

  const auto& records = GameApp::Resolve<ITileDataModule>()->GetAllDates();
  // Rows of other maps are left out of the count, so a record taken from another island, or one
  // lost, makes the sizes differ.
  const auto homeRows = std::ranges::count_if(
      Map_Tile::All(), [](const Ref<Map_Tile>& row) { return row->InstanceId == kHomeMap; });
  EXPECT_EQ(records.size(), static_cast<size_t>(homeRows));
  const Ref<TileData> path = GameApp::Resolve<ITileDataModule>()->GetData(Cell(island::kPath));
  std::vector<int> layers;
  for (const auto& [layer, entry] : path->tileInfos) layers.push_back(layer);
  // Vectors compare by position, so the keys must also come out in this order.
  EXPECT_EQ(layers, (std::vector<int>{0, 3, 200}));
}

// The sorts stack as sand, grass, water. Drawing one clears those above it and keeps those below:
// sand on the meadow removes its grass, while a pond drawn on grass leaves both grass and sand.
TEST_F(GroundJourney, GroundTakesAwayOnlyTheSortsAboveItsOwn) {
  const Vec3i cell = Cell(island::kMeadow);
  Draw(kSand, cell);
  EXPECT_EQ(Id(Layer::GroundSand, cell), kSand);
  EXPECT_EQ(Id(Layer::GroundGrass, cell), kNoGround);

  Draw(kGrass, cell);
  Draw(kPond, cell);
  EXPECT_EQ(Id(Layer::GroundSand, cell), kSand);
  EXPECT_EQ(Id(Layer::GroundGrass, cell), kGrass);
  EXPECT_EQ(Id(Layer::Water, cell), kPond);

  Draw(kGrass, cell);
  EXPECT_EQ(Id(Layer::Water, cell), kNoGround);
  EXPECT_EQ(Id(Layer::GroundGrass, cell), kGrass);
}

// The fog's cell is locked and the cottage's carries a building; on both the draw leaves the Water
// layer empty.
TEST_F(GroundJourney, WaterStaysOffGroundThatTakesNoBuilding) {
  Draw(kPond, Cell(island::kFog));
  Draw(kPond, Cell(island::kCottage));
  EXPECT_EQ(Id(Layer::Water, Cell(island::kFog)), kNoGround);
  EXPECT_EQ(Id(Layer::Water, Cell(island::kCottage)), kNoGround);
}

TEST_F(GroundJourney, ARectangleIsRedrawnFromItsRecordsAndKeepsItsSand) {
  const Vec3i cell = Cell(island::kPath);
  // With 0 as its last two values the rectangle still covers the one cell that the first two name.
  Map().ClearRectGround({static_cast<float>(cell.x), static_cast<float>(cell.y), 0, 0});
  EXPECT_EQ(Id(Layer::GroundSand, cell), kSand);
  EXPECT_EQ(Id(Layer::GroundGrass, cell), kNoGround);
  EXPECT_EQ(Id(Layer::Road, cell), kNoGround);

  // Clearing touched the drawn tiles and not the records, so grass and road can both come back
  // from them.
  Map().ClearAndUpdateTile({static_cast<float>(cell.x), static_cast<float>(cell.y), 0, 0});
  EXPECT_EQ(Id(Layer::GroundGrass, cell), kGrass);
  EXPECT_EQ(Id(Layer::Road, cell), kPath);
}

TEST_F(GroundJourney, ARefreshLeavesNothingOfTheGroundBefore) {
  const Vec3i sea = Cell(island::kSea);
  // The sea has no ground in the records, so a tile found there after the refresh could only be
  // left over from these draws.
  Draw(kSand, sea);
  Draw(kGrass, sea);
  const Task<> refresh = WorldController::Instance()->RefreshWorld(false);
  // The refresh is a task that may finish later; reading the layers before it is done could show a
  // half-drawn map.
  player.WaitUntil("the refresh", [&] { return refresh.IsDone(); });

  EXPECT_EQ(Id(Layer::GroundSand, sea), kNoGround);
  EXPECT_EQ(Id(Layer::GroundGrass, sea), kNoGround);
  // Shows that the map was drawn again and not merely emptied.
  EXPECT_EQ(Id(Layer::GroundGrass, Cell(island::kMeadow)), kGrass);
}

// The next island may have no buildings at all: none of this one's stay on its cells, and its
// locked ground is locked again once the buildings are placed.
TEST_F(GroundJourney, AnIslandWithoutBuildingsIsDrawnEmptyAndStaysLocked) {
  const Vec3i cottage = Cell(island::kCottage);
  // Without a building here at the start, the checks for its absence below would prove nothing.
  ASSERT_EQ(Id(Layer::Building, cottage), 800101);
  GameApp::Resolve<IBuildingDataModule>()->ClearAllBuilding();
  const Task<> refresh = WorldController::Instance()->RefreshWorld(false);
  player.WaitUntil("the refresh", [&] { return refresh.IsDone(); });

  EXPECT_FALSE(Map().HasBuilding(cottage));
  EXPECT_EQ(Id(Layer::Building, cottage), kNoGround);
  EXPECT_EQ(Map().GetBuildingId(cottage), -1);
  EXPECT_FALSE(Map().CheckPos(island::kFog.x, island::kFog.y));
  EXPECT_FALSE(Map().CheckPosWalk(0, island::kFog.x, island::kFog.y));
  // The cell that the cottage stood on now passes, while the fog's stays closed by its lock alone.
  EXPECT_TRUE(Map().CheckPos(cottage.x, cottage.y, true));
}

TEST_F(GroundJourney, TheLockMaskOpensCellsForPlacingWalkingAndTaps) {
  const Vec3i cell = Cell(island::kSea);
  Map().SetNullGrid(cell);
  EXPECT_TRUE(Map().IsLockTile(cell, true));
  EXPECT_TRUE(Map().IsLockTile(cell, false));
  // The tap query is not the same as the lock: in this test it is true only under the walk-only
  // mask, and false both here, where the cell is locked, and once it is fully open.
  EXPECT_FALSE(Map().IsLockTile_Tap(cell));

  Map().SetTileUnlockStatus(cell, 1);
  EXPECT_EQ(Id(Layer::Locked, cell), kWalkOnlyMask);
  // The flag chooses the question: true asks about placing, still locked under this mask, and
  // false about walking, now open.
  EXPECT_TRUE(Map().IsLockTile(cell, true));
  EXPECT_FALSE(Map().IsLockTile(cell, false));
  EXPECT_TRUE(Map().IsLockTile_Tap(cell));

  Map().SetTileUnlockStatus(cell, 0);
  EXPECT_EQ(Id(Layer::Locked, cell), kOpenMask);
  EXPECT_FALSE(Map().IsLockTile(cell, true));
  EXPECT_FALSE(Map().IsLockTile_Tap(cell));

  EXPECT_FALSE(Map().IsLockTile(Cell(island::kMeadow), true));
  EXPECT_TRUE(Map().IsLockTile(Cell(island::kFog), false));
}

TEST_F(GroundJourney, CharactersWalkOverOpenGroundAndWalkableBuildings) {
  const Vec3i meadow = Cell(island::kFreeCell);
  EXPECT_TRUE(Map().CheckPosWalk(0, meadow.x, meadow.y));
  EXPECT_FALSE(Map().CheckPosWalk(0, island::kFog.x, island::kFog.y));
  EXPECT_TRUE(Map().CheckPosWalk(0, island::kPlotA.x, island::kPlotA.y));
  EXPECT_FALSE(Map().CheckPosWalk(0, island::kWeeds.x, island::kWeeds.y));
  // This query leaves the lock out, so the fog's cell passes here though CheckPosWalk refuses it.
  EXPECT_TRUE(Map().CheckNotLockPosWalk(island::kFog.x, island::kFog.y));
  for (const Vec2i off : {Vec2i(-1, 0), Vec2i(700, 0), Vec2i(0, 700)}) {
    EXPECT_FALSE(Map().CheckPosWalk(0, off.x, off.y));
    EXPECT_TRUE(World::IsOutOfArray({off.x, off.y, 0}));
  }
  // Cells run from 0 to 699 on both axes: 699 is the last inside, and 700 and -1 are already out.
  EXPECT_FALSE(World::IsOutOfArray({699, 699, 0}));

  // Open ground under water is no way: not the pond, nor the sea once the mask opens it, as it
  // does everywhere in developer mode.
  const Vec3i sea = Cell(island::kSea);
  Map().SetTileUnlockStatus(sea, 0);
  // The lock must be gone first, or the refusals below could come from it instead of the water.
  ASSERT_FALSE(Map().IsLockTile(sea, false));
  for (const Vec3i water : {Cell(island::kPond), sea}) {
    EXPECT_FALSE(Map().CheckPosWalk(0, water.x, water.y)) << water.x << "," << water.y;
    EXPECT_FALSE(Map().CheckBeachPosWalk(water.x, water.y, 0, 0)) << water.x << "," << water.y;
  }

  constexpr int kElf = 7;
  // Once elf 7 is recorded on the cell, only its own id may walk there: 8 and 0 are both refused.
  Map().RefreshElfCellPos(kElf, meadow, Vec3i(0));
  EXPECT_TRUE(Map().CheckPosWalk(kElf, meadow.x, meadow.y));
  EXPECT_FALSE(Map().CheckPosWalk(kElf + 1, meadow.x, meadow.y));
  EXPECT_FALSE(Map().CheckPosWalk(0, meadow.x, meadow.y));
  EXPECT_TRUE(Map().CheckBeachPosWalk(meadow.x, meadow.y, meadow.x, meadow.y));

  // The event's switch holds until it is sent again with false, so the second dispatch is needed
  // to close the fog's cell again.
  EventSystem::Instance().Dispatch(LocalMessageType::CC_FREE_MAP_BUILDING, true);
  EXPECT_TRUE(Map().CheckPosWalk(0, island::kFog.x, island::kFog.y));
  EventSystem::Instance().Dispatch(LocalMessageType::CC_FREE_MAP_BUILDING, false);
  EXPECT_FALSE(Map().CheckPosWalk(0, island::kFog.x, island::kFog.y));
}

TEST_F(GroundJourney, PaintingLockedGroundIsRefusedWithATip) {
  Map().SetTileByCellPos(Cell(island::kFog), kSand);
  player.WaitFor("=This ground is still locked.");
  // Sand drawn here would have cleared the grass above it, so grass still in place shows that
  // nothing was painted.
  EXPECT_EQ(Id(Layer::GroundGrass, Cell(island::kFog)), kGrass);

  // Only the tool that removes roads takes a road away.
  Map().SetTileByCellPos(Cell(island::kPath), -1);
  EXPECT_EQ(Id(Layer::Road, Cell(island::kPath)), kPath);
}

TEST_F(GroundJourney, TheMapKnowsItsLayersAndTheirAssets) {
  EXPECT_EQ(Map().GetTileMap(Layer::Road22)->GetNode()->Parent(),
            Map().GetRootMapWide()->GetNode());
  EXPECT_EQ(Map().GetTileMap(Layer::Water)->GetNode()->Parent(), Map().GetRootMap()->GetNode());
  // A number that names no layer gives an empty result, which callers can test for.
  EXPECT_FALSE(Map().GetTileMap(static_cast<Layer>(7)));
  EXPECT_EQ(Map().GetTileMap(Layer::Water)->sortingOrder, 100);

  const Ref<TileAsset> sand = Map().GetTileBaseWithPath("TileMap/Tiles/ground/1002");
  // Asking twice for one path gives the same asset object, and the id can be looked up from that
  // object.
  EXPECT_EQ(sand, Map().GetTileBaseWithPath("TileMap/Tiles/ground/1002"));
  EXPECT_EQ(Map().GetTileInfo(sand), kSand);
  EXPECT_EQ(Map().GetTileInfo(Map().CreateHolderTile(4321)), 4321);

  // A second start keeps the grids and what they show.
  WorldController::Instance()->ClearCache();
  int grids = 0;
  for (const auto& child : Map().GetNode()->Children())
    grids += child->name.starts_with("TilemapRoot");
  // One root for the ordinary grid and one for the wide; a start that built them anew beside the
  // old would raise the count.
  EXPECT_EQ(grids, 2);
  EXPECT_EQ(Id(Layer::GroundGrass, Cell(island::kMeadow)), kGrass);
}

}  // namespace
}  // namespace thornvale
