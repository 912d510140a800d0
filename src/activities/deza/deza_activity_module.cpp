/*
 * Keeps the state of the Deza activity and turns the server's messages into rewards, tips and
 * events. A full record goes through InitDezaData, which rebuilds grids, stages and timers; later
 * changes go through UpdataActivityData, which edits that state grid by grid. Both end in a
 * broadcast for the views and the HUD. Rewards of finished tasks pass through a queue that
 * ShowTaskReward empties step by step, with itself as the callback of what it shows. Claims go out
 * as requests, and their answers update the stage states or the box state that isOpenFun and
 * GetRed read.
 */
#include "activities/deza/deza_activity_module.h"

#include <algorithm>

#include "activities/activity_post_times.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/container.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "protos/activity_records.h"
#include "protos/deza.h"
#include "tables/ActivityDeZa.h"
#include "tables/Champion.h"
#include "tables/EnterGame.h"
#include "tables/Item.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/assets_entry.h"
#include "util/string_extension.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr int64_t kPostGuardMs = 2000;
constexpr char kInstanceEntryView[] = "InstanceEntryView";

int SecondsUntil(int64_t unixMs) {
  return TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(unixMs));
}

// A delaying activity counts as running too, so requests and the open test do not stop at that
// state.
bool Runs() {
  const ActivityState state =
      Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::DezaActivity, 0);
  return state == ActivityState::Starting || state == ActivityState::Delaying;
}

// A photo card pack is shown by its own popup, not among the rewards.
std::vector<RewardTemplate> Templates(const std::vector<Ref<protos::Assets>>& assets,
                                      bool withoutPhotos) {
  std::vector<RewardTemplate> templates;
  for (const AssetsEntry& entry : ProtoToAssets(assets)) {
    if (withoutPhotos && entry.type == AssetsType::JouneryPhotos) continue;
    templates.emplace_back(entry);
  }
  return templates;
}

void RefreshRed() { RedManager::Instance().Refresh(RedConst::Main_Ui_DezaActivity_Center); }

}  // namespace

// Starts from an empty record rather than null, so dezaData can be read until ClearAllData sets it
// to null.
DeZaActivityModule::DeZaActivityModule() : dezaData(MakeRef<protos::ActivityDezaData>()) {}

void DeZaActivityModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::GetDezaTask_C::kId, {this, &DeZaActivityModule::OnTask});
  BindEvent(protos::GetDezaStageReward_C::kId, {this, &DeZaActivityModule::OnStageReward});
  BindEvent(protos::GetDezaBoxReward_C::kId, {this, &DeZaActivityModule::OnBoxReward});
  // A level-up or an activity start asks the server for a fresh full record; the answer arrives in
  // OnTask.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, &DeZaActivityModule::RequestActivityGiftData});
  BindEvent(RefreshActivityStart, {this, &DeZaActivityModule::RequestActivityGiftData});
  BindEvent(EVENT_NOT_IGNORE_CLOSE_VIEW, {this, &DeZaActivityModule::OnViewClosed});
}

// With the record gone, GroupConfig yields null, and through it GetRed returns 0 and EnterIcon an
// empty string; isOpenFun answers false from its own null test.
void DeZaActivityModule::ClearAllData(bool) {
  dezaData = nullptr;
  claimingStages.clear();
  dezaStateRewardData.clear();
}

void DeZaActivityModule::ShutDown() { ClearAllData(true); }

void DeZaActivityModule::InitDezaData(const Ref<protos::ActivityDezaData>& record) {
  if (!record) return;
  // The tip queue is emptied with the old state, but dezaTaskShowRewardQueue is left alone, so
  // rewards that still wait can be shown after the new record.
  dezaStateRewardData.clear();
  dezaTaskData.clear();
  dezaTaskShowTipQueue.clear();
  dezaData = record;
  ReadStages(*record);
  for (const auto& bean : record->dezaTaskBean) {
    // A null bean is skipped, and of two beans with the same grid the later one stands.
    if (bean) dezaTaskData.insert_or_assign(bean->gridId, bean);
  }
  // The timers are opened before the broadcast because the HUD entry reads endTimerid when it
  // refreshes on DezaDataInit.
  OpenTimers(*record);
  Broadcast(LocalMessageType::DezaDataInit);
}

