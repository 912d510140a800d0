#pragma once

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

// One way to gain experience, with the button "skipButton" that leads there.
class GainExpSkipView_Item : public BaseItem {
 public:
  void SetData(const Ref<ItemSkip_GetExp>& row);
};

}  // namespace thornvale
