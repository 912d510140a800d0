#pragma once

#include <string>
#include "engine/scene/node.h"
#include "ui/common/tips/tip_data.h"

namespace thornvale {

namespace JouneryPhotosShop {

struct TipData {
  TipTrigger trigger{};
  TipDirection direction{};
  std::string titleKey;
  int cardPackageId = 0;
  int showtime = 0;
};

// The hover tip of a card pack.
class TipControl : public Component {
 public:
  void SetTip(const TipData& data);
  static void CloseTip();
};

}  // namespace JouneryPhotosShop

}  // namespace thornvale