// Two passes set the states, score first and claims second, so that a claim wins. With 50 points,
// stages at 30 and 60 start as 1 and 0; if the first one's id is in alreadyGetIdList, it then
// becomes 2.
void DeZaActivityModule::ReadStages(const protos::ActivityDezaData& record) {
  for (const auto& row : Champion_TimeLimit::All()) {
    if (row->groupId != record.groupId) continue;
    dezaStateRewardData.push_back(
        {.id = row->id, .config = row, .getState = record.curPoint >= row->Experience ? 1 : 0});
  }
  for (const int claimed : record.alreadyGetIdList) {
    for (auto& stage : dezaStateRewardData) {
      if (stage.id == claimed) stage.getState = 2;
    }
  }
}

// A second full record replaces the first, so the first one's timers must not fire as well.
void DeZaActivityModule::OpenTimers(const protos::ActivityDezaData& record) {
  CloseTimers();
  if (const int refresh = SecondsUntil(record.taskRefreshTime); refresh > 0) {
    refreshTimerid =
        Timer::OpenOneTimerWithSecond(static_cast<float>(refresh), {this, [this](const Payload&) {
                                                                      // The id is dropped first, as the timer has fired; a
                                                                      // full record in the answer to this request then
                                                                      // opens the next timers.
                                                                      refreshTimerid = 0;
                                                                      RequestActivityGiftData();
                                                                    }});
  }
  if (const int end = SecondsUntil(record.endTime); end > 0) {
    endTimerid = Timer::OpenOneTimerWithSecond(static_cast<float>(end),
                                               {this, [this](const Payload&) {
                                                  // The timer just announces the end; closing the view
                                                  // and refreshing the entry are left to the
                                                  // listeners.
                                                  endTimerid = 0;
                                                  Broadcast(LocalMessageType::DezaDataEnd);
                                                }});
  }
}

void DeZaActivityModule::CloseTimers() {
  for (int* id : {&refreshTimerid, &endTimerid}) {
    if (*id != 0) Timer::CloseOneTimer(*id);
    *id = 0;
  }
}

void DeZaActivityModule::UpdateData(const std::vector<Ref<protos::ActivityDezaDataBean>>& beans,
                                    bool) {
  UpdataActivityData(beans);
}

// Changes that come while no record is held (after a clear, before the next full record) have
// nowhere to go; the next full record brings them.
void DeZaActivityModule::UpdataActivityData(
    const std::vector<Ref<protos::ActivityDezaDataBean>>& beans) {
  if (dezaData) {
    // A bean without a task is skipped whole, its score and daily count included.
    for (const auto& bean : beans) {
      if (bean && bean->dezaTaskBean) ApplyGridChange(bean);
    }
    // Runs after the loop so that the stages are judged by the last score applied.
    MarkReachedStages();
  }
  Broadcast(LocalMessageType::DezaDataRefresh);
  RefreshRed();
}

void DeZaActivityModule::ApplyGridChange(const Ref<protos::ActivityDezaDataBean>& bean) {
  // Each bean carries the running totals, so the last one applied decides the values kept.
  dezaData->todayTaskNum = bean->todayTaskNum;
  dezaData->curPoint = bean->curPoint;
  const Ref<protos::DezaTaskBean>& task = bean->dezaTaskBean;
  const Ref<protos::DezaTaskBean>* known = dezaTaskData.Find(task->gridId);
  if (!known) {
    dezaTaskData.insert_or_assign(task->gridId, task);
    return;
  }
  // Finished means that the count is full while the grid still runs: 5 of 5 with gridState 1
  // queues a reward, 4 of 5 does not.
  if (task->curNum >= task->needNum && task->gridState == kGridRunning) QueueFinishedTask(bean);
  // The comparison needs the bean held so far, so it has to come before the assignment below,
  // which overwrites what known points to.
  if ((*known)->taskId != task->taskId) {
    dezaTaskShowTipQueue.push_back({.dezaTaskBean = task});
    Log::Debug("滴答系统   新增任务 tips  {0}", task->taskId);
  }
  dezaTaskData.insert_or_assign(task->gridId, task);
}

void DeZaActivityModule::QueueFinishedTask(const Ref<protos::ActivityDezaDataBean>& bean) {
  const auto config = GroupConfig();
  dezaTaskShowTipQueue.push_back({.itemConfig = config ? Item_items::Get(config->ScoreId) : nullptr,
                                  .dezaTaskBean = bean->dezaTaskBean,
                                  .flyNum = bean->getScoreNum});
  Log::Debug("滴答系统   完成任务 tips  {0}", bean->dezaTaskBean->taskId);
  dezaTaskShowRewardQueue.push_back(bean);
  ShowTaskReward();
}

