/*
 * Indexes the cash cow rows by building id; a building is a cash cow if it has a row.
 */
#include "config/cash_cow_cfg.h"

namespace thornvale {

CashCowCfg::CashCowCfg() : _byBuilding(IndexUniqueRows(&CashCow_Data::ID)) {}

Ref<CashCow_Data> CashCowCfg::Get(int buildingCid) const {
  return FindRow(_byBuilding, buildingCid);
}

bool CashCowCfg::IsCashCow(int buildingCid) const { return _byBuilding.contains(buildingCid); }

}  // namespace thornvale
