#pragma once

#include "buildings/building_data_module.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

class FarmStoreView;

// One cell of the farm store: a building for sale with its price and count, or one kind of the
// player's stored buildings, to be put back.
class FarmStoreItem : public BaseItem {
 public:
  void ScrollCellIndex(Ref<FarmStoreView> view, int index);

 private:
  void SetUp();
  void ShowStoreRow(const Ref<FarmStore_Level>& row, int tab, int index);
  void ShowPrice();
  void ShowMaxed();
  void ShowNewMarker(int index);
  void ShowStored(const Ref<Ground_tile>& kind, const BuildingMap& stored, int index);
  void ShowProsperity(int cid);
  void ShowIcon(const Item_items& item, int cid, bool grey);
  void RegisterProxies(int cid, int index, bool always);

  void OnBuy();
  void OnPutBack();
  void OnBackground();
  Task<> Flip(bool toBack);
  void StopFlip();

  int tp = 0;
  Ref<FarmStore_Level> farmstoreData;
  int ownedCount = 0;
  int maxCount = 0;
  AssetsEntry price;
  bool populationNotEnough = false;
  bool isLockByRequest = false;
  Ref<Ground_tile> tileData;
  BuildingMap buildingData;
  Ref<FarmStoreView> farmstoreview;
};

// Asked for when the player has too few people for a building: how many more, and the house to
// build for them. Its argument is the cid of the building that was wanted.
class FarmStoreNoPoepleView : public BasePopup {
 public:
  static Ref<FarmStore_Level> GetTargetPeopleBuildingCfgData();
  static void OpenFarmStoreByGuide(const Ref<FarmStore_Level>& row);
  static void OpenFarmStoreByGuide() { OpenFarmStoreByGuide(GetTargetPeopleBuildingCfgData()); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnGo();

  int buildingCid = 0;
  Ref<FarmStore_Level> targetCfgData;
};

}  // namespace thornvale
