#pragma once

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/ItemBox.h"

namespace thornvale {

// The rows of ItemBox_Data by box.
class ItemBoxCfg : public Singleton<ItemBoxCfg> {
 public:
  ItemBoxCfg();

  Ref<ItemBox_Data> Get(int id) const;

 private:
  RowMap<ItemBox_Data> _boxes;
};

}  // namespace thornvale
