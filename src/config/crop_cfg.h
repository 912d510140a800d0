#pragma once

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/Crop.h"

namespace thornvale {

// The crops that can be planted.
class CropCfg : public Singleton<CropCfg> {
 public:
  CropCfg();

  // In display order.
  const RowList<Crop_Crop>& GetAll() const { return _crops; }
  Ref<Crop_Crop> Get(int id) const;

 private:
  RowList<Crop_Crop> _crops;
  RowMap<Crop_Crop> _byId;
};

}  // namespace thornvale
