#pragma once

#include <vector>

#include "orders/ship/ship_order_records.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Skeleton;
}

namespace thornvale {

enum class ShipOrderRewardState { Open = 0, CreatEnd = 1, ShowAnimStart = 2, ShowAnimEnd = 3 };

// A card of the ship's rewards: it slides in face down and turns over.
class ShipOrderRewardItem : public BaseItem {
 public:
  void SetData(const PopupRewardData& reward);
  void MoveAnim();
  Task<> PlaySpineAnim();

 private:
  Handle<Node> _root, _contentRoot, _effect;
  Handle<Skeleton> _spine;
  Handle<Image> _Icon, _maskImg;
  Handle<Text> _numTxt, _titleTxt;
};

// The rewards of a finished ship order, dealt as cards and turned over one after another; a touch
// turns them at once, and closes the dialog once all are shown.
class ShipOrderRewardView : public BaseDialog {
 public:
  static constexpr const char* ShipOrderRewardView_ItemPath =
      "Prefab/UI/_Common/RewardView/ShipOrderRewardView/ShipOrderRewardView_Item";
  ShipOrderRewardState AnimState() const { return _animState; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> CreatItem();
  Task<> ShowItemContent();
  void RefreshCurrency() const;
  void OnTouchBtnClicked();

  std::vector<PopupRewardData> itemDataslist;
  std::vector<Ref<ItemBox_Data>> boxDataslist;
  std::vector<Handle<ShipOrderRewardItem>> shipOrderRewardItemLst;
  Handle<Node> _itemRoot;
  Handle<Button> _touchBtn;
  ShipOrderRewardState _animState = ShipOrderRewardState::Open;
  int _showTimerID = 0;
};

}  // namespace thornvale
