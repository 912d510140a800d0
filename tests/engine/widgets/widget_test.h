#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/scene_drawing.h"
#include "engine/runtime.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"

namespace engine {

// A canvas of 1920 by 1080 units on a screen of half that size, worked through real hit testing.
class WidgetTest : public testing::Test {
 protected:
  explicit WidgetTest(RuntimeOptions options = {.width = 960, .height = 540}) : runtime(options) {
    LogListeners().Add([](LogKind kind, std::string_view text) {
      if (kind >= LogKind::kError) ADD_FAILURE() << text;
    });
  }

  Handle<Node> Show(std::string_view xml) {
    if (!canvas) {
      canvas = SpawnXml(R"(<Node>
                             <Camera name="Eye" pos="40 3 -10"/>
                             <Canvas camera="Eye" with="CanvasScaler"/>
                           </Node>)")
                   ->Find("Canvas");
    }
    const Handle<Node> node = SpawnXml(xml, canvas);
    runtime.StepFrames(2);
    return node;
  }

  void TapAt(Vec2 point) {
    Input::InjectDown(point);
    runtime.Step();
    Input::InjectUp(point);
    runtime.StepFrames(2);
  }
  void Tap(Handle<Node> node) { TapAt(ScreenRect(node).center()); }
  // The frames nearest to that long at sixty a second.
  void Wait(float seconds) { runtime.StepFrames(static_cast<int>(std::lround(seconds * 60))); }

  // Moves by `travel` screen pixels in ten frames, and holds still before lifting if asked.
  void Drag(Handle<Node> node, Vec2 travel, int holdFrames = 0) {
    const Vec2 from = ScreenRect(node).center();
    Input::InjectDown(from);
    for (int step = 1; step <= 10; ++step) {
      runtime.Step();
      Input::InjectMove(from + travel * (step / 10.f));
    }
    runtime.StepFrames(1 + holdFrames);
    Input::InjectUp(from + travel);
    runtime.Step();
  }

  // The name of the front object at a point of the canvas, in units from its centre; empty for
  // none.
  std::string FrontAt(Vec2 point) {
    const auto hits = PointerDispatcher::Current().HitTest(LocalToScreen(canvas, point));
    return hits.empty() ? "" : hits.front().object->name;
  }
  Pixel PixelAt(Vec2 point) {
    const Vec2i at = LocalToScreen(canvas, point);
    return runtime.Picture().At(at.x, Screen::Height() - at.y);
  }

  // In canvas units from the bottom left of the parent.
  static Rect Placement(Handle<Node> node) {
    const Vec2 low =
        Vec2(node->LocalPosition()) + node->LocalRect().min() - node->Parent()->LocalRect().min();
    return Rect::FromMinMax(glm::round(low), glm::round(low + node->Size()));
  }

  Runtime runtime;
  Handle<Node> canvas;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height;
}

}  // namespace engine
