#include <gtest/gtest.h>

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"
#include "modes/explore/world/explore_bg.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

// Two movers that wrap behind each other, under a parent moved right by 5, so that their world
// and local places differ. Each picture is 6 units wide.
class ExploreBgMoveTest : public UiTest {
 protected:
  void SetUp() override {
    root = SpawnXml(R"(
      <Node pos="5 0">
        <SpriteRenderer name="Near"><With.ExploreBgMove _other="../Far"/></SpriteRenderer>
        <SpriteRenderer name="Far"><With.ExploreBgMove _other="../Near"/></SpriteRenderer>
      </Node>)");
    near = root->Find<ExploreBgMove>("Near");
    far = root->Find<ExploreBgMove>("Far");
    const auto picture = MakeRef<Sprite>(MakeRef<Texture>(Bitmap(600, 100)), Vec2(0.5f), 100);
    near->SetImageSprite(picture);
    far->SetImageSprite(picture);
  }

  static void PlaceAt(const Handle<ExploreBgMove>& mover, float worldX) {
    mover->GetNode()->SetPosition({worldX, 0, 0});
  }
  static float WorldX(const Handle<ExploreBgMove>& mover) { return mover->GetNode()->Position().x; }

  Handle<Node> root;
  Handle<ExploreBgMove> near, far;
};

TEST_F(ExploreBgMoveTest, AtTheLeftLimitItGoesBehindItsPartnerThenMoves) {
  struct Case {
    float nearX;
    float farScale;
    float expected;
  };
  const Case cases[] = {
      {-14.9f, 1, -15.9f},         // still short of the limit: it only moves
      {-15, 1, 2 + 6 - 0.1f - 1},  // at the limit: behind the partner, overlapping it by 0.1
      {-17, 1, 2 + 6 - 0.1f - 1},
      {-15, 2, 2 + 12 - 0.1f - 1},  // the partner's width as drawn, scale included
  };
  for (const Case& c : cases) {
    far->GetNode()->SetLocalScale(Vec3{c.farScale, 1, 1});
    PlaceAt(far, 2);
    PlaceAt(near, c.nearX);
    near->UpdateMove(1);
    EXPECT_NEAR(WorldX(near), c.expected, 1e-4)
        << c.nearX << " by a partner of scale " << c.farScale;
    EXPECT_FLOAT_EQ(WorldX(far), 2) << "the partner stays";
  }
}

// A pair keeps scrolling without a gap: each one that leaves comes back behind the other.
TEST_F(ExploreBgMoveTest, APairScrollsOnWithoutAGap) {
  PlaceAt(near, -9);
  PlaceAt(far, -9 + 6 - 0.1f);
  for (int frame = 0; frame < 40; ++frame) {
    near->UpdateMove(0.5f);
    far->UpdateMove(0.5f);
    const float gap = std::abs(WorldX(far) - WorldX(near));
    EXPECT_NEAR(gap, 6 - 0.1f, 0.51f) << "frame " << frame;
  }
  EXPECT_GT(WorldX(near), ExploreBgMove::X - 0.5f);
  EXPECT_GT(WorldX(far), ExploreBgMove::X - 0.5f);
}

}  // namespace
}  // namespace thornvale
