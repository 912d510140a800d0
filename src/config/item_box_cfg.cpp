/*
 * Indexes the box rows by ID once, for later lookups.
 */
#include "config/item_box_cfg.h"

namespace thornvale {

ItemBoxCfg::ItemBoxCfg() : _boxes(IndexRows(&ItemBox_Data::ID)) {}

Ref<ItemBox_Data> ItemBoxCfg::Get(int id) const { return FindRow(_boxes, id); }

}  // namespace thornvale
