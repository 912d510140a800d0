#pragma once

#include <array>
#include <string>

#include "farm/factory/views/base_plant_bottom.h"
#include "tables/fwd.h"

namespace thornvale {

class BuyCommonView;
class PlantView2DataModule;

// One slot of the row: a queued goods that may be cancelled, or finished goods to collect.
class PlantView2BottomItem : public BaseItem {
 public:
  void SetData(Ref<FactoryFieldData> griddata, BakeryBoxState bakeryBoxState,
               const std::string& iconSprite);
  void TryFinshOne(Callback<> action);
  BakeryBoxState BoxState() const { return _boxState; }

 private:
  void HandleGuideData();
  void OnNickBtnClick();
  void OnErrorBtnClick();

  Ref<FactoryFieldData> _gridData;
  BakeryBoxState _boxState = BakeryBoxState::LockState;
};

// The panel of ordinary factories: the slot in production with its speed-up, then the queue, the
// finished goods, the empty slots and the first slot that can be bought.
class PlantView2Bottom : public BasePlantBottom {
 public:
  static constexpr int maxCount = 7;
  static constexpr char kTemplate[] = "Prefab/Ui/Plant/NormalBottom";

  void SetBottomGoods(FactoryFields fieldList, bool isNeedPlayParticle) override;
  bool IsFullSlot(const FactoryFields& fieldList) const override;
  bool IsCanRecive(const FactoryFields& fieldList) const override;
  bool tryMakeFinishOne(Callback<> action) override;
  void Clear() override;
  // Collects the guide's finished first slot.
  void GuideSpeed(const FactoryFields& fieldList);

 protected:
  void OnEnable() override;

 private:
  static FactoryFields Cut(FactoryFields fieldList);
  Handle<Node> Cell(int index) const { return _gridLst.at(index); }
  void ShowBuffIcon();
  void ShowLocked(int slot, int price);
  void ShowSlot(Handle<Node> cell, const Ref<FactoryFieldData>& slot, bool particle);
  void SetActiveSpeed(bool isActive);
  void SetButtonSpeed4Free(bool isFree);
  void RefreshBtnActive();
  void BindGuideIds();

  void SetContentSpeed(Ref<FactoryFieldData> first);
  void SetTimeTween(int time, bool isInit, float totalTime);
  void ShowTimeSaved(Handle<Node> label, float saved);
  void SetCountDown(int time);
  Task<> OnDelayCallComplete();
  void StartCountDown();
  static void StopCountDown();
  void MakeFinish();

  void OnSpeedClick();
  void ConfirmSpeedUp();
  void SendSpeedUp(int diamonds);
  void OnPayBtnClick(Ref<FactoryFieldData> field, int needDiamond);

  std::array<Handle<Node>, maxCount + 1> _gridLst;
  Ref<FactoryFieldData> _speeding;
  float _totalTime = 0;
  bool _guideWhenShown = false;
  int needConsumeDiamond = 0;
  int mProductTime = 0;
  Ref<BuyCommonView> buyCommonView;
  bool _looked = false;
};

}  // namespace thornvale
