#pragma once

#include <vector>

#include "engine/assets/texture.h"
#include "engine/render/renderer.h"

namespace engine {

// A band through points, whose width and colour change evenly from the first to the last.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;  // Else the points and widths are the node's.
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
  Ref<Texture> texture;  // Stretched along it; none is plain colour.

  void Fields(auto& visit) {
    Renderer::Fields(visit);
    visit("points", points);
    visit("worldSpace", worldSpace);
    visit("loop", loop);
    visit("startWidth", startWidth);
    visit("endWidth", endWidth);
    visit("startColor", startColor);
    visit("endColor", endColor);
    visit("texture", texture);
  }

  void Paint(Painter& painter) override;
};

}  // namespace engine
