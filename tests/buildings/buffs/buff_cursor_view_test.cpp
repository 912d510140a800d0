/*
 * Checks what BuffUtil does to live nodes: the glow on a building's sprites while it is
 * highlighted, and the range cursor marking the cells a buff building covers. Both tests run a
 * full cycle, showing the effect and then taking it away, and both repeat a call to prove that
 * doing it twice changes nothing.
 */
#include "buildings/buffs/buff_cursor_view.h"

#include "buildings/buffs/buff_util.h"
#include "engine/assets/material.h"
#include "engine/render/sprite_renderer.h"
#include "services/entities/entity_service.h"
#include "tables/FarmBuff.h"
#include "tables/Ground.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using BuffCursorViewTest = UiTest;

constexpr int kFountain = 850006;
constexpr int kFountainBuff = 1001;

TEST_F(BuffCursorViewTest, ABuildingGlowsAndPulsesUntilItsHighlightGoesAndThenLooksAsBefore) {
  const auto building = Node::Create("building");
  const auto picture = Node::Create("picture", building);
  const auto renderer = picture->Add<SpriteRenderer>();
  const auto own = MakeRef<Material>();
  renderer->material = own;

  BuffUtil::ShowBrightness(building);
  // Showing twice must not stack a second brightness component, so the count below stays at one.
  BuffUtil::ShowBrightness(building);
  EXPECT_EQ(building->GetAllInChildren<BuffRendererBrightness>().size(), 1);
  ASSERT_NE(renderer->material, own);
  // The glow rises and falls, so one sample could catch it low; the peak over about a second is
  // compared instead.
  float brightest = 0;
  for (int step = 0; step < 10; ++step) {
    Wait(0.1f);
    brightest = std::max(brightest, renderer->material->look.glow);
  }
  EXPECT_GT(brightest, 0.3f);

  BuffUtil::HideBrightness(building);
  // The very same material must come back, not an equal copy, because others may share it.
  EXPECT_EQ(renderer->material, own);
  EXPECT_FALSE(picture->Get<BuffRendererBrightness>());
  building->DestroyNow();
}

TEST_F(BuffCursorViewTest, ARangeCursorMarksEachCoveredCellOnceAndItsRecycleTakesThemAway) {
  StartDataModules();
  const auto ids = BuffUtil::GeneralBindRangeCursor(FarmBuffBindType::Building, kFountain,
                                                    {40, 40, 0}, false, 1);
  ASSERT_TRUE(ids);
  ASSERT_EQ(ids->size(), 1);
  const auto cursor = BuffUtil::GetCursorViewById(ids->front());
  ASSERT_TRUE(cursor);
  const auto cells = BuffUtil::GetBuildingBindAllPoints(
      Ground_tile::Get(kFountain), FarmBuff_Data::Get(kFountainBuff), {40, 40, 0}, false);
  EXPECT_EQ(cursor->Points().size(), cells->size());
  // Copied before the recycle, so that each marker can still be looked up once the cursor is gone.
  const std::vector<int> markers = cursor->Points();

  BuffUtil::RecycleCursor(*ids);
  BuffUtil::RecycleCursor(*ids);
  EXPECT_FALSE(BuffUtil::GetCursorViewById(ids->front()));
  for (const int marker : markers) EXPECT_FALSE(Injected<IEntityService>()->HasEntity(marker));
  // Not a buff building: no cursor list at all.
  EXPECT_FALSE(
      BuffUtil::GeneralBindRangeCursor(FarmBuffBindType::Building, 850003, {40, 40, 0}, false, 1));
}

}  // namespace
}  // namespace thornvale
