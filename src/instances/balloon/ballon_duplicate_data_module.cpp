/*
 * Keeps the server's balloon flight records, task ids and progress, and opens the task view when
 * tasks arrive. Records come with the login or an info reply, and both paths end in Store, which
 * resets progress. A task reply then sets the task ids, the chosen type and its progress before
 * OpenTaskView runs, because the view reads them back through the getters. The login also arms a
 * timer that requests the records again.
 */
#include "instances/balloon/ballon_duplicate_data_module.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/battle_boss_selected_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/store/store_counts.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/duplicate.h"
#include "protos/login.h"
#include "services/guide/guide_service.h"
#include "tables/BallonDuplicate.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kShowView[] = "BallonDuplicateShowView";
constexpr char kTaskView[] = "BallonDuplicateTaskView";
// The task view compares progress with a task's Chater, so -1 keeps a task closed whenever its
// Chater is 0 or more.
constexpr int kNotFetched = -1;

// The guides that lead the player through a balloon flight open the task view themselves.
constexpr std::array<std::string_view, 4> kFlightGuides = {"tianshidiaosu", "emamadao_0",
                                                           "nanguadao_0", "shenlingdao_0"};

bool AFlightGuideRuns() {
  const auto guide = Game::Guide();
  return std::ranges::any_of(kFlightGuides, [&](std::string_view group) {
    return guide->IsRunningGuideGroup(std::string(group));
  });
}

void RefreshRed() { RedManager::Instance().Refresh(RedConst::farm_ballonduplicate, ""); }

}  // namespace

void BallonDuplicateDataModule::Loaded() {
  CanFight = true;
  _bossDataModule = GameApp::Resolve<BattleBossSelectedDataModule>();
  _allDuplicateShow.clear();
  _allTask.clear();
  _allDuplicateTypeDic.clear();
}

void BallonDuplicateDataModule::subscribeEvents(EventSystem&) {
  // Replies are bound under the id of the request message, ending in _C, while the handlers read
  // the matching _S message from the payload.
  BindEvent(LocalMessageType::LoginSuccessful, {this, &BallonDuplicateDataModule::OnLogin});
  BindEvent(protos::GetBallonDuplicateInfo_C::kId, {this, &BallonDuplicateDataModule::OnInfo});
  BindEvent(protos::GetBallonDuplicateTask_C::kId, {this, &BallonDuplicateDataModule::OnTasks});
}

void BallonDuplicateDataModule::ClearAllData(bool) {
  Timer::CloseOneTimer(std::exchange(_refreshTimerId, 0));
  _refreshTime = 0;
  _curChooseTaskType = 0;
  _curChooseTaskId = 0;
  _curChooseBossId = 0;
}

// False with no records too, which is why WaitsForRenewal tests for an empty map itself. One type
// at 2 of 3 is enough for true; a type at 3 of 3 does not count.
bool BallonDuplicateDataModule::isChallengeChance() const {
  return std::ranges::any_of(_allDuplicateShow, [](const auto& entry) {
    return entry.second->curCount < entry.second->allCount;
  });
}

int BallonDuplicateDataModule::GetRefreshSeconds() const {
  const int64_t left = _refreshTime - TimeUtil::GetServerSeconds();
  return left > 0 ? static_cast<int>(left / 1000) : 0;
}

std::map<int, Ref<protos::GetBallonDuplicateInfoItem>> BallonDuplicateDataModule::AllDuplicateShow()
    const {
  return _allDuplicateShow;
}

std::vector<Ref<BallonDuplicate_Boss>> BallonDuplicateDataModule::GetBossList(
    int type, bool levelLimit) const {
  const int level = PlayerLevel();
  std::vector<Ref<BallonDuplicate_Boss>> tasks;
  for (const auto& row : BallonDuplicate_Boss::All()) {
    if (row->Type == type && (!levelLimit || row->BossPosFingting <= level)) tasks.push_back(row);
  }
  return tasks;
}

