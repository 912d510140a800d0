/*
 * Joins an item's id and configured name with an underscore for analytics records.
 */
#include "farm/farm_analytics.h"

#include "config/item_cfg.h"
#include "engine/base/format.h"

namespace thornvale {

std::string IdAndName(int itemId) {
  return Format("{0}_{1}", itemId, ItemCfg::Instance().GetName(itemId));
}

}  // namespace thornvale
