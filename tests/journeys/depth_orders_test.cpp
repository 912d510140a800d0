#include "orders/sorting/depth_orders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

class DepthOrderJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }

  // A thing of the map with one picture, at the foot of the cell, started at once.
  template <class Order>
  Handle<SpriteRenderer> Place(const std::string& name, Vec2i cell, int offset = 0) {
    const Handle<Node> node = Node::Create(name);
    node->SetPosition(WorldUtil::CellPos2WorldPos(Vec3i(cell.x, cell.y, 0)));
    const auto picture = Node::Create("Picture", node)->Add<SpriteRenderer>();
    const auto order = node->Add<Order>();
    if constexpr (requires { order->offsetOrder; }) order->offsetOrder = offset;
    player.Step();
    return picture;
  }
};

TEST_F(DepthOrderJourney, CloudsAreSortedByTheirCellOrKeepTheOrderOfTheirKind) {
  const Vec3i cell(island::kMeadow.x, island::kMeadow.y, 0);
  const int depth = WorldUtil::GetOrderByCellPos(cell, 1, 1);
  EXPECT_EQ(Place<AutoCloudOrder>("Cloud", island::kMeadow, 5)->sortingOrder, 5 - depth + 14000);
  EXPECT_EQ(Place<AutoCloudOrder>("5017007(Clone)", island::kMeadow, 5)->sortingOrder, 5);
  EXPECT_EQ(Place<AutoCloudOrder>("5017001(Clone)", island::kMeadow, 5)->sortingOrder, 32760);
  EXPECT_EQ(Place<AutoCloudOrder>("Cloud", island::kMeadow, 32760 + depth)->sortingOrder, 32760);
}

TEST_F(DepthOrderJourney, AWalkerIsSortedAgainInEachCellAndStaysFrontOnAPlot) {
  const Handle<SpriteRenderer> elf = Place<DynamicElfOrder>("Elf", island::kMeadow);
  const auto depthOf = [](Vec2i cell) {
    return 14000 - WorldUtil::GetOrderByCellPos(Vec3i(cell.x, cell.y, 0), 1, 1);
  };
  EXPECT_EQ(elf->sortingLayer, "Building");
  EXPECT_EQ(elf->sortingOrder, depthOf(island::kMeadow));

  elf->GetNode()->Parent()->SetPosition(
      WorldUtil::CellPos2WorldPos(Vec3i(island::kFreeCell.x, island::kFreeCell.y, 0)));
  player.Step();
  EXPECT_EQ(elf->sortingOrder, depthOf(island::kFreeCell));

  elf->GetNode()->Parent()->SetPosition(
      WorldUtil::CellPos2WorldPos(Vec3i(island::kPlotA.x, island::kPlotA.y, 0)));
  player.Step();
  EXPECT_EQ(elf->sortingOrder, 14000);
}

}  // namespace
}  // namespace thornvale
