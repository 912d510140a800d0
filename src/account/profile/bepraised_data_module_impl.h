#pragma once

#include <map>
#include <optional>
#include <vector>

#include "account/bepraised_data_module.h"
#include "core/synced_data_module.h"
#include "engine/base/date_time.h"

namespace thornvale {

// The likes that the server tells of, by the uid that each record names, and whom the player liked
// today on this account.
class BepraisedDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::BePraised>,
                                public IBepraisedDataModule {
 public:
  const std::map<int64_t, DateTime>& IPraisedDic() override;
  int GetPraisedNum(int64_t uid) const override;
  void SavePraisedDicData(int64_t uid) override;
  bool IsCanPraised(int64_t uid) override;
  void SetPraiseinfo(const std::vector<Ref<protos::PraiseInfo>>& info) override;
  const std::vector<Ref<protos::PraiseInfo>>& GetPraiseinfo() const override;
  void ClearAllData(bool isShutDown) override;

 protected:
  void UpdateData(const std::vector<Ref<protos::BePraised>>& records, bool) override;

 private:
  std::optional<std::vector<Ref<protos::BePraised>>> serverDatas;
  // Each record as received, so that equal records of two updates both count.
  std::map<int64_t, std::vector<Ref<protos::BePraised>>> dic;
  std::vector<Ref<protos::PraiseInfo>> praiseinfoList;
  std::optional<std::map<int64_t, DateTime>> _IPraisedDic;
};

}  // namespace thornvale
