/*
 * Drives a DefaultGeneralRoad through drags on the island, painting one cell at a time, and
 * compares two records of the result. The road object keeps its ends and track points, while the
 * current World answers which cells hold road. The fixture joins them by handing the road the
 * current world once the island is entered. The last test leaves the road object out and asks the
 * world directly.
 */
#include "config/tile_cfg.h"
#include "edit/cursor_road.h"
#include "tables/Ground.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/map/default_general_road.h"
#include "world/map/road_point.h"
#include "world/world.h"

namespace thornvale {
namespace {

// A row id for TileCfg, not to be confused with island::kPath, which is a cell.
constexpr int kPath = 3001;
constexpr Vec3i kA{33, 133, 0};
constexpr Vec3i kB{34, 133, 0};
constexpr Vec3i kC{35, 133, 0};

std::vector<Vec3i> Track(const DefaultGeneralRoad& road) {
  std::vector<Vec3i> cells;
  for (const RoadPoint& point : road.TrackPoints()) cells.push_back(point.TargetPoint);
  return cells;
}

class RoadJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
    road->SetWorld(World::Current());
  }

  void Paint(Vec3i cell) { road->SetRoadTile(Row(), cell); }
  static Ref<Ground_tile> Row() { return TileCfg::Instance().GetCfgDataById(kPath); }
  static bool HasRoad(Vec3i cell) { return World::Current()->HasRoad(cell); }

  Ref<DefaultGeneralRoad> road = MakeRef<DefaultGeneralRoad>();
};

TEST_F(RoadJourney, AnEndGoesOnAndBackAndTheRoadFollowsIt) {
  Paint(kA);
  EXPECT_EQ(road->Mode(), DefaultGeneralRoad::GeneralRoadMode::One);
  Paint(kB);
  Paint(kC);
  EXPECT_EQ(road->FirstEntity()->CurrentPos.TargetPoint, kA);
  EXPECT_EQ(road->LastEntity()->CurrentPos.TargetPoint, kC);
  EXPECT_EQ(road->LastEntity()->PrePos.TargetPoint, kB);
  EXPECT_EQ(Track(*road), (std::vector<Vec3i>{kA, kB, kC}));
  EXPECT_TRUE(HasRoad(kA) && HasRoad(kB) && HasRoad(kC));

  // Painting the cell before the last end takes that end back: kC loses its road, and the end
  // becomes kB with kA behind it.
  Paint(kB);
  EXPECT_FALSE(HasRoad(kC));
  EXPECT_EQ(Track(*road), (std::vector<Vec3i>{kA, kB}));
  EXPECT_EQ(road->LastEntity()->CurrentPos.TargetPoint, kB);
  EXPECT_EQ(road->LastEntity()->PrePos.TargetPoint, kA);

  Paint(kA);
  EXPECT_FALSE(HasRoad(kB));
  EXPECT_TRUE(HasRoad(kA));
  EXPECT_EQ(road->ExistEntityCount(), 1);
  EXPECT_EQ(Track(*road), (std::vector<Vec3i>{kA}));
}

TEST_F(RoadJourney, TheDraggedEndIsTheOnlyOneThatMoves) {
  Paint(kB);
  Paint(kC);
  Paint({36, 133, 0});  // The last end is now the dragged one.
  Paint(kA);            // Next to the first end.
  EXPECT_FALSE(HasRoad(kA));

  // Letting go frees the drag from the last end, so the same paint of kA, refused above, now
  // extends the first end and kA leads the track.
  road->RoadMouseUp();
  Paint(kA);
  EXPECT_TRUE(HasRoad(kA));
  EXPECT_EQ(Track(*road).front(), kA);
}

TEST_F(RoadJourney, ClearingForgetsTheEndsButLeavesTheRoad) {
  Paint(kA);
  Paint(kB);
  // Track reads the road object and HasRoad the world, so only the former empties here.
  road->Clear();
  EXPECT_EQ(road->ExistEntityCount(), 0);
  EXPECT_TRUE(Track(*road).empty());
  EXPECT_TRUE(HasRoad(kA) && HasRoad(kB));
}

TEST_F(RoadJourney, RoadsGoOnOpenDryFreeCellsOnly) {
  World& map = *World::Current();
  EXPECT_TRUE(map.CheckCanCreateRoad(Vec3i(island::kPath.x, island::kPath.y, 0), kPath));
  EXPECT_TRUE(map.CheckCanCreateRoad(kA, kPath));
  for (const Vec2i refused : {island::kCottage, island::kPond, island::kFog, Vec2i(700, 1)}) {
    EXPECT_FALSE(map.CheckCanCreateRoad({refused.x, refused.y, 0}, kPath));
  }
  EXPECT_TRUE(map.CheckCreateRoad(Row(), Vec3i(island::kPath.x, island::kPath.y, 0)));

  map.RemoveRoadTile(Vec3i(island::kPath.x, island::kPath.y, 0));
  EXPECT_FALSE(HasRoad(Vec3i(island::kPath.x, island::kPath.y, 0)));
  // Nothing was painted on kA in this test; the removal just has to get through.
  map.RemoveRoadTile(kA);
  EXPECT_FALSE(map.HasRoad(Vec3i(-1, 5, 0)));
}

}  // namespace
}  // namespace thornvale
