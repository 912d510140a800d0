#include "ui/common/tips/mask_tips.h"

#include "engine/assets/template.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "tests/support/ui_test.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using MaskTipTest = UiTest;

// The spotlight that closes in on a point is the circle in its square: the square's corners stay
// shaded while it closes, and a tap anywhere passes as before.
TEST_F(MaskTipTest, TheSpotlightClosesInAsACircle) {
  SpawnXml(R"(<Image name="White" anchor="stretch" color="#ffffff"/>)", Game::UI()->DialogNode());
  Tip::CommonMaskTip(Vec3(0));
  Wait(0.9f);
  const auto tip = Game::UI()->GetOpenedView("CommonMaskTip");
  ASSERT_TRUE(tip);
  const Rect hole = engine::ScreenRect(tip->FindDeep("MaskAniHole"));
  ASSERT_LT(hole.height, Screen::Height());
  const auto red = [&](Vec2 point) {
    return runtime.Picture().At(RoundToInt(point.x), Screen::Height() - RoundToInt(point.y)).r;
  };
  const Vec2 inset = hole.size() * 0.1f;
  EXPECT_GT(red(hole.center()), 200);
  EXPECT_GT(red({hole.center().x, hole.min().y + inset.y}), 200);
  for (const Vec2 corner : {hole.min() + inset, hole.max() - inset}) {
    EXPECT_LT(red(corner), 200) << corner.x << ' ' << corner.y;
  }
}

}  // namespace
}  // namespace thornvale
