/*
 * Keeps the crops twice: as a list sorted by Sort for display and by ID for lookup.
 */
#include "config/crop_cfg.h"

namespace thornvale {

CropCfg::CropCfg() : _crops(Crop_Crop::All()), _byId(IndexUniqueRows(&Crop_Crop::ID)) {
  SortRows(_crops, &Crop_Crop::Sort);
}

Ref<Crop_Crop> CropCfg::Get(int id) const { return FindRow(_byId, id); }

}  // namespace thornvale
