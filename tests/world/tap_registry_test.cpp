/*
 * Presses the screen point over the world origin and checks whose handler was called. Objects are
 * made under one map node with colliders of the same size, so sorting order, IsFirst and
 * registration are what tell them apart. The handlers append their node's name to one shared
 * string, which shows both who was called and how often.
 */
#include <gtest/gtest.h>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "world/input/c_world_controller.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

// Notes which object a long press reached; those are not filtered by the guide.
class Noting : public OnTapDown {
 public:
  void OnMyLongMouseDown() override { *notes += GetNode()->name + " "; }
  std::string* notes = nullptr;
};

class FirstNoting : public Noting {
 public:
  bool IsFirst() const override { return true; }
};

class TapRegistry : public testing::Test {
 protected:
  TapRegistry() { runtime.StepFrames(1); }

  template <class Handler>
  Handle<Node> Object(const char* name, int sortingOrder) {
    const Handle<Node> node = Node::Create(name, map);
    node->Add<SpriteRenderer>()->sortingOrder = sortingOrder;
    node->Add<BoxCollider>()->size = Vec2(1, 1);
    // Must be set before a press, since OnMyLongMouseDown writes through this pointer.
    node->Add<Handler>()->notes = &notes;
    runtime.StepFrames(1);
    return node;
  }

  std::string PressAtOrigin() {
    Input::InjectMove(Vec2(camera->WorldToScreen({0, 0, 0})));
    runtime.StepFrames(1);
    taken = controller->TapGameobject(camera, true);
    // Returns the names and leaves the string empty, so a later press in the same test starts from
    // nothing.
    return std::exchange(notes, {});
  }

  // Members are built in this order: the runtime exists before the nodes below are created and is
  // destroyed after their handles.
  Runtime runtime;
  Handle<Camera> camera = Node::Create()->Add<Camera>();
  Handle<Node> map = Node::Create("map");
  Handle<CWorldController> controller = Node::Create()->Add<CWorldController>();
  std::string notes;
  bool taken = false;
};

TEST_F(TapRegistry, TheFrontmostObjectOfAMapTakesThePress) {
  Object<Noting>("behind", 10);
  Object<Noting>("front", 50);
  EXPECT_EQ(PressAtOrigin(), "front ");
  EXPECT_TRUE(taken);
}

TEST_F(TapRegistry, AnObjectOfTheFirstMapBeatsAnyOtherWhereverItIsDrawn) {
  Object<Noting>("normal", 50);
  // With 10 against 50 this object would lose on sorting order, so only IsFirst can make it win.
  Object<FirstNoting>("first", 10);
  EXPECT_EQ(PressAtOrigin(), "first ");
  EXPECT_TRUE(controller->IsTapToGameObject(camera));
}

TEST_F(TapRegistry, AnUnregisteredObjectTakesNothing) {
  const Handle<Node> bubble = Object<Noting>("bubble", 10);
  OnTapDown::UnRegisterTapDown(bubble);
  runtime.StepFrames(1);
  EXPECT_EQ(PressAtOrigin(), "");
  EXPECT_FALSE(taken);
  EXPECT_FALSE(controller->IsTapToGameObject(camera));
}

}  // namespace
}  // namespace thornvale
