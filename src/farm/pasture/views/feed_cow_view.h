#pragma once

#include <vector>

#include "farm/pasture/feed_cow_field_data.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

class FarmCow_CowItemScript;
class FarmCow_FeedStateTipsScript;
class FarmCow_FoodItemScript;
class FeedCowView_GoodsTipsScript;
class FeedCowViewData;
class IManualGuide;

// One pasture: its animals, the food that is dragged onto them, and the tips over both. It is
// opened with a Ref<FeedCowViewData>. While a guide runs it acts on records of its own and sends
// nothing.
class FeedCowView : public BaseDialog {
 public:
  using Cell = Handle<FarmCow_CowItemScript>;

  // For the cells and the widgets. An index is a field's, from 1.
  void LocalEndToSeverUpdateFieldState(int index, CowBehaver behaver);
  void SetGuideFakeData(int index, CowState state);
  void FeedState(Cell cell);
  void GoNextSpeedUp();
  void HidenFeedTip();
  void ShowFoodTips();
  void HidenFoodsTips();
  void FeedFinsh();
  void clearCowItemsEnterTime();
  void OnCollectUp();
  // Reports what the cells have collected by themselves.
  void CollectGoodsToServer();
  // Null for a pasture without levels.
  Ref<BuildUpdate_data> UpLevelData() const;

  Ref<Farm_FarmData> farmdata;
  std::vector<Cell> cowitemScriptList;
  Handle<FarmCow_FoodItemScript> fooditemscript;
  FeedCowFields collectList;
  int feedNum = 0;  // Animals fed in this drag.
  // The pointer is held, and collects from each ready animal that it passes.
  bool isCollectDown = false;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnLateUpdate() override;
  void onClose() override;

 private:
  void BuildPen();
  void ShowSlots(const FeedCowFields& fields);
  void ShowOwnedProduct();
  void Subscribe();
  void OpenCardSlots();
  void StartFirstTimeHint();
  std::vector<Handle<Node>> HintPath() const;
  void CloseByPlayer();
  void OnItemsChanged();
  void OnBuildingsChanged(const EventObject& event);
  void UseUpFood(const EventObject& event);
  void ShowUpgradeButton();
  void OnUpgradeClick();
  Cell CellOf(int index) const;

  // In feed_cow_view_actions.cpp.
  void ActInGuide(int index, CowBehaver behaver);
  void ApplyReply(const protos::FlowerBuildingNewUpdateData_S& reply);
  Task<> HideFeedTipLater();

  Ref<FeedCowViewData> viewdata;
  Handle<FarmCow_FeedStateTipsScript> feedtipscript;
  Handle<FeedCowView_GoodsTipsScript> GoodsTips;
  FeedCowFields guideFakeData;
  bool canUpdate = false;
  bool _fieldsChanged = false;
  Ref<IManualGuide> manualGuide;
};

}  // namespace thornvale
