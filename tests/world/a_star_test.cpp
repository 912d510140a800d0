/*
 * Runs the path search over small fields whose best answers can be worked out by hand. Field
 * supplies the two tests that the search asks about cells: whether one can be walked, and whether
 * one is near enough to look at. FindPath answers with an empty path when the goal cannot be
 * entered, whereas FindPathClosest ends at a nearby open cell. The later tests cover the helpers:
 * the breadth-first walk, the thinning of straight runs and the ordering of candidates.
 */
#include "world/pathfinding/a_star.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A field of open cells in [0, size) on both axes, less the walls.
struct Field {
  int size = 10;
  std::set<std::pair<int, int>> walls;

  bool Open(Vec3i cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size && cell.y < size &&
           !walls.contains({cell.x, cell.y});
  }
  // The returned test keeps a pointer to this field, so the field must outlive it; walls added
  // later are seen too.
  AStar::CellTest CanUse() const {
    return [this](Vec3i cell) { return Open(cell); };
  }
  // Reaches one cell past the field on every side, from -1 to size, so it also accepts cells that
  // Open refuses.
  AStar::CellTest InBounds() const {
    return [this](Vec3i cell) {
      return cell.x >= -1 && cell.y >= -1 && cell.x <= size && cell.y <= size;
    };
  }
};

// A step may change each axis by at most 1, so diagonals pass. The first cell is not tested for
// being open, and an empty path counts as connected.
bool IsConnected(const AStar::Path& path, const Field& field) {
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec3i step = path[i] - path[i - 1];
    if (std::abs(step.x) > 1 || std::abs(step.y) > 1 || !field.Open(path[i])) return false;
  }
  return true;
}

TEST(AStarTest, GoesRoundAWallAndReachesTheGoal) {
  Field field;
  // The wall fills column 5 from row 0 to 7. In a field of 10 rows that leaves only rows 8 and 9
  // to cross by.
  for (int y = 0; y < 8; ++y) field.walls.insert({5, y});
  const AStar::Path path = AStar::FindPath({2, 2, 0}, {8, 2, 0}, field.CanUse());

  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), Vec3i(2, 2, 0));
  EXPECT_EQ(path.back(), Vec3i(8, 2, 0));
  EXPECT_TRUE(IsConnected(path, field));
  EXPECT_TRUE(std::ranges::any_of(path, [](Vec3i cell) { return cell.y >= 8; }));
}

TEST(AStarTest, TheStartIsThePathToItself) {
  const Field field;
  EXPECT_THAT(AStar::FindPath({3, 3, 0}, {3, 3, 0}, field.CanUse()), ElementsAre(Vec3i(3, 3, 0)));
  // The cell test refuses everything, yet the start is returned: a start equal to its goal needs
  // no open cell.
  EXPECT_THAT(AStar::FindPathClosest(
                  {3, 3, 0}, {3, 3, 0}, [](Vec3i) { return false; }, field.InBounds()),
              ElementsAre(Vec3i(3, 3, 0)));
}

// Eight directions slip between two blocked cells; the moving graph does not cut that corner.
TEST(AStarTest, OnlyTheEightWayGraphCutsABlockedCorner) {
  Field field;
  field.walls = {{1, 0}, {0, 1}};
  EXPECT_THAT(AStar::FindPath({0, 0, 0}, {1, 1, 0}, field.CanUse()),
              ElementsAre(Vec3i(0, 0, 0), Vec3i(1, 1, 0)));
  EXPECT_THAT(AStar::MoveGraph(field.CanUse()).Neighbors({0, 0, 0}), IsEmpty());
}

// The corner test keeps a diagonal step off the corner of a cell that it fails, though the cell
// itself could be walked, and leaves the other diagonals as the eight-way graph has them.
TEST(AStarTest, TheCornerTestGraphGoesRoundACornerItMayNotCross) {
  const Field field;
  const auto notOne = [](Vec3i cell) { return cell != Vec3i(1, 0, 0); };
  const AStar::Path round = AStar::FindPath({0, 0, 0}, {1, 1, 0}, field.CanUse(), notOne);
  ASSERT_EQ(round.size(), 3u) << "two steps along the sides";
  EXPECT_EQ(round.back(), Vec3i(1, 1, 0));
  // A straight step onto the failing cell is still taken, since the corner test bears on diagonals
  // only.
  EXPECT_THAT(AStar::FindPath({0, 0, 0}, {2, 0, 0}, field.CanUse(), notOne),
              ElementsAre(Vec3i(0, 0, 0), Vec3i(1, 0, 0), Vec3i(2, 0, 0)));
  EXPECT_THAT(AStar::FindPath({2, 2, 0}, {3, 3, 0}, field.CanUse(), notOne),
              ElementsAre(Vec3i(2, 2, 0), Vec3i(3, 3, 0)));
}

