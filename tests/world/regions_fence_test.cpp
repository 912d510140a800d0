#include "world/objects/fence_contrller.h"

#include "engine/scene/node.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using Dir = FenceTileDirType;
using FenceTileTest = UiTest;

// A kind with a piece for each way of joining, each piece named by its key.
TEST_F(FenceTileTest, EachSetOfNeighboursHasItsOwnPiece) {
  struct Case {
    Dir type;
    std::array<bool, 4> sides;  // LeftUp, LeftDown, RightDown, RightUp.
  };
  const std::vector<Case> cases = {
      {Dir::NoneAround, {false, false, false, false}},
      {Dir::One_RightUp, {false, false, false, true}},
      {Dir::One_LeftDown, {false, true, false, false}},
      {Dir::Two_Far_LeftUp_RightDown, {true, false, true, false}},
      {Dir::Two_Near_LeftUp_RightUp, {true, false, false, true}},
      {Dir::Three_RightDown_RightUp_LeftUp, {true, false, true, true}},
      {Dir::Three_RightUp_LeftUp_LeftDown, {true, true, false, true}},
      {Dir::Four, {true, true, true, true}},
  };
  const Handle<FenceTile> kind = Node::Create("Fence")->Add<FenceTile>();
  for (const Case& test : cases) {
    kind->listTile.push_back({test.type, Node::Create(EnumName(test.type))});
  }
  kind->defaultTile = {Dir::NoneAround, Node::Create("Default")};
  kind->Init();
  for (const Case& test : cases) {
    SCOPED_TRACE(EnumName(test.type));
    const auto& [leftUp, leftDown, rightDown, rightUp] = test.sides;
    EXPECT_EQ(kind->GetPrefab(leftUp, leftDown, rightDown, rightUp)->name, EnumName(test.type));
  }
  // A way of joining that the kind has no piece for shows its default one.
  EXPECT_EQ(kind->GetPrefab(false, true, true, false)->name, "Default");

  kind->listTile.push_back({Dir::Four, Node::Create("Again")});
  EXPECT_THROW(kind->Init(), std::runtime_error);
}

}  // namespace
}  // namespace thornvale
