#pragma once

#include <string>

#include "buildings/building_picture.h"
#include "buildings/skins/skin_shop_data.h"
#include "ui/base_item.h"

namespace thornvale {

// One entry of the skin shop: its preview, name, prosperity, how many are owned of how many are of
// use, its price, a red dot, a lock without the building, and one of buy, use or reset. It sends
// nothing: it raises its events for the shop, after its own checks and confirmation.
class BuildSkinShopItem : public BaseItem {
 public:
  Signal<int, std::string, int, SkinUseType> BtnUseDelegate;
  Signal<int, std::string, SkinUseType> BtnResetDelegate;
  Signal<int, std::string, int, int, int> BtnPriceDelegate;

  void InitUI();
  void OnRemoveListener();
  void SetBuildSpine(int id, int shopType);
  void SetSpinePos(float scale, float posx, float posy);
  void SetSkinItemData(Ref<SkinShopData> skinShopData);
  void RefreshSelf() { SetSkinItemData(ShopItemData); }
  void HideAllBtn();
  void ShowUseBtn(bool isShow);
  void ShowResetBtn(bool isShow);

  int BuyConfigId = 0;
  int SkinID = 0;
  std::string Sid;
  int Cid = 0;
  SkinShopItemStateEnum ItemStateEnum = SkinShopItemStateEnum::Buy;
  SkinShopItemTypeEnum ShopItemType = SkinShopItemTypeEnum::Skin;
  Ref<SkinShopData> ShopItemData;

 private:
  void OnShowSkinItemUI(const SkinShopData& data, int numinbuilding, int skininpackage, int max);
  void OnShowItemPrice(const SkinShopData& data);
  void SetProsperityByItem(int id);
  void SetProsperity(int buildId);
  void SetProsperity(bool bln);
  void ShowDecoration();
  void ShowSkin();
  void OnItemClick();
  void OnClickBtnPrice();
  void SendBuy(int num);
  void OnClickBtnUse();
  void OnClickBtnReset();

  SkinUseType skinUseType = SkinUseType::Building;
  bool isHaveBuilding = false;
  bool _priceIsItem = false;
  int havaNum = 0;
};

}  // namespace thornvale
