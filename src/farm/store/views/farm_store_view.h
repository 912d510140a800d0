#pragma once

#include <map>
#include <vector>

#include "buildings/building_data_module.h"
#include "config/row_index.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class RecyclingList;
class Tween;
}  // namespace engine

namespace thornvale {

class RedNode;
struct SkipFarmStoreData;

// The look of one of the store's tab buttons: wide and lit while it is the tab shown.
class FarmStore_ToggleScript : public BaseItem {
 public:
  void SetSelected(bool selected);

  float ShowToggleWidth = 430;
  float HideToggleWith = 314;
  // From the tab's middle: alone in it, or left of the name that a chosen tab shows.
  Vec2 hidenIconPos{0, 0};
  Vec2 hidenIconSize{64, 64};
  Vec2 showIconPos{-115, 4};
  Vec2 showIconSize{80, 76};
  bool isselect = false;

 private:
  bool _isInit = false;
};

// The farm store: buildings to buy on five tabs, and the player's stored buildings on two more.
// Its argument, if any, is a SkipFarmStoreData.
class FarmStoreView : public BasePopup {
 public:
  static constexpr int kRollbackTab = 6;
  static constexpr int kProsperityTab = 7;

  void RefreshCurrency();
  void CloseBtnHandler();
  void GoToShopClickHandler(int index);

  int curSelectIndex = -1;
  int curSelectIndexProsperty = -1;
  RowList<FarmStore_Level> storelevelList;
  std::vector<Ref<Ground_tile>> groundlist;
  std::vector<BuildingMap> buildingdataDiclist;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ChooseFirstTab(const Payload& arg);
  void OpenOnGuideRow(const Ref<FarmStore_Level>& row, const Payload& arg);
  void OpenOnTarget(const SkipFarmStoreData& target);
  void OpenOnStoredBuilding(int cid);

  void OnStoreTabClick(int tab, const char* redPath, const char* record);
  void OnRollbackClick(bool withSound);
  void OnProsperityClick(bool withSound);
  void SelectTab(int tab);
  void ShowStoreTab(int tab);
  void BuildStoreList(int tab);
  void ShowStoreList();
  void SaveSeenCounts() const;
  void ShowStoredBuildings(bool prosperity);
  void FillCell(Handle<Node> cell, int index);
  void SlideIn();
  static void SlideFrom(Handle<Node> bar, float side);
  // After `delay`, while the view is open, the guide's arrow points at a cell.
  void PointAt(int proxyId, float delay, float arrowDelay);
  void Later(float delay, Callback<> step);

  int TabRedNum(int tab) const;
  void ShowTabBadge(int tab, const RedNode& node, Vec2 offset);

  Handle<RecyclingList> List() const;

  std::map<int, Handle<FarmStore_ToggleScript>> _cacheToggle;
  float tweenAnchorYStart = 0;
  float tweenAnchorYEnd = 0;
  Ref<Tween> datashowtween;
  Ref<Tween> weakGrideTween;
};

}  // namespace thornvale
