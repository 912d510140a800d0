#pragma once

#include <vector>

#include "core/system_data_module.h"

namespace thornvale {

// Which store items have a purchase on its way to the server, so that their buy buttons wait for
// the answer. The list outlives logins.
class FarmStoreModule : public SystemDataModule {
 public:
  bool BuildingFarmHasLock(int cid) const;

  void subscribeEvents(EventSystem&) override;

 private:
  void OnLock(const EventObject& event);
  void OnUnlock(const EventObject& event);

  std::vector<int> _farmLockList;
};

}  // namespace thornvale
