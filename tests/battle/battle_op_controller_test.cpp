/*
 * Drives the battlefield's camera through injected touches and direct scroll calls. A touch
 * becomes a ray from the camera to the ground; a drag shifts the camera so that the grabbed ground
 * stays under the finger, and a scroll moves it along its view. The field's corners limit the
 * first and the two scroll heights the second. Input is read frame by frame, so frames must pass
 * between the injected steps.
 */
#include <gtest/gtest.h>

#include "battle/scene/battle_op_controller.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

// A battlefield seen from 10 up and 10 back, tipped down 45 degrees, over the ground y = 0.
class BattleTouches : public UiTest {
 protected:
  BattleTouches() {
    camera = Node::Create("BattleCamera")->Add<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60;
    camera->pitch = 45;
    camera->depth = 5;
    camera->GetNode()->SetPosition(kHome);
  }
  // The corners are those of the field seen from above: topLeft has the smaller x and the larger
  // z.
  Handle<BattleOpController> Controller(Vec3 topLeft = {-100, 0, 100},
                                        Vec3 bottomRight = {100, 0, -100}) {
    const auto controller = BattleOpController::Create(
        {camera, topLeft, bottomRight, Vec3(0), /*m_minScrollNum=*/5, /*m_maxScrollNum=*/20});
    Frames(2);
    return controller;
  }
  // The result is dereferenced unchecked, so the point must be one whose ray meets the ground.
  Vec3 GroundUnder(Vec2 screen) const {
    return *ExtensionOP::MathPositionByPoint(*camera, Vec3(0), {screen, 0});
  }
  // Needs at least one point; a single one makes a tap. Each step gets its own frame, or the
  // controller would not see the moves one by one.
  void Drag(const std::vector<Vec2>& points) {
    engine::Input::InjectDown(points.front());
    Frames(1);
    for (size_t i = 1; i < points.size(); ++i) {
      engine::Input::InjectMove(points[i]);
      Frames(1);
    }
    engine::Input::InjectUp(points.back());
    Frames(2);
  }

  // As far back as it is high, so at 45 degrees the middle ray meets the ground at the origin. The
  // height of 10 also lies between the scroll limits of 5 and 20.
  static constexpr Vec3 kHome{0, 10, -10};
  Handle<engine::Camera> camera;
};

TEST_F(BattleTouches, TheGroundUnderAScreenPointIsWhereItsRayComesDown) {
  const Vec2 middle = camera->PixelSize() / 2.f;
  EXPECT_NEAR(glm::length(GroundUnder(middle)), 0, 1e-3);
  const Vec3 lower = GroundUnder(middle - Vec2(0, 100));
  EXPECT_LT(lower.z, 0);
  EXPECT_NEAR(lower.y, 0, 1e-4);
  // A ray that is level, or looks up, never comes down.
  EXPECT_FALSE(ExtensionOP::MathPoint(kHome, glm::quat(1, 0, 0, 0), Vec3(0)));
  EXPECT_FALSE(ExtensionOP::MathPoint(
      kHome, ExtensionOP::MathQuaternion(kHome + Vec3(0, 1, 1), kHome), Vec3(0)));
  // Only x and z are held within the corners: -5 becomes -2 and 9 becomes 4, while the height of 3
  // stays.
  EXPECT_EQ(ExtensionOP::LimitCamera({-5, 3, 9}, {-2, 0, 4}, {2, 0, -4}), Vec3(-2, 3, 4));
}

TEST_F(BattleTouches, ADragKeepsTheGroundUnderTheFingerAndStopsAtTheEdge) {
  const auto controller = Controller();
  const Vec2 from = camera->PixelSize() / 2.f;
  // The drag takes hold where the finger first moves to.
  const Vec3 grabbed = GroundUnder(from + Vec2(80, 0));
  Drag({from, from + Vec2(80, 0), from + Vec2(150, -60)});
  EXPECT_NEAR(glm::distance(GroundUnder(from + Vec2(150, -60)), grabbed), 0, 1e-3);
  EXPECT_EQ(camera->GetNode()->Position().y, kHome.y);
  const Vec3 before = camera->GetNode()->Position();
  // The last point is the one where the drag took hold, so the camera must come back to where it
  // was, with no drift from the way between.
  Drag({from, from + Vec2(60, 0), from + Vec2(200, 90), from + Vec2(60, 0)});
  EXPECT_NEAR(glm::distance(camera->GetNode()->Position(), before), 0, 1e-3);

  // Within a small field a long drag stops at its edge on that axis only.
  camera->GetNode()->SetPosition(kHome);
  // The first controller has to go before the second is made, or both would answer the same drag.
  controller->GetNode()->Destroy();
  Frames(1);
  const auto small = Controller({-20, 0, 20}, {20, 0, -20});
  // The finger goes far left and a little up, so the camera goes right until x is clamped, while z
  // still falls freely.
  Drag({from, from + Vec2(-900, 0), from + Vec2(-1800, 30)});
  EXPECT_NEAR(camera->GetNode()->Position().x, small->m_bottomRightClamp.x, 1e-3);
  EXPECT_LT(camera->GetNode()->Position().z, kHome.z);
}

TEST_F(BattleTouches, AScrollMovesAlongTheViewBetweenItsHeightsAndATapDoesNothing) {
  const auto controller = Controller();
  controller->OnScrollEvent(0.5f, Vec3(0));
  // The camera moves 5 along its view, which at 45 degrees lowers it by 5 * 0.707 = 3.54, to about
  // 6.46 and still above 5.
  EXPECT_NEAR(camera->GetNode()->Position().y, kHome.y - 5 * std::sqrt(2.f) / 2 * 1, 1e-3);
  const Vec3 before = camera->GetNode()->Position();
  // Down to 5 or below is refused whole.
  controller->OnScrollEvent(2, Vec3(0));
  // The whole position is compared, since a refused scroll must not move the camera forward
  // either.
  EXPECT_EQ(camera->GetNode()->Position(), before);

  std::vector<Vec3> drags;
  const auto listen = controller->m_listen;
  listen->m_onDragStart = {kNoOwner, [&](Vec3 point) { drags.push_back(point); }};
  const Vec2 middle = camera->PixelSize() / 2.f;
  Drag({middle});
  EXPECT_TRUE(drags.empty());
  listen->IsListen(false);
  Drag({middle, middle + Vec2(100, 0)});
  EXPECT_TRUE(drags.empty());
  listen->IsListen(true);
  Drag({middle, middle + Vec2(100, 0)});
  EXPECT_EQ(drags.size(), 1u);

  // Two fingers that move apart by a tenth scroll by a tenth.
  float scrolled = 0;
  listen->m_onScroll = {kNoOwner, [&](float delta, Vec3) { scrolled = delta; }};
  engine::Input::InjectDown(middle - Vec2(100, 0), 0);
  engine::Input::InjectDown(middle + Vec2(100, 0), 1);
  Frames(1);
  engine::Input::InjectMove(middle + Vec2(120, 0), 1);
  Frames(1);
  // The fingers start 200 apart and end 220 apart: 220 / 200 - 1 = 0.1.
  EXPECT_NEAR(scrolled, 0.1f, 1e-4);
  engine::Input::InjectUp(middle - Vec2(100, 0), 0);
  engine::Input::InjectUp(middle + Vec2(120, 0), 1);
  Frames(2);
}

}  // namespace
}  // namespace thornvale
