/*
 * Declares the store of the island's ground: a record per cell key, holding that cell's tiles by
 * layer, and beside it lists of ground rows by building tag. Other code can read and edit the
 * tiles through ITileDataModule. TileDataModuleImpl joins that interface to a synced list, whose
 * updates and removals enter by private overrides and so are called through the base.
 */
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"

namespace thornvale {

struct Ground_tile;

// The tile of one cell on one layer.
struct TileLayerData {
  int x = 0;
  int y = 0;
  int layer = 0;
  int cid = 0;
  int64_t sid = 0;
};

// The tiles of one cell, by layer.
struct TileData : RefCounted {
  int x = 0;
  int y = 0;
  int64_t uid = 0;
  OrderedMap<int, TileLayerData> tileInfos;
  Ref<protos::Tile> ServerTile;  // The last one applied.
};

// The ground of the island on show, as the server holds it.
class ITileDataModule {
 public:
  using Tiles = std::vector<Ref<protos::Tile>>;
  using Records = OrderedMap<Vec3i, Ref<TileData>>;

  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~ITileDataModule() = default;

  virtual Ref<TileData> GetData(Vec3i key) const = 0;
  // A reference to the live map, not a copy: after ClearTileData the caller sees it empty.
  virtual const Records& GetAllDates() const = 0;
  // Each maximum comes before its minimum. All four are plain ints, so swapped arguments would
  // still compile.
  virtual void RemoveRectAndUpdate(const Tiles& listTile, int maxX, int minX, int maxY,
                                   int minY) = 0;
  virtual void ClearTileData() = 0;
  virtual Tiles ToDataCacheProvider() const = 0;
  // For the offline guide, during which the server's tiles are ignored.
  virtual void LocalUpdateData(const Tiles& updateData, bool needSave2Local) = 0;
  virtual void LocalRemoveData(const std::vector<Ref<protos::TilePK>>& updateData) = 0;
};

class TileDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::Tile, protos::TilePK>,
                           public ITileDataModule {
 public:
  using Rows = std::vector<Ref<Ground_tile>>;

  Ref<TileData> GetData(Vec3i key) const override;
  const Records& GetAllDates() const override { return _tileDates; }
  void RemoveRectAndUpdate(const Tiles& listTile, int maxX, int minX, int maxY, int minY) override;
  // Empties the tiles only; the lists by tag stay as they are.
  void ClearTileData() override { _tileDates.clear(); }
  Tiles ToDataCacheProvider() const override;
  void LocalUpdateData(const Tiles& updateData, bool needSave2Local) override;
  void LocalRemoveData(const Keys& updateData) override;

  static Vec3i GetKey(const protos::TilePK& tile);

  // The Ground_tile rows that carry a building tag.
  const Rows& GetGroundTiles(const std::string& tag);
  // Both this and the enum form end in the text form, so a tag of 7 and "7" give the same list.
  const Rows& GetGroundTiles(int tag) { return GetGroundTiles(std::to_string(tag)); }
  const Rows& GetGroundTiles(CConst::BuildingTag tag) {
    return GetGroundTiles(static_cast<int>(tag));
  }

  void SetUp() override;
  void ShutDown() override;
  // The flag makes no difference: either value runs the whole ShutDown.
  void ClearAllData(bool) override { ShutDown(); }

 private:
  void UpdateData(const Tiles& updateData, bool hasLoginSyncAllData) override;
  void UpdateData(const Tiles& updateData, bool hasLoginSyncAllData,
                  const Ref<protos::Common_response_S>& responseS) override;
  void RemoveData(const Keys& updateData) override;
  void Apply(const Ref<protos::Tile>& tile);
  void Remove(const Ref<protos::TilePK>& key);
  Tiles SnapshotForGuide() const;
  // Takes its arguments by value because a coroutine keeps them in its own frame; references could
  // dangle once it is suspended and the caller has moved on.
  Task<> RefreshUnlockedRegions(Ref<protos::BigRegionUnlock> regionData,
                                std::vector<Ref<protos::Building>> buildingDatas, Tiles updateData);

  Records _tileDates;
  Rows _tagTiles;
  std::unordered_map<std::string, Rows> _tagLists;
};

}  // namespace thornvale
