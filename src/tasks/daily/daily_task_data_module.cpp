/*
 * Keeps the board's last known state from the server and answers questions about it from that
 * copy. A request or claim is only posted here; the replies come back as events, which overwrite
 * the fields, recount the claimable tasks and refresh the red point. A board reply also restarts
 * the countdown that asks for the next board.
 */
#include "tasks/daily/daily_task_data_module.h"

#include <algorithm>

#include "buildings/red/red_manager.h"
#include "config/common_cfg.h"
#include "core/event_object.h"
#include "core/timer.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/daily_task.h"

namespace thornvale {

namespace {

constexpr char kOpenLevelKey[] = "DailyTaskBoardLevel";
constexpr int kNeverOpen = 1000;

}  // namespace

int DailyTaskDataModule::OpenLevel() {
  const int level = CommonCfg::Instance().GetInt(kOpenLevelKey);
  // A missing or non-positive setting closes the board: a level 30 player is then measured against
  // 1000.
  return level > 0 ? level : kNeverOpen;
}

bool DailyTaskDataModule::IsOpen() {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  return self && self->Level >= OpenLevel();
}

void DailyTaskDataModule::RequestBoard() const { NetManager::Post(protos::TaskDarty_C()); }

void DailyTaskDataModule::Claim(ClaimKind kind, int id) {
  const std::pair claim{kind, id};
  // The kind is part of the key, so box 3 and task 3 do not block each other.
  if (!_claimsOnTheirWay.insert(claim).second) return;
  const auto answered = [this, claim] { _claimsOnTheirWay.erase(claim); };
  protos::TakeOutResult_C request;
  request.taskType = static_cast<int>(kind);
  request.taskOutId = id;
  // Both handlers take the claim out of the set; if one did not, the same claim would be dropped
  // until ClearAllData.
  NetManager::Post(request, {this, [answered](const auto&) { answered(); }},
                   {this, [answered](int) { answered(); }});
}

void DailyTaskDataModule::Loaded() {
  RedManager::Instance().RegisterRedType(
      kRedPath, {this, [this](const std::string&) { return GetRedCount(); }}, "noSid");
}

// The HUD's button shows at once what waits to be claimed.
void DailyTaskDataModule::OnLoginCallBack() {
  if (IsOpen()) RequestBoard();
}

void DailyTaskDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::TaskDarty_C::kId,
            {this, [this](const EventObject& event) {
               const auto& package = event.Data<NetResponsePackage>();
               if (const auto reply = package.GetData<protos::TaskDarty_S>())
                 refrashDailyTask(*reply);
             }});
  BindEvent(protos::TakeOutResult_C::kId,
            {this, [this](const EventObject& event) {
               const auto& package = event.Data<NetResponsePackage>();
               if (const auto reply = package.GetData<protos::TakeOutResult_S>())
                 upDataDailyTask(*reply);
             }});
}

void DailyTaskDataModule::refrashDailyTask(const protos::TaskDarty_S& reply) {
  dayLiveness = reply.dayLiveness;
  taskList = reply.taskList;
  dayLivenessList = reply.dayLivenessList;
  // Zeroing the field as the old timer closes keeps a single countdown, however many board replies
  // arrive.
  Timer::CloseOneTimer(std::exchange(_dailtyTimer, 0));
  _dailtyTimer = Timer::OpenOneTimerWithSecond(static_cast<float>(reply.daySecond),
                                               {this, [this](const Payload&) {
                                                  _dailtyTimer = 0;
                                                  RequestBoard();
                                                }});
  CountRed();
}

void DailyTaskDataModule::upDataDailyTask(const protos::TakeOutResult_S& reply) {
  dayLiveness = reply.dayLiveness;
  // An empty list means no change here, while a filled one replaces the held list whole.
  if (!reply.taskList.empty()) taskList = reply.taskList;
  if (!reply.dayLivenessList.empty()) dayLivenessList = reply.dayLivenessList;
  CountRed();
}

void DailyTaskDataModule::CountRed() {
  // Boxes are not counted and null tasks are skipped: states -2, -2, -1, 1 give 2. The number is
  // stored before Refresh because the callback registered in Loaded reads it.
  _curShowRedNum = static_cast<int>(std::ranges::count_if(
      taskList, [](const auto& task) { return task && task->takeOutState == kClaimable; }));
  RedManager::Instance().Refresh(kRedPath);
}

void DailyTaskDataModule::ClearAllData(bool) {
  // A countdown left running would request the board after its data is gone.
  Timer::CloseOneTimer(std::exchange(_dailtyTimer, 0));
  dayLiveness = 0;
  dayLivenessList.clear();
  taskList.clear();
  _claimsOnTheirWay.clear();
  _curShowRedNum = 0;
}

}  // namespace thornvale
