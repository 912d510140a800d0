/*
 * Two journeys on the island check tile borders that clear themselves: outlines traced round sets
 * of cells, and the tile border of the lock panel. Each draws through the static calls, lets game
 * time pass through the player, then counts what is left in the scene.
 */
#include "world/map/border_lines.h"
#include "core/constants/c_path.h"
#include "engine/render/line_renderer.h"
#include "engine/render/tile_map.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/world.h"

namespace thornvale {
namespace {

// A doomed line may still hang under the root, so it is left out of the count; a missing root
// counts as zero.
int Lines() {
  const Handle<Node> root = Node::FindInScene("[SurroundLineNode]");
  if (!root) return 0;
  int alive = 0;
  for (const auto& line : root->Children()) alive += !line->IsDoomed();
  return alive;
}

using BorderLineJourney = Journey;

TEST_F(BorderLineJourney, LinesRoundCellsTakeThePlaceOfTheLastAndGoByThemselves) {
  player.EnterIsland();
  const WorldUtil::CellSet square = {{30, 140, 0}, {31, 140, 0}, {31, 141, 0}, {30, 141, 0}};
  WorldTileSurroundLine::CreateLine({square, {{35, 135, 0}}});
  player.Step();
  ASSERT_EQ(Lines(), 2);
  const auto line = Node::FindInScene("[SurroundLineNode]")->Child(0)->Get<LineRenderer>();
  EXPECT_EQ(line->points.size(), 4);
  EXPECT_EQ(line->points.front(), WorldUtil::CellPos2WorldPosNotOffset({30, 140, 0}));
  EXPECT_EQ(line->sortingOrder, 30010);

  // An empty list draws nothing yet still removes the last lines: two become none.
  WorldTileSurroundLine::CreateLine({});
  player.Step();
  EXPECT_EQ(Lines(), 0);

  WorldTileSurroundLine::CreateLine({square});
  // The line outlives 9.5 seconds but not 10.5.
  player.Wait(9.5);
  EXPECT_EQ(Lines(), 1);
  player.Wait(1);
  EXPECT_EQ(Lines(), 0);
}

TEST_F(BorderLineJourney, TheLockPanelBorderBreathesAndThenIsCleared) {
  player.EnterIsland();
  const Handle<TileMap> border = World::Current()->GetLockPanelNode();
  // With no tile set, the fade attaches no component.
  BorderLine2::PlayFadeAnim();
  EXPECT_FALSE(border->GetNode()->Get<BorderLine2>());

  const Ref<TileAsset> tile = World::Current()->GetTileBaseWithPath(CPath::BorderTilePath);
  World::Current()->SetBorderLineTile({30, 140, 0}, tile);
  BorderLine2::PlayFadeAnim();
  EXPECT_EQ(border->sortingOrder, 30000);
  // One second in, the tint is partly faded and the tile remains; by 3.5 seconds the tile is gone.
  player.Wait(1);
  const float alpha = border->material->look.tint.a;
  EXPECT_LT(alpha, 1);
  EXPECT_EQ(border->TileCount(), 1);
  player.Wait(2.5);
  EXPECT_EQ(border->TileCount(), 0);
}

}  // namespace
}  // namespace thornvale
