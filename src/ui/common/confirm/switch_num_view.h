#pragma once

#include <optional>

#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

class ItemData;

// Lets the player choose how many of an item to sell or use. It closes when left alone.
class SwitchNumView : public BaseToast {
 public:
  using CountCallback = Callback<void(int itemId, int count)>;

  // The value is shown in coins or in energy. This form starts at half of what is owned and leaves
  // the panel where it is; the next moves it to the world position `center`.
  void UpdateData(Vec2 center, Ref<ItemData> itemData, CurrencyType currencyType);
  void UpdateData(Vec2 center, Ref<ItemData> itemData, CurrencyType currencyType, int initValue);
  // On confirming, and at every change. Both are forgotten at the closing.
  void SetCellBtnCallBack(CountCallback cb) { _callBack = std::move(cb); }
  void SetRefreshCallBack(CountCallback cb) { _refreshCallBack = std::move(cb); }
  int CurCellNum() const { return _curCellNum; }
  void SetCurCellNum(int count);

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;

  void SetData(Ref<ItemData> itemData, CurrencyType currencyType, std::optional<int> initValue);
  void ButtonRefresh();
  int Value() const;
  void Step(int change);
  void OnStepClicked(int change);
  void BeginHold(int change);
  void EndHold(int change);
  void Confirm();
  void ResetAutoClose();

  Ref<ItemData> _itemData;
  CurrencyType _currencyType = CurrencyType::Co;
  int _curCellNum = 0;
  bool _isUnlocked = false;
  int _heldChange = 0;  // Of the button that is held; 0 for none.
  double _heldSince = 0;
  int _idleTimer = 0;
  CountCallback _callBack;
  CountCallback _refreshCallBack;
};

}  // namespace thornvale
