/*
 * Checks the helpers that list cells around a point, along with the tree addressed by paths. Cell
 * lists are printed to one line and compared as text, so a change of order fails just as a wrong
 * cell does.
 */
#include "util/cells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/tree.h"

namespace thornvale {
namespace {

// Works for any cell type with x and y; a third coordinate is not shown.
template <class Cell>
std::string Print(const std::vector<Cell>& cells) {
  std::vector<std::string> words;
  for (const Cell& cell : cells) words.push_back(Format("{0},{1}", cell.x, cell.y));
  return Join(words, " ");
}

TEST(Cells, NeighbourhoodsComeInTheirWalkingOrder) {
  const Vec3i origin(0);
  // Begins on the left and goes round by way of positive y.
  EXPECT_EQ(Print(GetSurrounded(origin)), "-1,0 0,1 1,0 0,-1");
  EXPECT_EQ(Print(GetSurrounded(origin, 1)), "-1,0 -1,1 0,1 1,1 1,0 1,-1 0,-1 -1,-1");
  EXPECT_EQ(Print(GetSurrounded(origin, 1, 2)), "-1,0 -1,1 0,2 1,1 1,0 0,-1");
  EXPECT_EQ(Print(GetDirSurrounded(origin, 2, 3, 2, 2)), "0,3 0,4 1,3 1,4");
  // Winds inwards from the corner and ends in the middle, while the next one starts at the middle
  // and winds out.
  EXPECT_EQ(Print(GenerateMatrixQueue(3)), "0,0 0,1 0,2 1,2 2,2 2,1 2,0 1,0 1,1");
  EXPECT_THAT(Print(GenerateMatrix(4)), testing::StartsWith("2,1 2,2 1,2 1,1 1,0"));
  // The cell 0,2 lies between 0,0 and 0,5 in the same column and is left out.
  EXPECT_EQ(Print(SonGetSurround(Str2V3IntList("0_0|0_5|0_2|1_2"), false)), "0,5 0,0 1,2");
  EXPECT_EQ(GetSurrounded(origin, 2, 2, 2).size(), 32u);
  EXPECT_EQ(GetSurroundedWithCircle(origin, 2).size(), 20u);
  EXPECT_THROW(GetSurrounded(origin, 0), std::invalid_argument);
}

TEST(Tree, RemovingANodeEmptiesAllBelowIt) {
  Tree<int> tree;
  tree.SetData("a.b/c", 7);
  // Dots and both slashes part a path alike, and a doubled one counts once.
  EXPECT_EQ(tree.GetData("a//b\\c"), 7);
  // Held across the removal, so the node can still be asked for its parent and data after it has
  // left the tree.
  const auto leaf = tree.GetNode("a.b.c");

  tree.RemoveNode("a.b");

  EXPECT_THROW(tree.GetData("a.b"), std::out_of_range);
  EXPECT_EQ(tree.GetNode("a")->ChildCount(), 0);
  EXPECT_FALSE(leaf->Parent());
  EXPECT_EQ(leaf->GetData(), 0);
}

}  // namespace
}  // namespace thornvale
