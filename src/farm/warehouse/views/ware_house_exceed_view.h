#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct WareHouseExceedSingleItemData {
  std::string HeadIcon;
  std::string DesTex;  // The key of the option's title.
  int GoType = 0;
};

struct WareHouseExceedItemData {
  int itemType = 0;  // 1 enlarges the warehouse, 2 makes room in it.
  std::vector<WareHouseExceedSingleItemData> singleItems;
};

// One way out of a full warehouse, with its go button.
class WareHouseSingleItem : public BaseItem {
 public:
  void SetData(const std::string& desTex, const std::string& headIcon, int goType, bool isTwo);

 private:
  void SetClickEvent(bool isTwo);
  void ClickHandle();
  void PayWareHouseSkipHandle();
  void FreeWareHouseSkipHandle();
  void WareHouseCardSkipHandle();
  void GoShipOrderSkipHandle();
  void SaleItemSkipHandle();
  void OpenDuplicateView();
  Task<> ArrowOnDuplicateView();
  Task<> WireLater();

  int _index = 0;
};

// One of the two panels: to enlarge the warehouse, or to make room. One is open and the other
// folded to its side.
class WareHouseExceedItem : public BaseItem {
 public:
  void SetData(WareHouseExceedItemData& data, bool autoPull);
  void PullCb();
  void CloseCb(bool isFirstClick);
  void OnClickImage();
  void SetBtnUIDataBinder(std::map<int, Handle<Node>>& binders) const;
  int ItemType() const { return exceedItemData ? exceedItemData->itemType : 0; }

 protected:
  void Update() override;

 private:
  void AutoPull();
  void RefreshUI(bool isClose);
  Handle<Node> OptionHolder() const;

  WareHouseExceedItemData* exceedItemData = nullptr;
  std::vector<Handle<WareHouseSingleItem>> _wareHousSingItems;
  bool _isPull = true;
  bool _mBeginClick = false;
  float _time = 0;
};

// Shown when the warehouse is full: ways to enlarge it, and ways to make room.
class WareHouseExceedView : public BasePopup {
 public:
  void CloseHandle();
  const std::vector<Handle<WareHouseExceedItem>>& Panels() const { return WarehouseExceedList; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  static std::vector<WareHouseExceedItemData> MakeRecords();
  Task<> RebuildLater();

  std::vector<WareHouseExceedItemData> _exceedItemDatas;
  std::vector<Handle<WareHouseExceedItem>> WarehouseExceedList;
  std::map<int, Handle<Node>> DataBinderDic;
};

}  // namespace thornvale