void DeZaActivityModule::MarkReachedStages() {
  for (auto& stage : dezaStateRewardData) {
    // Moves 0 to 1 and touches no other state, so a claimed stage stays claimed when the score
    // changes.
    if (stage.getState == 0 && stage.config && stage.config->Experience <= dezaData->curPoint)
      stage.getState = 1;
  }
}

// While an island's entry is open the rewards wait; its closing shows them.
void DeZaActivityModule::ShowTaskReward() {
  if (dezaTaskShowRewardQueue.empty() || Game::UI()->IsOpened(kInstanceEntryView)) return;
  const Ref<protos::ActivityDezaDataBean> result = dezaTaskShowRewardQueue.front();
  // Taken off before it is shown, because the callbacks below call this method again and would
  // otherwise meet the same record.
  dezaTaskShowRewardQueue.pop_front();
  if (!result->assets.empty()) {
    DropHelper::Drop(DropSetting(ProtoToAssets(result->assets)),
                     {this, &DeZaActivityModule::ShowTaskReward});
  }
  if (!result->blindBoxAssets.empty()) ShowBlindBox(result);
}

// First the box itself, then what it held.
void DeZaActivityModule::ShowBlindBox(const Ref<protos::ActivityDezaDataBean>& result) {
  const auto task = ActivityDeZa_Data::Get(result->dezaTaskBean->taskId);
  const int box = task ? task->RewardBlindbox : 0;
  const std::vector<RewardTemplate> contents = Templates(result->blindBoxAssets, true);
  // The callback holds its own copy of contents, so the list is still there when the second window
  // opens.
  OpenView("RewardView",
           RewardModule({RewardTemplate(RewardDataType::Item, box, 1)},
                        {this, [this, contents] {
                           OpenView(
                               "RewardView",
                               RewardModule(contents, {this, &DeZaActivityModule::ShowTaskReward}));
                         }}));
}

void DeZaActivityModule::OnViewClosed(const EventObject& event) {
  if (event.m_eventData.Is<std::string>() && event.Data<std::string>() == kInstanceEntryView)
    ShowTaskReward();
}

void DeZaActivityModule::RequestActivityGiftData() {
  if (!Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(ActivityType::DezaActivity, 0) ||
      !Runs())
    return;
  const int kId = protos::GetDezaTask_C::kId;
  if (TimeUtil::GetServerSeconds() - UIUtil::GetActivityInfo_lastPostTime(kId) <= kPostGuardMs)
    return;
  UIUtil::SetActivityInfo_lastPostTime(kId);
  NetManager::Post(protos::GetDezaTask_C{});
}

// A stage is asked for once while its answer is on the way, and never once taken: the view draws it
// again only after the reward is shown.
void DeZaActivityModule::RequestGetStateReward(int giftId) {
  const auto stage =
      std::ranges::find(dezaStateRewardData, giftId, &DeZaActivityStateRewardData::id);
  if (stage != dezaStateRewardData.end() && stage->getState == 2) return;
  // insert reports false when the id is already waiting; OnStageReward and ClearAllData empty the
  // set.
  if (!claimingStages.insert(giftId).second) return;
  protos::GetDezaStageReward_C request;
  request.giftId = giftId;
  NetManager::Post(request);
}

void DeZaActivityModule::RequestGetBigReward() { NetManager::Post(protos::GetDezaBoxReward_C{}); }

void DeZaActivityModule::OnTask(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetDezaTask_S>();
  if (reply && reply->dezaData) InitDezaData(reply->dezaData);
}

// Any answer, taken or refused, ends the claims asked.
void DeZaActivityModule::OnStageReward(const EventObject& event) {
  claimingStages.clear();
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetDezaStageReward_S>();
  if (!reply) return;
  // The answer lists the ids claimed so far; stages outside it keep their state.
  for (auto& stage : dezaStateRewardData) {
    if (std::ranges::count(reply->alreadyGetIdList, stage.id) > 0) stage.getState = 2;
  }
  if (dezaData) dezaData->alreadyGetIdList = reply->alreadyGetIdList;
  const std::vector<Ref<protos::Assets>> box = reply->blindBoxAssets;
  OpenView("RewardView", RewardModule(Templates(reply->reward, true),
                                      {this, [this, box] {
                                         if (!box.empty())
                                           OpenView("RewardView",
                                                    RewardModule(Templates(box, false)));
                                         AnnounceRewardTaken();
                                         RefreshRed();
                                       }}));
}

