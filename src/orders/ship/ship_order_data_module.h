#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The ship's order. It is the count source of the lighthouse's bubble.
class ShipOrderDataModule : public RefCounted {
 public:
  // Asks for the gifts of finished orders, if any wait.
  void TryReceiveItem();
  bool ExistShipOrder() const;
  void TryResetOrder();
  // The count of the ship's entrance on the HUD.
  int GetFeatureRedCount() const;
  std::vector<Ref<protos::Assets>> unReceiveGifts;
};

}  // namespace thornvale
