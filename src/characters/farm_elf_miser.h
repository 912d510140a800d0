#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

class FarmElfAI_Common;

// A character that wanders near its home cell and digs, under the "miser" tree.
class FarmElf_Miser : public Component {
 public:
  static constexpr float MOVE_SPEED = 1;
  static constexpr int MaxRange = 3;

  // The centre of a cell -3..2 cells from home on each axis, home itself left out, at the
  // figure's own depth.
  Vec3 GetRandomPos() const;
  // Seconds to walk there.
  float NeedTime(Vec3 target) const;

 protected:
  void Start() override;

 private:
  Handle<FarmElfAI_Common> common;
  Vec3i originPos{0, 0, 0};
};

// A character that plays the pineapple under the "boluo" tree.
class FarmElf_Pineapple : public Component {
 protected:
  void Start() override;

 private:
  Handle<FarmElfAI_Common> common;
};

}  // namespace thornvale
