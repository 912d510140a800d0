#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// A floating number written into the digit slots of its first child, the slots counted from the
// right, which then plays that child's state for so many characters.
class Battle_DropHpTextScript : public Component {
 public:
  // Put before a number that is not negative: a heal's "+".
  std::string sign;

  void Fields(auto& visit) { visit("sign", sign); }

  // The value raised to a whole number; a number longer than the slots keeps to them.
  void SetData(float valuenum);
};

}  // namespace thornvale
