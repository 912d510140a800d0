#pragma once

#include <string>

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace thornvale {

class ItemData;
class WareHouseView;
struct ArrowSetting;

// How the pointer stands beside a good's cell when the warehouse opens on it.
ArrowSetting PointerAtAGood();

// One tab of the warehouse, for the item types of a WareHouse_toggle row.
class WareHouseToggle : public BaseItem {
 public:
  void SetData(const Ref<WareHouse_toggle>& row, Callback<void(const std::string&)> action);
  // Selects it without the tab's sound.
  void SetFirstToggle();

  Handle<Toggle> SelfToggle;

 private:
  void OnToggleChange(bool isOn);

  std::string _goodsType;
  Callback<void(const std::string&)> _action;
  bool isplaySound = true;
};

// One good in the warehouse's list.
class WareHouseView_ItemScript : public BaseItem {
 public:
  void ScrollCellIndex(int idx);
  void SetData(const Ref<ItemData>& itemdata);
  void iconClickHandler();
  // The full warehouse's hint: opens the sale of this good, if it can be sold.
  void WareHouseIsFullShowHandler();
  bool Shows(int itemId) const;

 protected:
  void Awake() override;

 private:
  void OpenSale();
  void ShowFirstCellArrow(int idx);
  Task<> ArrowAtSellButton();
  void OnCellItemSold(const EventObject& event);

  Ref<ItemData> itemdata;
  Ref<WareHouseView> warehouseview;
};

// One entry of the warehouse's go-to panel.
class WareHouseGotoItem : public BaseItem {
 public:
  void SetData(Handle<Node> parent, int index);

 private:
  void onClickHandle();

  int _index = 0;
  Handle<Node> _parent;
};

}  // namespace thornvale
