/*
 * Finds the lowest and highest gift level, skipping ID 0; without other rows, the starting bounds
 * remain.
 */
#include "config/vi_gift_cfg.h"

#include "tables/ShopMall.h"

namespace thornvale {

ViGiftCfg::ViGiftCfg() {
  for (const auto& gift : ShopMall_ViGift::All()) {
    if (gift->ID == 0) continue;
    _maxLevel = std::max(_maxLevel, gift->level);
    _minLevel = std::min(_minLevel, gift->level);
  }
}

}  // namespace thornvale
