#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// A character that wanders near its home cell and digs.
class FarmElf_Miser : public Component {
 public:
  static constexpr float kSpeed = 1;

  // The centre of a cell -3..2 cells from home on each axis, home itself left out.
  Vec3 GetRandomPos() const;
  // Seconds to walk there.
  float NeedTime(Vec3 target) const;
};

}  // namespace thornvale
