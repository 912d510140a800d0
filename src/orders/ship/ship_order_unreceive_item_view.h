#pragma once

#include "world/on_tap_down.h"

namespace thornvale {

// A map object that offers the gift of a finished ship order through a tag over it.
class ShipOrderUnReceiveItemView : public OnTapDown {
 public:
  bool IsCanReceiveGift() const;
  void RemoveTag();
  // Shown only while a gift waits.
  void Refresh();
  void OnMyMouseDown() override;

 private:
  int _tagEntityID = 0;
};

}  // namespace thornvale
