#pragma once

#include "ui/base_item.h"

namespace thornvale {

// A list cell whose panel of tips a tap on its card shows and the next touch anywhere hides. The
// tap that shows the tips comes before them, so the touch after it is the one that hides them.
class TouchTipsItem : public BaseItem {
 public:
  // The card's treasure button: shows the tips until the next touch.
  void TreasurClick();

 protected:
  // Makes `tips` the cell's panel, hidden, and listens for the touches that hide it.
  void SetTips(Handle<Node> tips);
  void handleEvent(const EventObject& event) override;

  Handle<Node> _rewardTipsGo;
};

}  // namespace thornvale
