#include "buildings/unveiling/building_motion.h"
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class BuildingMotionTest : public UiTest {
 protected:
  void SetUp() override {
    building = SpawnXml(R"(<Building art="mill_1"/>)", Node::Create("Island"));
    picture = building->Find("sprite/sprite");
    picture->SetLocalScale(0.8f);
    motion = building->Add<BuildingMotion>();
    Frames(1);
  }

  float Scale() const { return picture->LocalScale().x; }

  Handle<Node> building;
  Handle<Node> picture;
  Handle<BuildingMotion> motion;
};

TEST_F(BuildingMotionTest, ThePictureStandsInTheFirstPoseThenPopsUpAndStays) {
  motion->ResetToBeginning();
  Frames(2);
  EXPECT_NEAR(Scale(), 0, 0.01);
  motion->PlayMotion();
  Wait(motion->GetMotionTime() + 0.2f);
  EXPECT_NEAR(Scale(), 0.8, 0.01);
  // Its animator has let go, so that what else moves the picture is not undone.
  picture->SetLocalScale(0.5f);
  building->SetActive(false);
  building->SetActive(true);
  Frames(2);
  EXPECT_NEAR(Scale(), 0.5, 0.01);
}

class BuildingMotionGoneTest : public BuildingMotionTest,
                               public testing::WithParamInterface<bool> {};

// Midway through the pop, whether or not the building is shown at that moment.
TEST_P(BuildingMotionGoneTest, ThePictureGetsItsScaleBackWhenTheMotionGoesMidway) {
  motion->PlayMotion();
  Wait(motion->duration / 6);
  ASSERT_LT(Scale(), 0.75);
  building->SetActive(GetParam());
  motion->DestroyNow();
  building->SetActive(true);
  Frames(2);
  EXPECT_NEAR(Scale(), 0.8, 0.01);
}

INSTANTIATE_TEST_SUITE_P(ShownOrHidden, BuildingMotionGoneTest, testing::Bool());

}  // namespace
}  // namespace thornvale
