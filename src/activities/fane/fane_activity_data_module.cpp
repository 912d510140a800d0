/*
 * Keeps the fane's latest board from the server, with the hidden items and the stages worked out
 * from it. Requests are only posted; the answers come back through the handlers bound in
 * BindReplies, and each one replaces the whole board. OnData leads to InitDezaData, which builds
 * everything anew, while OnOpened leads to UpdateFaneData, which keeps the stage list as long as
 * the level stays the same. Local events then tell listeners to read the new state.
 */
#include "activities/fane/fane_activity_data_module.h"

#include <algorithm>

#include "activities/lottery/grid_lottery_groups.h"
#include "core/event_system.h"
#include "net/net_manager.h"
#include "protos/assets.h"
#include "protos/fane.h"

namespace thornvale {

FaneActivityDataModule::FaneActivityDataModule()
    : GridTermModule(ActivityType::FaneActivity,
                     {LocalMessageType::FaneActivityGetFinish,
                      LocalMessageType::FaneActivityCommonCostViGiftBean}) {}

void FaneActivityDataModule::ShutDown() {
  GridTermModule::ShutDown();
  // Without a board IsRunning answers false until the next reply brings one.
  faneDataBean = nullptr;
}

// The second argument, logError in the interface, has no effect here.
Ref<ActivityInfo> FaneActivityDataModule::GetActivityInfo(int instanceId, bool) const {
  return Info(instanceId);
}

// Changes nothing locally: the board moves on only when the reply reaches OnOpened.
void FaneActivityDataModule::OpenGridFaneActivity(const std::string& gridId) {
  protos::OpenGridFaneActivity_C request;
  request.grid = gridId;
  NetManager::Post(request);
}

bool FaneActivityDataModule::IsRunning(int instanceId) const {
  if (TermStarting(instanceId) && faneDataBean && faneDataBean->levelId > 0) return true;
  // Asking has an effect, so a handler of this event that asks again while nothing runs dispatches
  // it again.
  EventSystem::Instance().Dispatch(LocalMessageType::FaneActivityGetFinishEnd);
  return false;
}

std::map<std::string, Ref<protos::Assets>>
FaneActivityDataModule::GetFaneActivityGridHaveItemDataList() const {
  std::map<std::string, Ref<protos::Assets>> copy;
  for (const auto& [cell, assets] : FaneActivityGridHaveItemDataList) {
    // The assets are copied as well as the map, so a caller's change to a count does not reach the
    // module's own items.
    copy.emplace(cell, MakeRef<protos::Assets>(*assets));
  }
  return copy;
}

void FaneActivityDataModule::RequestServerData() {
  NetManager::Post(protos::TryGetFaneActivityData_C{});
}

void FaneActivityDataModule::BindReplies() {
  BindEvent(protos::TryGetFaneActivityData_C::kId, {this, &FaneActivityDataModule::OnData});
  BindEvent(protos::OpenGridFaneActivity_C::kId, {this, &FaneActivityDataModule::OnOpened});
}

// An item is known by the first cell it covers; a cell named twice keeps its first item.
void FaneActivityDataModule::TakeItems(std::string_view debugLog) {
  // Needs faneDataBean to be set. The list is built anew from each board, so items that the server
  // no longer sends disappear.
  FaneActivityGridHaveItemDataList.clear();
  for (const auto& item : faneDataBean->gameDataBean) {
    if (item->gridList.empty() || !item->assets) continue;
    // An item over "2_3" and "2_4" is filed under "2_3" alone.
    const std::string& cell = item->gridList.front();
    Log::Debug(debugLog, cell, item->assets->AssetsCid);
    FaneActivityGridHaveItemDataList.try_emplace(cell, item->assets);
  }
}

void FaneActivityDataModule::BuildStages() {
  FaneActivityStageData.clear();
  for (const auto& row : FaneActivity_Stage::All()) {
    // Both the group and the tag must match the board, since the table holds the stages of all of
    // them.
    if (row->groupId != faneDataBean->groupId || row->Tag != faneDataBean->tag) continue;
    FaneActivityStageData.push_back({row, std::ranges::count(faneDataBean->stageId, row->id) > 0});
  }
}

void FaneActivityDataModule::InitDezaData(const Ref<protos::FaneDataBean>& bean, bool isSendEvent) {
  faneDataBean = bean;
  TakeItems("000Init  有未翻的格子并且有奖励   Key: {0}, Value: {1}");
  BuildStages();
  // Sent after the items and stages are built, so listeners read the new board and not a mixture.
  if (isSendEvent) EventSystem::Instance().Dispatch(LocalMessageType::FaneActivityDataInit);
  FinishTest();
}

// A stage once paid stays paid; a new level brings its own stages.
void FaneActivityDataModule::UpdateFaneData(const Ref<protos::OpenGridFaneActivity_S>& reply,
                                            bool isInit) {
  faneDataBean = reply->faneDataBean;
  TakeItems("000Update  有未翻的格子并且有奖励   Key: {0}, Value: {1}");
  for (auto& stage : FaneActivityStageData) {
    if (std::ranges::count(faneDataBean->stageId, stage.FaneActivityStageConfig->id) > 0)
      stage.isGet = true;
  }
  // On a new level this goes out before BuildStages, so its listeners find the new board and items
  // but still the former level's stages.
  EventSystem::Instance().Dispatch(LocalMessageType::FaneActivityDataRefresh, reply);
  if (isInit) {
    BuildStages();
    FinishTest();
  }
  FinishTest();
}

void FaneActivityDataModule::OnData(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryGetFaneActivityData_S>(event);
  if (reply && reply->faneDataBean) InitDezaData(reply->faneDataBean, true);
}

// A reply without a board, or one that comes before any board, is not what the server answers
// to an opened cell, and changes nothing.
void FaneActivityDataModule::OnOpened(const EventObject& event) {
  const auto reply = ReplyOf<protos::OpenGridFaneActivity_S>(event);
  if (!reply || !reply->faneDataBean) return;
  // Compared before UpdateFaneData replaces the board, after which the two levels would be equal.
  // With no board held yet, the reply counts as a new level and its stages are built.
  const bool newLevel = !faneDataBean || faneDataBean->levelId != reply->faneDataBean->levelId;
  UpdateFaneData(reply, newLevel);
  FinishTest();
}

}  // namespace thornvale