TEST(AStarTest, AGoalThatCannotBeEnteredHasNoPathButACloseOne) {
  Field field;
  field.walls = {{5, 5}};
  EXPECT_THAT(AStar::FindPath({4, 5, 0}, {5, 5, 0}, field.CanUse()), IsEmpty());

  const AStar::Path path =
      AStar::FindPathClosest({1, 5, 0}, {5, 5, 0}, field.CanUse(), field.InBounds());
  ASSERT_FALSE(path.empty());
  // Of the open cells beside the goal, the one on the start's side is chosen.
  EXPECT_EQ(path.back(), Vec3i(4, 5, 0));
}

TEST(AStarTest, AnEnclosedGoalIsReachedAsNearAsTheWallAllows) {
  Field field;
  // The walls make a block of 5 by 5 with the goal in its middle, so the nearest open cell towards
  // the start is at x = 2.
  for (int x = 3; x <= 7; ++x) {
    for (int y = 3; y <= 7; ++y) field.walls.insert({x, y});
  }
  const AStar::Path path =
      AStar::FindPathClosest({0, 5, 0}, {5, 5, 0}, field.CanUse(), field.InBounds());
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), Vec3i(2, 5, 0));
}

TEST(AStarTest, GivesUpWhenTooManyCellsWait) {
  // Column 40 is closed from top to bottom, so the goal at x = 59 cannot be reached, though 40 *
  // 60 = 2400 cells lie open on the start's side.
  const Field field{.size = 60};
  EXPECT_THAT(AStar::FindPath({0, 0, 0}, {59, 30, 0},
                              [&](Vec3i cell) { return field.Open(cell) && cell.x != 40; }),
              IsEmpty());
}

// Blocked ground all round the goal: the walk must still end, and visit each cell once.
TEST(AStarTest, TheWalkOutOfBlockedGroundVisitsEachCellOnce) {
  int asked = 0;
  const std::vector<Vec3i> visited =
      AStar::BreadthFirstTraversal({0, 0, 0}, AStar::FourDirections, [&](Vec3i, Vec3i next) {
        ++asked;
        return std::abs(next.x) <= 20 && std::abs(next.y) <= 20;
      });
  EXPECT_EQ(visited.size(), 41u * 41u);
  // The test is asked about all four neighbours of each visited cell, even those already visited:
  // 4 * 1681 = 6724 calls.
  EXPECT_EQ(asked, 4 * 41 * 41);
  std::set<std::pair<int, int>> distinct;
  for (const Vec3i cell : visited) distinct.insert({cell.x, cell.y});
  EXPECT_EQ(distinct.size(), visited.size());
}

TEST(AStarTest, TheNextCellInTheSameDirectionReplacesTheLast) {
  AStar::Path path{{0, 0, 0}, {1, 0, 0}};
  // The step to 2, 0 goes on in the direction of the last one, so 1, 0 is dropped. The new cell
  // itself is not added.
  AStar::RemoveDuplicates(path, {2, 0, 0});
  EXPECT_THAT(path, ElementsAre(Vec3i(0, 0, 0)));
  AStar::Path turning{{0, 0, 0}, {1, 0, 0}};
  AStar::RemoveDuplicates(turning, {1, 1, 0});
  EXPECT_THAT(turning, ElementsAre(Vec3i(0, 0, 0), Vec3i(1, 0, 0)));
}

TEST(AStarTest, CandidatesAreTriedNearestToTheStartFirst) {
  // 0, 3 and 3, 0 are equally far from the start and keep the order they were given in.
  EXPECT_THAT(AStar::ClosestCell({{5, 0, 0}, {1, 0, 0}, {0, 3, 0}, {3, 0, 0}}, {0, 0, 0}),
              ElementsAre(Vec3i(1, 0, 0), Vec3i(0, 3, 0), Vec3i(3, 0, 0), Vec3i(5, 0, 0)));
}

}  // namespace
}  // namespace thornvale
