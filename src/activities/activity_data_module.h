#pragma once

#include <map>

#include "core/prelude.h"
#include "core/system_data_module.h"
#include "tables/fwd.h"

namespace thornvale {

// What the registry of activities and that of registration activities share: their rows, keyed
// by type (a Duplicate's by its instance id), the first row of a key winning.
class ActivityDataModule : public SystemDataModule {
 public:
  void Loaded() override { _allLocalDataDic.clear(); }
  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override { Dispose(isShutDown); }

 protected:
  virtual void Dispose(bool isShutDown) = 0;

  // The row under the instance id when that is at least 1, else under the type.
  Ref<LimitTimeActivity_LimitTime> GetLocalData(int type, int instanceId) const;
  Ref<LimitTimeActivity_Regist> GetRegistData(int type) const;

  std::map<int, Ref<LimitTimeActivity_LimitTime>> _allLocalDataDic;
  std::map<int, Ref<LimitTimeActivity_Regist>> _allLocalRegistADataDic;
};

}  // namespace thornvale
