#pragma once

#include "core/prelude.h"

namespace thornvale {

// The ship's order. It is the count source of the lighthouse's bubble.
class ShipOrderDataModule : public RefCounted {
 public:
  // Asks for the gifts of finished orders, if any wait.
  void TryReceiveItem();
};

}  // namespace thornvale
