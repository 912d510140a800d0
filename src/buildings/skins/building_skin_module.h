#pragma once

#include <string>
#include <vector>

#include "buildings/building_picture.h"
#include "buildings/skins/skin_shop_data.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

namespace thornvale {

class BuildingData;
struct SkinBuilding_Skin;
struct SkinBuilding_SkinShop;

// The skins of buildings and ships: the shop's tabs and entries as the tables give them, the
// buildings that can be dressed, the store offers the player has bought, and the camera move to a
// building that opens its skin chooser.
class BuildingSkinModule : public SystemDataModule {
 public:
  static constexpr int ShopShipNum = 5;
  static constexpr int kSkinCoin = 43040006;

  // The shop sorts a tab's own list, which keeps that order for the run.
  OrderedMap<int, std::vector<Ref<SkinBuilding_SkinShop>>>& ShopTypeItemList() {
    return _shopTypeItemList;
  }
  const OrderedMap<int, Ref<SkinShopData>>& SkinDataDic() const { return _skinDataDic; }
  // "cid_useType", one a kind of building and what of it is dressed.
  const std::vector<std::string>& AllSkinBuildingId() const { return _allSkinBuildingId; }
  const std::vector<int>& PurchasedPayIdsList() const { return _purchasedPayIdsList; }

  bool isBuyPurchaseId(int purchaseId) const;
  // Counts the offer as bought, until the server's list says otherwise.
  void AddPurchasedPayId(int purchaseId);

  // Centres the camera on the building or the ship's slot, then opens the chooser, or hands its
  // parameters to `action`. Nothing happens without such a building; `refused` hears of a camera
  // that still coasts and refuses to move.
  void CameraToSkinBuilding(int cid, const std::string& sid, SkinUseType useTp, int skinID = 0,
                            int shopTp = -1, Handle<Node> transf_ = {},
                            Callback<void(OpenSkinListParams, bool)> action = {}, int idx = 0,
                            Callback<> refused = {});

  // How many buildings the skin can be worn on, how many wear it and how many wait in the
  // inventory; a skin is complete when it is owned for every one.
  struct Completeness {
    int needed = 0;
    int worn = 0;
    int owned = 0;
    bool IsComplete() const { return owned >= needed; }
    bool IsFullyWorn() const { return worn == needed; }
  };
  static Completeness SkinCompleteness(const SkinBuilding_Skin& skin, bool withSimulated);
  // The default skin of a kind of building for a use, or 0.
  static int DefaultSkin(int buildingId, SkinUseType useType);
  // The slot from which a reset takes the skin off: 0 for a building; for a shop boat the one that
  // wears it, else the first, which is the big and small ship's only one.
  static int ResetSlot(const BuildingData& building, int skin, SkinUseType useType);
  // Dresses a building in the skin and redraws it where it stands; one in storage stays there.
  static void Dress(const Ref<BuildingData>& building, int skin, SkinUseType useType);

  void OnLoginCallBack() override;
  void subscribeEvents(EventSystem& events) override;
  void OnSetShopTabItemListByConfig();
  void OnSetSkinItemData(const SkinBuilding_SkinShop& configData);
  void OnGetAllSkinBuildingId();
  void OnRequstGetPurchasedPayId_C();

 private:
  void OnPurchasedPayIds(const EventObject& event);

  OrderedMap<int, std::vector<Ref<SkinBuilding_SkinShop>>> _shopTypeItemList;
  OrderedMap<int, Ref<SkinShopData>> _skinDataDic;
  std::vector<std::string> _allSkinBuildingId;
  std::vector<int> _purchasedPayIdsList;
};

}  // namespace thornvale
