#pragma once

#include <string_view>

#include "core/prelude.h"

namespace engine {
class Node;
}  // namespace engine

namespace thornvale {

// Layers and colours of nodes, and a marker for trying out places in the world.
class ObjectUtils {
 public:
  // The node itself even when it is inactive, and the active part below it.
  static void SetLayer(Handle<Node> obj, int layer);
  // The first node of the name in the active part, the node itself included.
  static void HideChildObject(Handle<Node> obj, std::string_view childName);

  // From channels of 0 to 255, opaque.
  static Color GetColorByRGB(float red, float green, float blue);
  // The way from `src` to `target` at `scale`, which may lie beyond either end; opaque.
  static Color GetChaZhiColor(Color src, Color target, float scale);
  static float GetChaZhiFloat(float src, float target, float scale);

  // A round marker of that colour at `pos` under `parent`.
  static Handle<Node> CreateTestSphere(Vec3 pos, Color color, Handle<Node> parent, float scale);
};

}  // namespace thornvale
