#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class RawImage;
}

namespace thornvale {

class ExclusiveCamera;

// A character's figure shown in a picture of the interface: the figure stands far from the island
// on render layer 9, where a camera of its own, known by the dress's name, draws it into the
// picture's texture. Each view keeps one and lets it go as it closes.
class RoleDress {
 public:
  // The figure of "Prefab/Role/" + modelId, at `offset` from the camera's spot and at `scale`.
  Handle<Node> Show(const std::string& dressName, const std::string& modelId,
                    Handle<engine::RawImage> picture, Vec3 offset = Vec3(0), float scale = 1);
  void Release();

 private:
  Handle<ExclusiveCamera> _camera;
  Handle<Node> _figure;
};

}  // namespace thornvale
