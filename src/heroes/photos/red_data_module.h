#pragma once

#include <vector>

#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// The server's red points, each marking the entrance of one kind of activity.
class RedDataModule : public SyncNetSystemDataModuleListGeneric<protos::RedPointBean, std::string> {
 public:
  // The first record of that activity kind; none also before the first update.
  Ref<protos::RedPointBean> QueryRedPointBean(int activityType) const;
  void RemoveRedPointBean(int activityType);

 protected:
  void UpdateData(const std::vector<Ref<protos::RedPointBean>>& list,
                  bool hasLoginSyncAllData) override;
  void RemoveData(const Keys&) override {}

 private:
  std::vector<Ref<protos::RedPointBean>> _updateData;
};

}  // namespace thornvale
