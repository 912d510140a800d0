#include "buildings/building_utils.h"
#include "edit/cursor_building.h"
#include "engine/scene/node.h"
#include "tests/support/building_editor.h"
#include "tests/support/building_sight.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

// The picket fence of a new island runs along the path by the pond and turns its corner there.
class FenceJourney : public Journey {
 protected:
  // The piece that a fence shows, named by the sides that it joins: LeftUp, LeftDown, RightDown and
  // RightUp.
  static std::string PieceAt(Vec2i cell) {
    const Handle<Node> fence = BuildingUtils::GetBuildingGoByCellPos(Vec3i(cell, 0));
    if (!fence) return "none";
    // One that was put down by hand is the piece itself until it picks another.
    const std::string name = (fence->ChildCount() == 1 ? fence->Child(0) : fence)->name;
    return name.substr(0, name.find("(Clone)"));
  }

  // Down to the island's front edge, where the camera stops.
  void LookAtTheFence() {
    player.Press(ScreenPoint{1450, 340});
    player.MoveTo(ScreenPoint{1450, 640}, 1.5);
    player.Wait(0.5);
    player.Lift();
    CloseUpOn(player, {24, 136});
  }
};

TEST_F(FenceJourney, TheFenceOfANewIslandJoinsUpRoundItsCorner) {
  player.EnterIsland();
  LookAtTheFence();
  player.Shot("fence");
  // The bush beside the fence is no fence.
  EXPECT_EQ(PieceAt({22, 136}), "0001");
  EXPECT_EQ(PieceAt({23, 136}), "0101");
  EXPECT_EQ(PieceAt({25, 136}), "0101");
  EXPECT_EQ(PieceAt({26, 136}), "0110");
  EXPECT_EQ(PieceAt({26, 135}), "1000");
}

TEST_F(FenceJourney, AFenceCarriedPastTheCornerJoinsItThereAndLeavesItsOldNeighbour) {
  player.EnterIsland();
  LookAtTheFence();
  EnterBuildingEditor(player);
  player.OpenBy(Vec2i{22, 136}, "Cur_Btns/confirmBtn");
  player.Tap(Vec2i{27, 136});
  player.Wait(0.3);
  player.Shot("carried");
  // The corner shows the carried fence as if it stood there already, and the carried one the
  // corner.
  EXPECT_EQ(PieceAt({26, 136}), "0111");
  EXPECT_TRUE(CursorBuilding::Current()->GetNode()->FindDeep("0100(Clone)"));

  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  player.Shot("moved");
  // The fence it left has lost that side.
  EXPECT_EQ(PieceAt({23, 136}), "0001");
  EXPECT_EQ(PieceAt({26, 136}), "0111");
  EXPECT_EQ(PieceAt({27, 136}), "0100");
}

}  // namespace
}  // namespace thornvale
