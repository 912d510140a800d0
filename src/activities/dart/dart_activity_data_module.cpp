/*
 * Keeps the dart board as the server last described it and passes the server's cost records on as
 * local events. A data reply rebuilds the prize rows and stages, while a throw's reply marks the
 * one row won and tests the stages again. Both paths store the server's bean before ReachStages
 * runs, because the stages are judged by the ids listed in it. Views read the state through the
 * interface and learn of changes from the dispatched events.
 */
#include "activities/dart/dart_activity_data_module.h"

#include <algorithm>

#include "activities/lottery/grid_lottery_groups.h"
#include "core/event_system.h"
#include "net/net_manager.h"
#include "protos/dart.h"
#include "protos/offer_records.h"

namespace thornvale {

// Records of other activity kinds go out as well; GridTermModule::OnCostVi picks its own by type.
void DartActivityUpdateModule::UpdateData(
    const std::vector<Ref<protos::CommonCostViGiftBean>>& list, bool) {
  for (const auto& record : list) {
    EventSystem::Instance().Dispatch(LocalMessageType::CommonCostViGiftBean, record);
  }
}

DartActivityDataModule::DartActivityDataModule()
    : GridTermModule(ActivityType::DartActivity,
                     {LocalMessageType::DartActivityGetFinish,
                      LocalMessageType::DartActivityCommonCostViGiftBean}) {}

void DartActivityDataModule::ShutDown() {
  GridTermModule::ShutDown();
  DartBeanData = nullptr;
}

Ref<ActivityInfo> DartActivityDataModule::GetActivityInfo(int instanceId, bool) const {
  return Info(instanceId);
}

void DartActivityDataModule::TryDartUse() { NetManager::Post(protos::TryDartUse_C{}); }

// A board of 30 rows still runs at 29 wins and stops at 30.
bool DartActivityDataModule::IsRunning(int instanceId) const {
  return TermStarting(instanceId) &&
         GridDataFishGetNum < static_cast<int>(DartActivityGridData.size());
}

void DartActivityDataModule::RequestServerData() { NetManager::Post(protos::TryGetDartData_C{}); }

void DartActivityDataModule::BindReplies() {
  BindEvent(protos::TryGetDartData_C::kId, {this, &DartActivityDataModule::OnData});
  BindEvent(protos::TryDartUse_C::kId, {this, &DartActivityDataModule::OnThrow});
}

// An id listed twice is a row won twice, and counts twice.
void DartActivityDataModule::InitDezaData(const Ref<protos::DartBean>& bean) {
  DartActivityGridData.clear();
  DartActivityStageData.clear();
  GridDataFishGetNum = 0;
  DartBeanData = bean;
  for (const auto& row : DartActivity_Grid::All()) {
    if (row->GroupId != bean->groupId || row->Tag != bean->tag) continue;
    const int wins = static_cast<int>(std::ranges::count(bean->getRewardIds, row->id));
    DartActivityGridData.push_back({row, wins > 0});
    GridDataFishGetNum += wins;
  }
  for (const auto& row : DartActivity_Stage::All()) {
    if (row->groupId == bean->groupId && row->Tag == bean->tag)
      DartActivityStageData.push_back({row, false});
  }
  // The stages were added as not reached, so this must come after both the bean and the list are
  // in place.
  ReachStages();
  EventSystem::Instance().Dispatch(LocalMessageType::DartActivityDataInit);
}

// A stage is reached by the number of wins, so it can also fall back.
void DartActivityDataModule::ReachStages() {
  // Counts the ids in the server's list, not the rows matched on this board. With 5 ids, a stage
  // of score 5 is reached and one of score 6 is not.
  const int wins = DartBeanData ? static_cast<int>(DartBeanData->getRewardIds.size()) : 0;
  for (auto& stage : DartActivityStageData) {
    stage.isGet = wins >= stage.DartActivityStageConfig->Score;
  }
}

// Expects DartBeanData to be the reply's bean already, as OnThrow sees to; otherwise the stages
// would lag one throw behind.
void DartActivityDataModule::UpdateDartData(const Ref<protos::TryDartUse_S>& reply) {
  for (auto& entry : DartActivityGridData) {
    if (entry.DartActivityGridConfig->id != reply->rewardId) continue;
    entry.isGet = true;
    ++GridDataFishGetNum;
  }
  ReachStages();
  // The refresh goes out before the finish, so that a listener has the last throw's reply before
  // it hears that the board is done.
  EventSystem::Instance().Dispatch(LocalMessageType::DartActivityDataRefresh, reply);
  FinishTest();
}

void DartActivityDataModule::OnData(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryGetDartData_S>(event);
  // A reply without a bean leaves the present board untouched.
  if (reply && reply->dartBean) InitDezaData(reply->dartBean);
}

void DartActivityDataModule::OnThrow(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryDartUse_S>(event);
  if (!reply || !reply->dartBean) return;
  DartBeanData = reply->dartBean;
  UpdateDartData(reply);
}

}  // namespace thornvale
