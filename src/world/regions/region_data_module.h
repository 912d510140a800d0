#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The regions of the island on show that are open. Raises RegionUnlock with those that it gains.
class IRegionDataModule {
 public:
  virtual ~IRegionDataModule() = default;

  virtual const std::vector<int>& GetAllUnlockRegion() const = 0;
  std::vector<int> GetAllUnlockRegions() const { return GetAllUnlockRegion(); }
  virtual void ClearAllRegion() = 0;
  virtual bool IsUnlockRegion(int regionId) const = 0;
  virtual bool IsUnlockRegion(Vec3i cell) const = 0;
  // Also true for a region of the other island that the server last reported on.
  virtual bool IsDuplicateUnlockRegion(int regionId) const = 0;
  // For the offline guide, during which the server's regions are ignored.
  virtual void LocalUpdateData(const Ref<protos::UnlockTile>& updateData) = 0;
  virtual Ref<protos::UnlockTile> ToDataCacheProvider() const = 0;
};

// The open regions of the home island and of one other, as reported at a login or a switch.
class IUnlockTileDataModule {
 public:
  virtual ~IUnlockTileDataModule() = default;

  virtual const std::vector<int>& GetUnlockLTileInfo() const = 0;
  virtual bool IsUnlockDuplicateRegion(int regionId) const = 0;
  virtual const std::vector<int>& GetUnlockDuplicateRegions() const = 0;
};

// The big regions, which hide their regions altogether until they open.
class IBigRegionDataModule {
 public:
  virtual ~IBigRegionDataModule() = default;

  virtual void ClearAllRegion() = 0;
  // Ids below 1 stand for no big region, and are open.
  virtual bool IsUnlock(int bigRegionId) const = 0;
  virtual Ref<protos::BigRegionUnlock> ToDataCacheProvider() const = 0;
};

}  // namespace thornvale
