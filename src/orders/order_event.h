#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The pier on the map.
class OrderEvent : public Component {
 public:
  void isWorkSpine(bool working);
  void Init();
  void Dispose();
};

}  // namespace thornvale
