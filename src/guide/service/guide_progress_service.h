#pragma once

#include "core/system_service.h"
#include "services/guide/guide_progress.h"

namespace thornvale {

class ReplyHooks;

// Hands the foundation's questions about the guide's progress to GuideDataManager.
class GuideProgressService : public SystemService, public IGuideProgress {
 public:
  bool CheckLocalTaskInfo() const override;
  bool RecordsGuide() const override;
  void TakeLogin(int64_t uid, const protos::Updates& updates) override;
  void SaveItemToLocal(const std::vector<Ref<protos::Item>>& records) override;
  void SaveCurrency2Local(const std::vector<Ref<protos::Currency>>& records) override;
  void SaveUserData2Local(const std::vector<Ref<protos::User>>& records) override;
};

// The server's taking of the guide's summary: before its reply is applied the server keeps the
// player's data, and after it what the reply tells of the buildings is theirs.
void AddGuideSummaryHooks(ReplyHooks& hooks);

}  // namespace thornvale
