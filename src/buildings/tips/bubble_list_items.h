#pragma once

#include <string>

#include "buildings/tips/red_tip_data.h"
#include "engine/scene/node.h"

// The items of the collect bubble. They are pooled, and filled anew whenever a count is set.
namespace thornvale {

// One slot of a factory: a ring while it produces, which a tap offers to finish for diamonds, and
// then the product to collect.
class RedItemList_FactoryItemScript : public Component {
 public:
  void SetData(const RedTipFactoryData& data);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsProducing() const;
  void ShowFace(bool producing);
  void ShowTimeUp();
  float Progress(int secondsLeft) const;
  void StartCountdown();
  Task<> waiteforsecondsUpdate();
  void IconHandler();
  void OfferSpeedUp();

  RedTipFactoryData redtipdata;
  float alltime = 0;
};

// One product of a pasture; a tap collects it.
class RedItemList_ItemScript : public Component {
 public:
  void SetData(const std::string& path, const RedTipData& data);

 protected:
  void Awake() override;
  void OnDestroy() override { cdFinishFun(); }

 private:
  void IconHandler();
  void cdFinishFun();

  std::string redType;
  RedTipData redtipdata;
  int timerid = 0;  // Locks out repeated taps.
};

}  // namespace thornvale
