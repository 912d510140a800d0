#pragma once

#include "core/prelude.h"

namespace thornvale {

// What one show of an entity is told. A kind of entity adds what it needs.
class EntityData : public RefCounted {
 public:
  // Both are local to the entity's parent; the rotation is in degrees.
  Vec3 Position{0};
  Vec3 Rotation{0};
};

class DefaultEntityData final : public EntityData {};

}  // namespace thornvale
