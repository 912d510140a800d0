#pragma once

#include <string>

#include "farm/factory/views/base_plant_bottom.h"

namespace thornvale {

// The one slot of a food factory: its product, its progress and price every frame, and buttons to
// speed it up and to collect it.
class FoodPlantViewBottom : public BasePlantBottom {
 public:
  static constexpr char kTemplate[] = "Prefab/Ui/Plant/FoodBottom";

  void SetBottomGoods(FactoryFields fieldList, bool isNeedPlayParticle) override;
  bool IsFullSlot(const FactoryFields& fieldList) const override;
  bool IsCanRecive(const FactoryFields& fieldList) const override;
  bool tryMakeFinishOne(Callback<> action) override;
  void Clear() override;
  void SetTitle(int name) override;

  void OnReceiveBtnClicked();
  void OnSpeedBtnClicked();

 protected:
  void OnEnable() override;
  void Update() override;
  // Shows the slot; the resource panel also says how many units it makes.
  virtual void ShowSlot(const Ref<FactoryFieldData>& slot);
  void ShowOrHideMultipleRoot(BakeryBoxState bakeryBoxState);
  void ShowProducing(const Ref<FactoryFieldData>& slot, const std::string& icon);
  virtual void SetProgress(float value);
  void SetCurrencyText(const std::string& text);
  void HideTimeInGuide();

  int _timer = 0;
  float _totalTime = 0;
  int _needConsumeDiamond = 0;
  std::string _currencyValue;
  BakeryBoxState _curBoxState = BakeryBoxState::LockState;
  Ref<FactoryFieldData> _curFactoryFieldData;

 private:
  void ConfirmSpeedUp();
  void ReportSpeedUp() const;

  Handle<Node> _bg;
  bool _wired = false;
};

// The one slot of a resource factory. A tap anywhere on it collects or speeds up.
class PlantViewResourceBottom : public FoodPlantViewBottom {
 public:
  static constexpr char kTemplate[] = "Prefab/Ui/Plant/PlantViewResourceBottom";

  void SetBottomGoods(FactoryFields fieldList, bool isNeedPlayParticle) override;
  bool IsCanRecive(const FactoryFields& fieldList) const override;

 protected:
  void OnEnable() override;
  void ShowSlot(const Ref<FactoryFieldData>& slot) override;
  void SetProgress(float value) override;

 private:
  void bgButtonHandler();
};

}  // namespace thornvale