void DeZaActivityModule::OnBoxReward(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetDezaBoxReward_S>();
  if (!reply) return;
  // Stored before RefreshRed and AnnounceRewardTaken, since both the red count and the open test
  // read boxState.
  if (dezaData) dezaData->boxState = reply->boxState;
  if (!reply->reward.empty()) DropHelper::Drop(DropSetting(ProtoToAssets(reply->reward)), {});
  if (!reply->blindBoxAssets.empty()) {
    OpenView("RewardView", RewardModule(Templates(reply->blindBoxAssets, false)));
  }
  RefreshRed();
  AnnounceRewardTaken();
}

void DeZaActivityModule::AnnounceRewardTaken() {
  // Once nothing is left to take, isOpenFun turns false and the end event goes out in place of a
  // refresh, which closes the view.
  Broadcast(isOpenFun(0) ? LocalMessageType::DezaDataRefresh : LocalMessageType::DezaDataEnd);
}

Ref<ActivityDeZa_Config> DeZaActivityModule::GroupConfig() const {
  return dezaData ? ActivityDeZa_Config::Get(dezaData->groupId) : nullptr;
}

std::string DeZaActivityModule::EnterIcon() const {
  const auto config = GroupConfig();
  return config ? config->icon : std::string();
}

bool DeZaActivityModule::AllGridsDone() const {
  return std::ranges::all_of(dezaTaskData,
                             [](const auto& grid) { return grid.second->gridState == kGridDone; });
}

bool DeZaActivityModule::isOpenFun(int) const {
  if (!Runs() || !dezaData || SecondsUntil(dezaData->endTime) <= 0) return false;
  const auto config = GroupConfig();
  if (!config) return false;
  // Any one thing left keeps the activity open. With every grid done, no box, and a staged group
  // whose stages are in states 2 and 1, stageLeft is true; once both are 2 the answer is false.
  const bool taskLeft = !AllGridsDone();
  const bool stageLeft =
      config->IsHaveStage == 1 &&
      std::ranges::any_of(dezaStateRewardData, [](const auto& s) { return s.getState != 2; });
  const bool boxLeft = config->IsHaveBox == 1 && dezaData->boxState != kBoxOpened;
  return taskLeft || stageLeft || boxLeft;
}

// An opened box no longer calls for the player.
int DeZaActivityModule::GetRed() const {
  const auto config = GroupConfig();
  // A group row implies a held record, so dezaData needs no null test below.
  if (!config) return 0;
  if (SecondsUntil(dezaData->endTime) > 0) {
    // States 2, 1, 1, 0 give a count of 2. The box adds nothing while stages wait to be claimed
    // and counts as 1 by itself.
    const auto claimable =
        std::ranges::count(dezaStateRewardData, 1, &DeZaActivityStateRewardData::getState);
    if (claimable > 0) return static_cast<int>(claimable);
  }
  if (config->IsHaveBox != 1 || dezaData->boxState == kBoxOpened) return 0;
  return AllGridsDone() ? 1 : 0;
}

bool DeZaActivityModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  return row && TryParseInt(row->data_params).has_value() && isOpenFun(0);
}

Payload DeZaActivityModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row ? row->data_param : 0);
}

std::vector<AssetsEntry> DeZaActivityModule::GetCurDezaDataReward(
    const ActivityDeZa_Data& curConfig, const ActivityDeZa_Config& activityDeZa_Config) const {
  // The order matters to the task cell, which fills its slots from the front: two row rewards, a
  // box and the score make four, and with three slots the score is the one left out.
  std::vector<AssetsEntry> rewards = CoverToMultassetsT(curConfig.Reward);
  if (curConfig.RewardBlindbox > 0)
    rewards.push_back(AssetsEntry::OfItem(curConfig.RewardBlindbox, 1));
  rewards.push_back(AssetsEntry::OfItem(activityDeZa_Config.ScoreId, curConfig.RewardIntegral));
  return rewards;
}

// Leads to the same InitDezaData as the answer to a request, so a record that comes this way also
// replaces the state as a whole.
void DeZaActivityInitModule::UpdateData(const Ref<protos::ActivityDezaData>& record, bool) {
  Injected<DeZaActivityModule>()->InitDezaData(record);
}

}  // namespace thornvale
