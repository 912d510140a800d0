/*
 * Declares a popup driven by the BasePopup hooks for set-up, opening, closing, frame updates and
 * events. Its shared state is the data module, the item scripts held both by integer key and in a
 * plain list, one consumable record and the time on show. Nodes, texts and scripts are held
 * through Handle and data objects through Ref, so forward declarations of the two scripts and the
 * data module are enough here.
 */
#pragma once

#include <vector>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "buildings/building_picture.h"
#include "engine/base/ordered_map.h"
#include "orders/ship/ship_order_records.h"
#include "ui/layer_bases.h"

namespace engine {
class Skeleton;
}

namespace thornvale {

class ShipOrderDataModule;
class ShipOrderView_GridItemScript;
class ShipOrderView_ItemScript;

// The ship's big order: four slots of the goods it asks for, the track of gift cells that each
// load fills, how many goods wait behind the slots, and the time until the ship sails.
class ShipOrderView : public BasePopup {
 public:
  static constexpr int maxShowNum = 4;
  static constexpr const char* GridItemPath = "Prefab/UI/ShipOrderView/ShipOrderView_GridItem";

  void InitGrid();
  void InitConsumables();
  void UpdateSurplus();
  void RefreshGridState();
  void RefreshData(int newid, int oldid, bool isRemove);
  void refreshHandlerTipUI(Ref<BigOrder_ConsumableData> data);
  void closeHandlerTipUI();
  // Reads the stored number and changes nothing; the overload below takes seconds and is the one
  // for setting it.
  int TimeShow() const { return _timeShow; }
  void TimeShow(int seconds);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void handleEvent(const EventObject& eventObject) override;

 private:
  void ClearNewShipFlag();
  void ShowFirstSendArrow();
  void ticketButtonHandler();
  void assetsButtonHandler();
  void onCloseHandle();
  void OnDelivered(const EventObject& eventObject);
  void OnRemoved(const EventObject& eventObject);
  // nextBox is passed by reference, so the caller owns that number and a call can change it, while
  // const keeps the view's own members as they are.
  int BoxNumber(int& nextBox, const BigOrder_GridData& cell) const;
  void setPointerPos(float elapseSeconds);
  void SetChampionName();
  void OnChampionBtnClick();

  Ref<ShipOrderDataModule> datamodule;
  OrderedMap<int, Handle<ShipOrderView_ItemScript>> itemScriptDict;
  std::vector<Handle<ShipOrderView_ItemScript>> _allBox;
  std::vector<Handle<ShipOrderView_GridItemScript>> gridScriptList;
  Ref<BigOrder_ConsumableData> selectItemData;
  int buyconsumeDiamond = 0;
  int ticketId = 0;
  int _limitLevel = 0;
  bool isShipOrderRankUnlock = false;
  bool _isShowTime = false;
  int _timeShow = 0;
  float time = 0;
  PresentNeedItems _needPresent;
  SkinUseType _skinUserType = SkinUseType::Building;

  Handle<Node> _championRank, _timeRoot, _noTimeRoot, _pointerImage, _content, _gridContent,
      _flyStartRoot, _handlerTipUI;
  Handle<Text> _timeText, _surplusCount;
  std::vector<Handle<Text>> _championNames;
  Handle<Skeleton> _parrot;
  Handle<Button> _closeBtn;
};

}  // namespace thornvale
