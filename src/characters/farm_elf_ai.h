#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// What every walking character of the farm has: whose it is.
class FarmElfAI_Common : public Component {
 public:
  int sid = 0;
};

// The behaviour of a farm elf.
class FarmElf_AI : public Component {
 public:
  // Its depth, which SetPosition applies as the z coordinate.
  float Z = 0;
  void SetPosition(Vec3 position);
  // An idle elf whose new cell it may not walk on drops its work; else it keeps the cell.
  void OnEnterOtherGrid(Vec3i cell);
};

}  // namespace thornvale
