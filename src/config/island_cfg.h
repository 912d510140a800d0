#pragma once

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/Island.h"

namespace thornvale {

// The rows of Island_Data by island.
class IslandCfg : public Singleton<IslandCfg> {
 public:
  IslandCfg();

  Ref<Island_Data> Get(int isLandId) const;
  const RowMap<Island_Data>& GetAll() const { return _islands; }

 private:
  RowMap<Island_Data> _islands;
};

}  // namespace thornvale
