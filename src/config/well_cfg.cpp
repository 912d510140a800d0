/*
 * Indexes wells by id and groups their rewards by well, once, at construction.
 */
#include "config/well_cfg.h"

namespace thornvale {

WellCfg::WellCfg()
    : _wells(IndexRows(&Well_well::id)), _rewardsByWell(GroupRows(&Well_wellid::wellid)) {}

Ref<Well_well> WellCfg::GetWell(int id) const { return FindRow(_wells, id); }

const RowList<Well_wellid>& WellCfg::GetWellRewards(int wellid) const {
  // Static, so the reference returned for a well without rewards stays valid.
  static const RowList<Well_wellid> kNone;
  const auto found = _rewardsByWell.find(wellid);
  return found == _rewardsByWell.end() ? kNone : found->second;
}

}  // namespace thornvale
