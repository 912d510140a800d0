/*
 * Indexes the island rows by ID once and answers lookups from that.
 */
#include "config/island_cfg.h"

namespace thornvale {

IslandCfg::IslandCfg() : _islands(IndexRows(&Island_Data::ID)) {}

Ref<Island_Data> IslandCfg::Get(int isLandId) const { return FindRow(_islands, isLandId); }

}  // namespace thornvale
