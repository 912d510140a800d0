#pragma once

#include "core/system_data_module.h"

namespace thornvale {

struct EventObject;

// How a stamina supply is paid for.
enum class ViSupplyType { WatchADType = 1, ConsumeDiamond = 2, PayType = 3 };

// The energy that watching ads, paying diamonds or a store purchase supplies, the ads a few times
// a day as the server counts them.
class ViSupplyDataModule : public SystemDataModule {
 public:
  // How many ads of today's supply are left to watch.
  int LeftGetAdNum() const;
  void RequeseData();

  void subscribeEvents(EventSystem& events) override;

  int signADNum = 0;

 private:
  void OnCount(const EventObject& event);
  void OnSupplied(const EventObject& event);
};

}  // namespace thornvale
