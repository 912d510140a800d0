/*
 * Checks the helpers that pack cells into numbers, order footprints, parse cell lists, trace
 * outlines and read tile tags. Packing must survive the round trip, as the cell and its turn are
 * both taken back out of one integer. The outline tests use tiny shapes whose corners can be
 * counted by hand.
 */
#include "util/world_util.h"
#include "tables/Ground.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

using Cells = std::vector<Vec3i>;

TEST(WorldUtil, AnOriginAndItsTurnPackIntoOneNumberAndBack) {
  struct Case {
    Vec3i cell;
    bool turned;
    int packed;
  };
  // The number is x * 100000 + y * 10 + 2, or + 3 when turned: 3, 4 gives 300000 + 40 + 2 =
  // 300042.
  for (const Case& test : {Case{{3, 4, 0}, false, 300042}, Case{{3, 4, 0}, true, 300043},
                           Case{{0, 0, 0}, false, 2}, Case{{699, 699, 0}, true, 69906993}}) {
    EXPECT_EQ(WorldUtil::Pos2Int(test.cell, test.turned), test.packed);
    EXPECT_EQ(WorldUtil::Int2Pos(test.packed), test.cell);
    EXPECT_EQ(WorldUtil::Int2TurnFlag(test.packed), test.turned);
  }
}

TEST(WorldUtil, AFootprintSortsByTheMeanOfItsCells) {
  EXPECT_EQ(WorldUtil::GetOrderByCellPos({2, 3, 0}, 1, 1), 650);
  EXPECT_EQ(WorldUtil::GetOrderByCellPos({0, 0, 0}, 2, 2), 120);
  // With a width or height of 0 there are no cells to take a mean of, and the order is 0.
  EXPECT_EQ(WorldUtil::GetOrderByCellPos({5, 5, 0}, 0, 3), 0);
  EXPECT_EQ(WorldUtil::GetOrderByCol({5, 5, 0}, 3, 0), 0);
}

TEST(WorldUtil, CellsAreReadFromTextAndMisfitsSkipped) {
  EXPECT_EQ(WorldUtil::Str2CellposList("3_4|5_6|"), (Cells{{3, 4, 0}, {5, 6, 0}}));
  // A piece with a single number is skipped, but one with a letter in it throws.
  EXPECT_EQ(WorldUtil::Str2CellposList("7|1_2"), (Cells{{1, 2, 0}}));
  EXPECT_ANY_THROW(WorldUtil::Str2CellposList("a_2"));
}

TEST(WorldUtil, OutlinesGoRoundTheirCells) {
  const Cells one = {{0, 0, 0}};
  Cells corners = WorldUtil::GetSurround(one);
  // Sorting first keeps the check independent of the order in which the corners come.
  std::ranges::sort(corners, [](Vec3i a, Vec3i b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  EXPECT_EQ(corners, (Cells{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}));
  EXPECT_EQ(WorldUtil::GetSurround2(one).size(), 4);
  // Two neighbouring cells have 4 + 4 corners and share 2, which leaves 6.
  EXPECT_EQ(WorldUtil::GetSurround2({{0, 0, 0}, {1, 0, 0}}).size(), 6);

  const Cells square = {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
  EXPECT_EQ(WorldUtil::SurroundSort2(square), (Cells{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
  // The walk goes from neighbour to neighbour, so a cell that touches none before it is left out.
  EXPECT_EQ(WorldUtil::SurroundSort2({{0, 0, 0}, {5, 5, 0}}), (Cells{{0, 0, 0}}));

  // A closed outline walked from its first corner, leftwards first, back to that corner.
  const Cells ring = {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  EXPECT_EQ(WorldUtil::SurroundSort(ring), (Cells{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
  EXPECT_TRUE(WorldUtil::SurroundSort({}).empty());
}

TEST(WorldUtility, TagsAreNumbersBetweenBarsAndAMisfitReadsAsNought) {
  const auto row = MakeRef<Ground_tile>();
  row->BuildingTag = "1|x|3";
  EXPECT_EQ(WorldUtility::GetTags(row), (std::vector<int>{1, 0, 3}));
  // GetTags turns x into 0, so ContainsTags finds a 0; ContainsTag finds none, as no piece reads
  // 0.
  EXPECT_TRUE(WorldUtility::ContainsTags(row, 0));
  EXPECT_FALSE(WorldUtility::ContainsTag(row, 0));
  EXPECT_TRUE(WorldUtility::ContainsTags(row, std::vector<int>{7, 3}));
  EXPECT_TRUE(WorldUtility::ContainsTag(row, "3"));
  EXPECT_FALSE(WorldUtility::ContainsTag(row, " 3"));

  row->BuildingTag = "12";
  EXPECT_EQ(WorldUtility::GetTags(row), (std::vector<int>{12}));
  for (const char* none : {"|", "   ", ""}) {
    row->BuildingTag = none;
    EXPECT_TRUE(WorldUtility::GetTags(row).empty());
  }
}

}  // namespace
}  // namespace thornvale
