#pragma once

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

// Says what the food makes, while it is held.
class FeedCowView_GoodsTipsScript : public baseObject {
 public:
  void Show(const Farm_FarmData& farm);
};

}  // namespace thornvale
