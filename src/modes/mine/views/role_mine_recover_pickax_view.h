#pragma once

#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

class RoleMineItemCellView;

// How full the pickaxes are, when the next comes back, and the crates that fill them. It gives way
// to the layer selection as soon as the stock is full.
class RoleMineRecoverPickaxView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;

 private:
  void UpdateProgress();
  Task<> GetRemainTime();
  void InitializeItems();
  void OnSelectClickedItem(Handle<RoleMineItemCellView> cellView);
  Task<> OnRightBtnClicked();
  void OnCurrencyChanged();
  void RefreshCounts();
  void PlayGainEffect();
  void StartBobbing();
  void CloseTimer();

  std::vector<Handle<RoleMineItemCellView>> _cells;
  int _lastProgressValue = 0;
  int _selectItemId = 0;
  int _timer = 0;
  Ref<engine::Tween> _movePickaxTween;
  int _rechargeTimeValue = -1;
  bool _using = false;
};

// One pickaxe item: its icon, name, what it gives and how many are held.
class RoleMineItemCellView : public BaseItem {
 public:
  void SetData(int itemId, Callback<void(Handle<RoleMineItemCellView>)> callBack);
  void RefreshCount();
  void RefreshSelectStatus(Handle<RoleMineItemCellView> view);
  int ItemId() const { return _itemId; }

 private:
  int _itemId = 0;
};

}  // namespace thornvale
