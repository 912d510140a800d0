/*
 * Declares the modules behind the three region interfaces. Two of them are synced: their
 * UpdateData takes in server messages, and ToDataCacheProvider hands out a copy of the ids held.
 * The third listens for reported lists and keeps them as records of its own, which
 * RegionDataModuleImpl consults for regions of another island.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/container.h"
#include "core/synced_data_module.h"
#include "world/regions/region_data_module.h"

namespace thornvale {

class IBuildingDataModule;
class IInstanceDataModule;
class ITileDataModule;
struct NetResponsePackage;

class RegionDataModuleImpl : public SyncNetSystemDataModule<protos::UnlockTile>,
                             public IRegionDataModule {
 public:
  // Returns the live list by reference, so it changes with later updates; GetAllUnlockRegions in
  // the interface gives a copy.
  const std::vector<int>& GetAllUnlockRegion() const override { return _allUnlockRegions; }
  void ClearAllRegion() override { _allUnlockRegions.clear(); }
  bool IsUnlockRegion(int regionId) const override;
  bool IsUnlockRegion(Vec3i cell) const override;
  bool IsDuplicateUnlockRegion(int regionId) const override;
  void LocalUpdateData(const Ref<protos::UnlockTile>& updateData) override;
  Ref<protos::UnlockTile> ToDataCacheProvider() const override;

  // Empties the list whatever the flag says, and broadcasts nothing.
  void ClearAllData(bool) override { _allUnlockRegions.clear(); }

 private:
  void UpdateData(const Ref<protos::UnlockTile>& updateData, bool hasLoginSyncAllData) override;
  // Adds the ids that are new, and tells of them.
  void AddNew(const std::vector<int>& cids);

  Injected<IInstanceDataModule> InstanceDataModule;
  std::vector<int> _allUnlockRegions;
  // Holds what the last AddNew call added and is the payload of RegionUnlock; the next call clears
  // it.
  std::vector<int> _tempUnlockRegionsOnce;
};

class UnlockTileDataModule : public SystemDataModule, public IUnlockTileDataModule {
 public:
  const std::vector<int>& GetUnlockLTileInfo() const override;
  bool IsUnlockDuplicateRegion(int regionId) const override;
  const std::vector<int>& GetUnlockDuplicateRegions() const override;

  void subscribeEvents(EventSystem&) override;
  void ShutDown() override;

 private:
  void OnRegionsReported(const EventObject& event);

  // Unset until the first report and again after ShutDown; the getters then give an empty list.
  std::optional<std::vector<int>> _recordUnlockTileInfo;
  // One slot for whichever other island was reported last.
  std::optional<std::vector<int>> _recordDuplicateUnlockTileInfo;
};

class BigRegionDataModuleImpl : public SyncNetSystemDataModule<protos::BigRegionUnlock>,
                                public IBigRegionDataModule {
 public:
  void ClearAllRegion() override { _allUnlockBigRegions.clear(); }
  bool IsUnlock(int bigRegionId) const override;
  Ref<protos::BigRegionUnlock> ToDataCacheProvider() const override;
  // Plays the covers of the big region off; done once the longest has had its time.
  Task<> ClearBigRegionMask(int bigRegionId);

  void subscribeEvents(EventSystem&) override;
  void ClearAllData(bool) override { _allUnlockBigRegions.clear(); }
  void ShutDown() override { _allUnlockBigRegions.clear(); }

 private:
  void UpdateData(const Ref<protos::BigRegionUnlock>& updateData, bool) override;
  Task<> Reveal(EventObject event);
  Task<> DrawLockedGround(int bigRegionId);
  Task<> PlaceBuildings(std::vector<std::string> sids);
  Task<> RedrawTiles(std::vector<std::string> tileKeys);
  // Yields a frame at each `every`th piece of work.
  Task<> Count(int every);
  std::vector<Vec3i> CellsOf(int bigRegionId) const;

  Injected<IBuildingDataModule> BuildingDataModule;
  Injected<ITileDataModule> TileDataModule;
  Injected<IInstanceDataModule> InstanceDataModule;
  std::vector<int> _allUnlockBigRegions;
  // Pieces of work done in the current reveal; Reveal sets it to 0 and Count raises it.
  int _work = 0;
};

}  // namespace thornvale
