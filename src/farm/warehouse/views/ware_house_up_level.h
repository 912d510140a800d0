#pragma once

#include <vector>

#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

class BuildingModel;
class ItemData;
class RedNode;

// One material of a warehouse level: what is held of what is needed, and a way to buy the rest.
class WareHouseView_UpLevItemScript : public BaseItem {
 public:
  // These give the units missing.
  int SetData(const Ref<ItemData>& itemData, int needNum);
  int SetData(CurrencyType currencyType, int haveNumber, int needNumber);

 private:
  void Wire();
  void ShowShortage(bool isShort, bool canBuy);
  void IconButtonHandler();
  void buyButtonHandler();
  void TryToBuyItem();
  void TryToBuyCurrency();
  void success();
  void PayItemWithDiamonds();
  void PayCurrencyWithDiamonds(int price);
  void AddBoughtCurrency();

  Ref<ItemData> itemData;
  CurrencyType _currencyType = CurrencyType::UnKnow;
  int needNum = 0;
  int needBuyNum = 0;
};

// Upgrades one warehouse with the materials of its next level. Its argument is the warehouse's
// Ref<BuildingModel>.
class WareHouseUPLevel : public BasePopup {
 public:
  void RefreshUI();
  void RefreshData();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void confirmCallback();
  void TryUpBuildLevel();
  void LevelUPCloseButtonHandler();
  int onSetBuildingLeveupRedNum(const std::string& sid) const;
  void onBuildingLeveup(const RedNode& node);
  void SetGrey(bool grey);

  std::vector<Handle<WareHouseView_UpLevItemScript>> uplevItemArr;
  Ref<BuildingModel> buildingmodel;
  Ref<BuildUpdate_data> UpLevelData;
  bool _isClickLevelUpBtn = false;
};

}  // namespace thornvale
