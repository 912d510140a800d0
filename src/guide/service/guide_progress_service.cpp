/*
 * Passes questions and saves about the guide's progress on to the GuideDataManager singleton, and
 * settles at login whether the guide runs on server data or local data. On the local path
 * TakeLogin hands the reply's tasks to the manager and may then have the guide service load its
 * local progress. The two summary hooks act on one reply id, one before and one after the reply is
 * applied.
 */
#include "guide/service/guide_progress_service.h"

#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "guide/guide_data_manager.h"
#include "net/record_times.h"
#include "net/reply_hooks.h"
#include "protos/envelope.h"
#include "protos/player_records.h"
#include "protos/system.h"
#include "protos/task_records.h"
#include "services/guide/guide_service.h"

namespace thornvale {
namespace {

// The island on which the guide runs on the server's data.
constexpr int kServerGuideInstance = 101008;

GuideDataManager& Progress() { return GuideDataManager::Instance(); }

void TakeSummary(const Ref<protos::Common_response_S>&) { Progress().SummaryTaken(); }

// What a newer reply has told of a building stands, as for any reply.
void KeepSummaryBuildings(const Ref<protos::Common_response_S>& reply) {
  if (!reply->updates) return;
  const auto fresh = RecordTimes::Instance().Fresh(reply->updates, reply->unixTime);
  GameApp::Resolve<IBuildingDataModule>()->LocalUpdateData(fresh->building, false);
}

}  // namespace

bool GuideProgressService::CheckLocalTaskInfo() const { return Progress().CheckLocalTaskInfo(); }

bool GuideProgressService::RecordsGuide() const { return Progress().IsRecordGuide; }

void GuideProgressService::TakeLogin(int64_t uid, const protos::Updates& updates) {
  GuideDataManager& guide = Progress();
  guide.SetUId(uid);
  // An empty user list counts as not being on the server's island, so such a login takes the local
  // path.
  const bool onServer =
      !updates.user.empty() && updates.user[0]->instanceId == kServerGuideInstance;
  // Both flags are set anew at each login, so no value from an earlier one lingers.
  guide.IsRecordGuide = guide.useServerData = onServer;
  if (onServer) return;
  const auto completed = updates.completedTask;
  guide.ParseServerTaskData(completed ? completed->taskIdList : std::vector<int>(), updates.Task,
                            updates.user);
  // When the check is true, GuideServiceImpl::OnLogin, which asks the same question, fills the
  // progress from the login reply instead.
  if (!guide.CheckLocalTaskInfo()) GameApp::Resolve<IGuideService>()->InitLocalGuideData();
}

void GuideProgressService::SaveItemToLocal(const std::vector<Ref<protos::Item>>& records) {
  Progress().SaveItemToLocal(records);
}

void GuideProgressService::SaveCurrency2Local(const std::vector<Ref<protos::Currency>>& records) {
  Progress().SaveCurrency2Local(records);
}

void GuideProgressService::SaveUserData2Local(const std::vector<Ref<protos::User>>& records) {
  Progress().SaveUserData2Local(records);
}

void AddGuideSummaryHooks(ReplyHooks& hooks) {
  constexpr int kSummary = protos::GuideFinish_S::kId;
  hooks.Add(kSummary, ReplyHooks::Stage::Before, &TakeSummary);
  hooks.Add(kSummary, ReplyHooks::Stage::After, &KeepSummaryBuildings);
}

}  // namespace thornvale
