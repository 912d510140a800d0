#pragma once

#include <vector>

#include "activities/score/integral_activity_data_module.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

// One offer of the points exchange: its price, its reward and how often it may still be taken.
class IntegralActivityItem : public BaseItem {
 public:
  void SetData(Ref<IntegralActivityImpl> integralActivityImpl, int exchangeID,
               const ExchangeData& data);

 private:
  void OnClickExchange();

  Ref<IntegralActivityImpl> _impl;
  int _exchangeID = 0;
  bool _isCanExchange = false;
};

// The points exchange's page in the hub of offers.
class IntegralActivityView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

 private:
  void RefreshUI();
  void OnTipBtn();
  void TimeRefresh();

  std::vector<Handle<IntegralActivityItem>> _cells;
  int _tipTimer = 0;
};

}  // namespace thornvale
