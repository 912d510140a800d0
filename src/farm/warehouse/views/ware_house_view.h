#pragma once

#include <string>
#include <vector>

#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

class BuildingModel;
class ItemData;

// The warehouse: its goods by tab, its room, their sale, and the ways to more room. Its argument,
// if any, is the int 1: choose a tab with a good that can be sold, and point at it.
class WareHouseView : public BasePopup {
 public:
  static constexpr char TogglePath[] = "Prefab/UI/WareHouse/WareHouseToggle";

  void OnToggleChange(const std::string& goodsType);
  std::vector<Ref<ItemData>> GetItemList(const std::string& goodsType) const;
  void UpdateData(std::vector<Ref<ItemData>> list);
  void RefreshUI();
  void OpenCellTips(const Ref<ItemData>& itemdata, Vec3 position);
  void OnSwitchItemNumCallBack(int itemId, int number);
  void SetScrolling(bool vertical);
  // The cell that shows the good now: the list is sorted by count, and its cells are reused as the
  // goods change. Absent while the good is not shown.
  Handle<Node> CellOf(int goodId) const;

  // To the warehouses, and on to their upgrade or repair. Also the go-to panel's.
  static void gotoWareHouse();
  static void gotoPaidHouse();
  static void gotoPaidBaseHouse();
  // The warehouse that most wants attention: upgradable, repairable, else the free one.
  static void GoToReadyWarehouse(bool fallBackFromFree);
  // Says so when no warehouse can be built higher, and then answers true.
  static bool SaidNothingToEnlarge();

  // The ways to more room, while they are up, go before the warehouse.
  void OnEscape() override;

  // The goods of the open tab, in the order shown.
  std::vector<Ref<ItemData>> curTypeItemList;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void SetToggles();
  void AutoSelect(bool pointAtGood);
  Task<> PointAtGood(int goodIndex);
  void cellSuccess(bool successful, Ref<ItemData> itemData, int number);
  void OnItemsChanged();
  void setTips();
  void ShowCardButtons();

  void OnNormalClick();
  void OnVipClick();
  void OnBuyClick();
  void skipButtonHandler();
  void clickCloseTipImageHandler();
  void closeButtonHandler();
  void OpenExceedView();

  std::string _curSelectItemType = "-1";
  std::vector<Ref<WareHouse_toggle>> _wareHouseToggleModel;
};

}  // namespace thornvale
