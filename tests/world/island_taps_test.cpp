#include <gtest/gtest.h>

#include "core/event_system.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/scene/layers.h"
#include "world/input/gesture_service_impl.h"

namespace thornvale {
namespace {

// A button whose click shuts the view that holds it.
struct Collect : Component, PointerClickHandler {
  void OnPointerClick(PointerEvent&) override { GetNode()->DestroyNow(); }
};

// A button that counts its clicks.
struct Counted : Component, PointerClickHandler {
  void OnPointerClick(PointerEvent&) override { ++clicks; }
  int clicks = 0;
};

class IslandTaps : public testing::Test {
 protected:
  IslandTaps() {
    camera->GetNode()->Add<ColliderHitProvider>();
    gestures.SetUp();
    for (const LocalMessageType id :
         {LocalMessageType::EVENT_DOWN_GESTURE, LocalMessageType::EVENT_TAP_GESTURE}) {
      EventSystem::Instance().Listen(id, {owner.get(), [this](const EventObject&) { ++heard; }});
    }
  }
  ~IslandTaps() override { gestures.ShutDown(); }

  Vec2 At(float x) const { return Vec2(camera->WorldToScreen({x, 0, 0})); }
  void Frames(int count, float seconds = 1.0f / 60) {
    for (int frame = 0; frame < count; ++frame) {
      runtime.Step(seconds);
      gestures.Update(seconds, seconds);
    }
  }
  void Click(Vec2 at) {
    Input::InjectDown(at);
    Input::InjectUp(at);
    Frames(2);
  }

  // A view with a button where the island was tapped.
  static Handle<Counted> OpenAView() {
    const Handle<Node> view = Node::Create("view");
    view->layer = kUiLayer;
    view->Add<BoxCollider>();
    return view->Add<Counted>();
  }

  struct Owner : RefCounted {};
  Runtime runtime;
  Handle<Camera> camera = Node::Create()->Add<Camera>();
  GestureServiceImpl gestures;
  Ref<Owner> owner = MakeRef<Owner>();
  int heard = 0;       // Presses and taps that reached the island.
  bool opens = false;  // Whether a tap on the island opens a view.
  Handle<Counted> opened;
};

// The second click of a quick double click on a button that shut its view lands on the island, yet
// it was meant for the button: the island hears nothing of it. A click there once the moment is
// over is the island's: its press and its tap.
TEST_F(IslandTaps, HearNothingOfTheSecondClickOnAButtonThatShutItsView) {
  const Handle<Node> button = Node::Create("collect");
  button->layer = kUiLayer;
  button->Add<BoxCollider>();
  button->Add<Collect>();
  Click(At(0));
  ASSERT_FALSE(button);
  EXPECT_EQ(heard, 0);

  Click(At(0));
  EXPECT_EQ(heard, 0);

  Frames(20);
  Click(At(0));
  EXPECT_EQ(heard, 2);
}

// A quick second click on the island is its second tap, unless the first tap opened a view with a
// button under the pointer: then it was meant for the island, and reaches neither.
TEST_F(IslandTaps, TakeAQuickSecondClickUnlessTheirFirstTapBroughtAButtonThere) {
  const Ref<Owner> opener = MakeRef<Owner>();
  EventSystem::Instance().Listen(LocalMessageType::EVENT_TAP_GESTURE,
                                 {opener.get(), [this](const EventObject&) {
                                    if (opens && !opened) opened = OpenAView();
                                  }});
  Click(At(0));
  Click(At(0));
  EXPECT_EQ(heard, 4);

  Frames(20);
  opens = true;
  Click(At(0));
  ASSERT_TRUE(opened);
  Click(At(0));
  EXPECT_EQ(opened->clicks, 0);
  EXPECT_EQ(heard, 6);
}

}  // namespace
}  // namespace thornvale
