#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Gives its node a sorting order of its own.
class UIDepth : public Component {
 public:
  int order = 0;

  void Init();
};

}  // namespace thornvale
