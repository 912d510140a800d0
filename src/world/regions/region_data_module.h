#pragma once

#include <vector>
#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The regions of the island on show that are open.
class IRegionDataModule {
 public:
  virtual ~IRegionDataModule() = default;

  virtual bool IsUnlockRegion(int regionId) const = 0;
  virtual std::vector<int> GetAllUnlockRegions() const = 0;
  virtual void ClearAllRegion() = 0;
  virtual Ref<protos::UnlockTile> ToDataCacheProvider() const = 0;
};

// The same for the big regions.
class IBigRegionDataModule {
 public:
  virtual ~IBigRegionDataModule() = default;

  virtual void ClearAllRegion() = 0;
  virtual Ref<protos::BigRegionUnlock> ToDataCacheProvider() const = 0;
};

}  // namespace thornvale
