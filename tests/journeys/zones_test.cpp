/*
 * Paints two rows of the locked layer onto neighbouring cells and checks the zone labels, the
 * footprint test and the error flag that follow from them. Both labels expected equal the row's id
 * less 10000, as in 1013 - 10000 = -8987, and an unpainted cell gives an empty label.
 */
#include "config/tile_cfg.h"
#include "engine/render/tile_map.h"
#include "tables/Ground.h"
#include "tests/support/journey.h"
#include "world/world.h"

namespace thornvale {
namespace {

using ZoneJourney = Journey;

TEST_F(ZoneJourney, ZoneTilesAreLabelledAndAFootprintAcrossTwoZonesIsRefused) {
  player.EnterIsland();
  World& map = *World::Current();
  const auto row = [](int id) { return TileCfg::Instance().GetCfgDataById(id); };
  const Handle<TileMap> mask = map.GetTileMap(World::Layer::Locked);
  map.EditorRefreshGroundFrush(mask, row(1013), {2, 2, 0});
  map.EditorRefreshGroundFrush(mask, row(1016), {3, 2, 0});

  EXPECT_EQ(map.GetZone(2, 2), "-8987");
  EXPECT_EQ(map.GetZone(3, 2), "-8984");
  EXPECT_EQ(map.GetZone(9, 9), "");
  const Ref<Ground_tile> twoByTwo = row(860007);
  // From {2, 1} the footprint covers both painted cells; from {1, 1} it covers {2, 2} and three
  // unlabelled cells, which don't count as another zone.
  EXPECT_FALSE(map.IsSameZone(twoByTwo, {2, 1, 0}, false));
  EXPECT_TRUE(map.IsSameZone(twoByTwo, {1, 1, 0}, false));

  map.ShowNotSameZoneFlag({3, 2, 0});
  int shown = 0;
  for (const auto& child : mask->GetNode()->Children()) {
    const Handle<Node> error = child->FindDeep("BuildErrorPoint");
    shown += error && error->ActiveSelf();
  }
  EXPECT_EQ(shown, 1);
  EXPECT_THROW(map.GetEmptyPointsInClosedArea(row(1013), 1013, {}), std::invalid_argument);
}

}  // namespace
}  // namespace thornvale
