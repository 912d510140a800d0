#include "engine/widgets/shine.h"

#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

// A black box with a white band that crosses it in one second, two seconds after the last.
class ShineTest : public WidgetTest {
 protected:
  void SetUp() override {
    root = Show(R"(<Node anchor="stretch">
        <Image color="#000000" size="400 100"/>
        <Shine name="Shine" color="#ffffff" size="400 100" duration="1" loopDelay="2"
               width="0.25" slant="0"/>
      </Node>)");
    shine = root->FindDeep<Shine>("Shine");
  }

  Handle<Node> root;
  Handle<Shine> shine;
};

TEST_F(ShineTest, TheBandCrossesOnlyAfterEachDelayAndKeepsToItsBox) {
  EXPECT_FALSE(shine->Progress());
  EXPECT_EQ(PixelAt({0, 0}), (Pixel{0, 0, 0, 255})) << "nothing shows during the delay";
  Wait(2.5f);
  ASSERT_TRUE(shine->Progress());
  EXPECT_NEAR(*shine->Progress(), 0.5f, 0.05f);
  // Halfway, the band's bright middle stands near the box's centre, and its ends are dark.
  EXPECT_GT(PixelAt({0, 0}).r, 120);
  EXPECT_EQ(PixelAt({-180, 0}), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt({0, 80}), PixelAt({0, 400})) << "it draws nothing outside its box";
  Wait(0.6f);
  EXPECT_FALSE(shine->Progress()) << "the next sweep waits a whole delay";
  EXPECT_EQ(PixelAt({0, 0}), (Pixel{0, 0, 0, 255}));
  Wait(2);
  EXPECT_TRUE(shine->Progress());
}

TEST_F(ShineTest, ANewDelayTakesEffectFromTheNextWait) {
  shine->loopDelay = 4;
  Wait(3);
  EXPECT_FALSE(shine->Progress());
  Wait(1.5f);
  EXPECT_TRUE(shine->Progress());
  shine->Restart();
  EXPECT_FALSE(shine->Progress());
}

}  // namespace
}  // namespace engine