Ref<protos::GetBallonDuplicateInfoItem> BallonDuplicateDataModule::CurChooseInfo() const {
  const auto found = _allDuplicateShow.find(_curChooseTaskType);
  return found == _allDuplicateShow.end() ? nullptr : found->second;
}

void BallonDuplicateDataModule::OnLogin(const EventObject& event) {
  const auto login = event.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
  if (!login || login->getBallonDuplicateInfoItem.empty()) return;
  auto items = login->getBallonDuplicateInfoItem;
  std::ranges::sort(items, {}, [](const auto& item) { return item->tableType; });
  // After the sort the front item has the lowest tableType, and its time is used for the whole
  // list. The empty check above is what makes front() valid.
  ArmRefresh(items.front()->nextRefreshTime);
  Store(items);
}

// Only the login's flights arm the renewal; later ones come from the views' requests.
void BallonDuplicateDataModule::ArmRefresh(int64_t nextRefreshTime) {
  _refreshTime = nextRefreshTime;
  // The exchange zeroes the field while handing over the old id, so a second login replaces the
  // timer instead of adding one.
  Timer::CloseOneTimer(std::exchange(_refreshTimerId, 0));
  const int seconds = GetRefreshSeconds();
  if (seconds < 1) return;
  _refreshTimerId = Timer::OpenOneTimerWithSecond(
      static_cast<float>(seconds), {this, [this](const Payload&) {
                                      Timer::CloseOneTimer(std::exchange(_refreshTimerId, 0));
                                      NetManager::Post(protos::GetBallonDuplicateInfo_C());
                                    }});
}

void BallonDuplicateDataModule::OnInfo(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetBallonDuplicateInfo_S>();
  if (!reply) return;
  auto items = reply->itemInfo;
  std::ranges::sort(items, {}, [](const auto& item) { return item->tableType; });
  Store(items);
}

void BallonDuplicateDataModule::Store(
    const std::vector<Ref<protos::GetBallonDuplicateInfoItem>>& items) {
  for (const auto& item : items) {
    // Progress returns to -1 even for a type whose tasks were fetched before, until OnTasks stores
    // its next reply. Types absent from the items keep their old entries.
    _allDuplicateTypeDic[item->tableType] = kNotFetched;
    _allDuplicateShow[item->tableType] = item;
  }
  RefreshRed();
}

void BallonDuplicateDataModule::OnTasks(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetBallonDuplicateTask_S>();
  if (!reply) return;
  _allTask = reply->taskInfo;
  // The view lays the tasks out in this order and by default picks the last open one, so ascending
  // ids matter.
  std::ranges::sort(_allTask);
  _curChooseTaskType = reply->taskType;
  _allDuplicateTypeDic[reply->taskType] = reply->state;
  Game::UI()->CloseView(kShowView);
  OpenTaskView();
}

void BallonDuplicateDataModule::OpenTaskView() {
  if (AFlightGuideRuns()) return;
  // Under another guide the view opens at once without a payload, so it preselects no task and
  // _curChooseBossId is kept.
  if (Game::Guide()->HasGoingGuide()) {
    OpenView(kTaskView);
    return;
  }
  // The field is read and reset to 0 as the entry is queued, so a preselection serves one opening.
  // The view matches the value against task ids.
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting(kTaskView, Payload(std::exchange(_curChooseBossId, 0)))
          .Tagged("show face gift"));
}

std::vector<int> BallonTaskBosses(const BallonDuplicate_Boss& task) {
  std::vector<int> ids;
  // "101|102|103" gives 101, 102 and 103; the fight starts from the first, while the view shows
  // the last.
  for (const auto& part : Split(task.Boss, '|')) ids.push_back(engine::ParseInt(part));
  return ids;
}

std::vector<int> BallonChosenTaskBosses() {
  const auto task =
      BallonDuplicate_Boss::Get(Injected<BallonDuplicateDataModule>()->CurChooseTaskId());
  return task ? BallonTaskBosses(*task) : std::vector<int>{};
}

}  // namespace thornvale
