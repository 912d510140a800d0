#pragma once

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/CashCow.h"

namespace thornvale {

// The rows of CashCow_Data by building.
class CashCowCfg : public Singleton<CashCowCfg> {
 public:
  CashCowCfg();

  Ref<CashCow_Data> Get(int buildingCid) const;
  bool IsCashCow(int buildingCid) const;

 private:
  RowMap<CashCow_Data> _byBuilding;
};

}  // namespace thornvale
