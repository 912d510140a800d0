#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"

namespace engine {

class Node;

// Over the interface the wheel never zooms the world behind it. What lies on the interface layer
// is the interface; the game says what else is, for what it lays on a canvas keeps the layers of
// its templates, and not all of that covers the world.
class WheelCover {
 public:
  // `covers` answers for what the front hit under the wheel is, until it is set again.
  static void SetTest(Callback<bool(Handle<Node>)> covers);
  static bool Covers(Handle<Node> object);
};

}  // namespace engine
