#pragma once

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

// The world transform of a node with that local placement below that parent (or none), as the
// node works out its own; it reads the parent's. Inline, so that a caller that knows the node has
// no turn pays for none.
inline Affine WorldPlacement(const Node* parent, Vec2 position, Vec3 scale, Vec3 angles) {
  Vec2 stretch(scale);
  if (angles.y != 0) stretch.x *= std::cos(glm::radians(angles.y));
  if (angles.x != 0) stretch.y *= std::cos(glm::radians(angles.x));
  Affine local = Affine::Scaling(stretch);
  if (angles.z != 0) local = Affine::Rotation(angles.z) * local;
  local.origin = position;
  return parent ? parent->WorldTransform() * local : local;
}

}  // namespace engine
