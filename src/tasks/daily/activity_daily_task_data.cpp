/*
 * Keeps a page of daily tasks and reward boxes for each activity, built by joining server replies
 * with table rows. Local events become requests, the replies change or replace a page, and a
 * response event then tells the listeners. SetUp has to fill activityRewardDic before any reply
 * comes, because a reply for an activity without box rows is refused. A second module holds the
 * server's counts of claimable tasks and boxes; they feed the red dots, and through CatchUpWith
 * they ask again for a page that has fallen behind.
 */
#include "tasks/daily/activity_daily_task_data.h"

#include <algorithm>

#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "net/prediction/data_cache_provider.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/daily_task.h"
#include "protos/task_records.h"
#include "tables/ActivityDailyTask.h"
#include "tables/EnterGame.h"
#include "tables/Unlock.h"
#include "tasks/main_task_module_impl.h"
#include "tasks/task_handler.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kModule[] = "ActivityDailyTaskDataModuleImpl";
constexpr char kRedPath[] = "Main.ActivityDaily.Center";
constexpr char kPageView[] = "ActivityDailyTaskView";
constexpr int kMainIsland = 100000;
constexpr int kUnlockRow = 121;
// The entry that counts for the red dot.
constexpr int kRedActivity = 0;
// The first path is the one that Loaded registers as kRedPath, so the two literals have to change
// together.
constexpr const char* kRedPaths[] = {"Main.ActivityDaily.Center", "Main.TaskSignCollection.Center",
                                     "Main.Hud_main.OperatingCenter", "Main.OperatingGift.Center"};

// Counts tasks that are ready but not yet claimed: the states GetState, UnReceive, UnReceive,
// UnFinished give 2. Claimed tasks stay out, which makes the result comparable with the server's
// taskNum.
int FinishedOn(const ActivityDailyData& page) {
  return static_cast<int>(std::ranges::count(page.tasklist, ActivityDailyState::UnReceive,
                                             &ActivityDailyTaskVO::taskstate));
}

// Without a user the level is 0, so an unlock row that asks for level 1 or more stays closed.
int OwnLevel() {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return self ? self->Level : 0;
}

}  // namespace

// The row must not be null. Members are initialised in the order of their declaration: taskhandler
// reads the row before it is moved into localDailyTaskData, and tasktype reads it from there
// afterwards. Reordering these fields in the class would make one of them read an empty reference.
ActivityDailyTaskVO::ActivityDailyTaskVO(const protos::DailyTask& record,
                                         Ref<ActivityDailyTask_Data> row)
    : taskId(record.taskID),
      taskhandler(MainTaskModule::CreateTaskHandler(static_cast<TaskType>(row->TaskType))),
      localDailyTaskData(std::move(row)),
      tasktype(static_cast<TaskType>(localDailyTaskData->TaskType)),
      taskstate(static_cast<ActivityDailyState>(record.taskState)),
      curNum(record.curNum),
      refreshTime(record.refreshTime) {}

std::string ActivityDailyTaskVO::GetTaskDesc() const {
  if (tasktype != TaskType::WatchAD && tasktype != TaskType::SignAD) return {};
  return Game::Localize(localDailyTaskData->Title, localDailyTaskData->TargetCount);
}

bool ActivityDailyTaskVO::GoToTip() const {
  return taskhandler && taskhandler->GotoTip(localDailyTaskData->TargetId);
}

// With a major city this is false for every kind. Without one it is true except for UnlockBuild
// and WatchAD, so SignAD gives true although it is also an ad kind.
bool ActivityDailyTaskVO::IsSkipLimitInstance() const {
  if (Injected<IInstanceDataModule>()->ExistMajorCity()) return false;
  return tasktype != TaskType::UnlockBuild && tasktype != TaskType::WatchAD;
}

// Null means that this page has no such box; both callers check for it, so a gift id that the page
// does not know is skipped.
Ref<ActivityDailyRewardVO> ActivityDailyData::Box(int id) const {
  for (const Ref<ActivityDailyRewardVO>& box : rewardlist) {
    if (box->localrewardData->id == id) return box;
  }
  return nullptr;
}

void ActivityDailyData::UpdateGetTask(const protos::GetDailyTaskReward_S& reply) {
  // The score is set first because the last loop compares the boxes with it.
  curScore = reply.curScore;
  for (const int id : reply.receiveTaskIdList) {
    for (const Ref<ActivityDailyTaskVO>& task : tasklist) {
      if (task->taskId == id) task->UpdateToGet();
    }
  }
  for (const int id : reply.receiveGiftIdList) {
    if (const auto box = Box(id)) box->UpdateToGet();
  }
  // Only boxes still short of their score can move up, so claimed ones stay claimed. When the
  // score goes from 40 to 60, a box at 50 becomes ready, one at 80 stays unfinished, and one at
  // exactly 60 is ready too.
  for (const Ref<ActivityDailyRewardVO>& box : rewardlist) {
    if (box->rewardstate == ActivityDailyState::UnFinished &&
        box->localrewardData->Integral <= curScore)
      box->UpdateToReceive();
  }
}

// Claiming a box marks that box alone; the score and the other boxes stay as they are.
void ActivityDailyData::UpdateGetReward(const protos::TryGetDailyTaskGift_S& reply) {
  if (const auto box = Box(reply.giftId)) box->UpdateToGet();
}

void ActivityDailyTaskDataModuleImpl::SetUp() {
  // Cleared first so that a second run does not list each box twice. DupID is the key that replies
  // are matched against with their activityId, and the rows keep the table's order within it.
  activityRewardDic.clear();
  for (const Ref<ActivityDailyTask_ActivityReward>& row : ActivityDailyTask_ActivityReward::All())
    activityRewardDic[row->DupID].push_back(row);
}

void ActivityDailyTaskDataModuleImpl::Loaded() {
  // IsRed ignores the sid it is given, so "noSid" serves here and in HaveRed merely to fill the
  // argument.
  RedManager::Instance().RegisterRedType(
      kRedPath, {this, [this](const std::string& sid) { return IsRed(sid); }}, "noSid");
}

void ActivityDailyTaskDataModuleImpl::subscribeEvents(EventSystem&) {
  // Replies are bound under the id of their request, the _C type, while the data in the package is
  // the _S type.
  BindEvent(protos::GetDailyTask_C::kId,
            {this, [this](const EventObject& event) {
               const auto& package = event.Data<NetResponsePackage>();
               const auto reply = package.GetData<protos::GetDailyTask_S>();
               if (!reply) return;
               // The reply is cached before it is applied, so it is stored even if TryGetDailyTask
               // then refuses its activity. The cache key holds no activity id.
               DataCacheProvider::Instance().SetCacheData(kMainIsland, protos::GetDailyTask_C::kId,
                                                          protos::Serialize(*reply));
               TryGetDailyTask(*reply);
             }});
  BindEvent(protos::GetDailyTaskReward_C::kId,
            {this, [this](const EventObject& event) {
               if (const auto reply =
                       event.Data<NetResponsePackage>().GetData<protos::GetDailyTaskReward_S>())
                 TryGetDailyTaskReward(*reply);
             }});
  BindEvent(protos::TryGetDailyTaskGift_C::kId,
            {this, [this](const EventObject& event) {
               if (const auto reply =
                       event.Data<NetResponsePackage>().GetData<protos::TryGetDailyTaskGift_S>())
                 TryGetDailyTaskGift(*reply);
             }});
  // The int picks the overload that sends a request; the reply handler above calls the one that
  // builds a page.
  BindEvent(LocalMessageType::RequestActivityDaliyTask,
            {this, [this](const EventObject& event) { TryGetDailyTask(event.Data<int>()); }});
  BindEvent(LocalMessageType::RequestGetTask,
            {this, [](const EventObject& event) {
               // The event may come without a request object; a default one is then posted. The
               // gift request below follows the same rule.
               const auto request = event.m_eventData.As<protos::GetDailyTaskReward_C>();
               NetManager::Post(protos::GetDailyTaskReward_C::kId,
                                request ? *request : protos::GetDailyTaskReward_C{});
             }});
  BindEvent(LocalMessageType::RequestGetReward,
            {this, [](const EventObject& event) {
               const auto request = event.m_eventData.As<protos::TryGetDailyTaskGift_C>();
               NetManager::Post(protos::TryGetDailyTaskGift_C::kId,
                                request ? *request : protos::TryGetDailyTaskGift_C{});
             }});
}

void ActivityDailyTaskDataModuleImpl::TryGetDailyTask(int activityId) {
  // The cache check decides only whether a debug line is written. The request goes out in both
  // cases.
  if (!DataCacheProvider::Instance().GetCacheData(kMainIsland, protos::GetDailyTask_C::kId))
    Log::Debug("{0}.TryGetDailyTask() 每日任务本地缓存是空的，重新请求数据", kModule);
  protos::GetDailyTask_C request;
  request.activityId = activityId;
  NetManager::Post(request);
}

void ActivityDailyTaskDataModuleImpl::TryGetDailyTask(const protos::GetDailyTask_S& reply) {
  const auto boxes = activityRewardDic.find(reply.activityId);
  if (boxes == activityRewardDic.end())
    return Log::Error("{0}.TryGetDailyTask() activityId={1}", kModule, reply.activityId);
  // A reply replaces the whole page, so a reference taken earlier keeps showing the old state. The
  // new page is stored before the event goes out, so a listener that calls GetDailyDataById
  // already gets it.
  const Ref<ActivityDailyData> page = BuildPage(reply, boxes->second);
  activityDailyDic[reply.activityId] = page;
  // With the page here, the remembered count is dropped, so CatchUpWith may ask again even for the
  // same number.
  catchingUp.erase(reply.activityId);
  EventSystem::Instance().Dispatch(LocalMessageType::ResponseActivityDailyTask, page);
}

// A task without its row ends the page there, boxes and all.
Ref<ActivityDailyData> ActivityDailyTaskDataModuleImpl::BuildPage(
    const protos::GetDailyTask_S& reply,
    const std::vector<Ref<ActivityDailyTask_ActivityReward>>& boxes) {
  const auto page = MakeRef<ActivityDailyData>();
  page->curScore = reply.curScore;
  page->activityid = reply.activityId;
  for (const Ref<protos::DailyTask>& task : reply.dailyTaskList) {
    const Ref<ActivityDailyTask_Data> row = ActivityDailyTask_Data::Get(task->taskID);
    if (!row) {
      Log::Error("{0}() taskId={1}, localDailyTaskData is null!", kModule, task->taskID);
      // The tasks read so far are kept, but rewardlist stays empty and maxScore stays 0, and the
      // caller stores and announces this page like any other.
      return page;
    }
    page->tasklist.push_back(MakeRef<ActivityDailyTaskVO>(*task, row));
  }
  for (const Ref<ActivityDailyTask_ActivityReward>& row : boxes) {
    // Takes the highest score among the boxes, whatever the order of the rows: 20, 80, 50 gives
    // 80.
    page->maxScore = std::max(page->maxScore, row->Integral);
    const auto box = MakeRef<ActivityDailyRewardVO>();
    box->localrewardData = row;
    box->activityid = reply.activityId;
    // The list of claimed gifts is checked before the score, since a claimed box usually also has
    // enough score and would otherwise show as ready again.
    if (std::ranges::count(reply.receiveGiftIdList, row->id) > 0) {
      box->rewardstate = ActivityDailyState::GetState;
    } else {
      // Reaching the score is enough: with curScore 60, boxes at 50 and 60 are ready and one at 80
      // is unfinished.
      box->rewardstate = reply.curScore < row->Integral ? ActivityDailyState::UnFinished
                                                        : ActivityDailyState::UnReceive;
    }
    page->rewardlist.push_back(box);
  }
  return page;
}

void ActivityDailyTaskDataModuleImpl::TryGetDailyTaskReward(
    const protos::GetDailyTaskReward_S& reply) {
  // A claim can only be applied to a page that has already come. Otherwise the reply is logged and
  // no response event goes out.
  const auto page = activityDailyDic.find(reply.activityId);
  if (!activityRewardDic.contains(reply.activityId) || page == activityDailyDic.end())
    return Log::Error("{0}.TryGetDailyTaskReward() activityId={1}", kModule, reply.activityId);
  // The page is changed in place, so everyone who holds the reference sees the claim. The event
  // carries a copy of the reply, not the page.
  page->second->UpdateGetTask(reply);
  EventSystem::Instance().Dispatch(LocalMessageType::ResponseGetTask,
                                   MakeRef<protos::GetDailyTaskReward_S>(reply));
}

void ActivityDailyTaskDataModuleImpl::TryGetDailyTaskGift(
    const protos::TryGetDailyTaskGift_S& reply) {
  const auto page = activityDailyDic.find(reply.activityId);
  if (!activityRewardDic.contains(reply.activityId) || page == activityDailyDic.end())
    return Log::Error("{0}.TryGetDailyTaskGift() activityId={1}", kModule, reply.activityId);
  page->second->UpdateGetReward(reply);
  EventSystem::Instance().Dispatch(LocalMessageType::ResponseGetReward,
                                   MakeRef<protos::TryGetDailyTaskGift_S>(reply));
}

// The server counts what the player gathers while the page is open, a gift collected over it
// included; a page left as it was would show a finished task unfinished, and the claim, which takes
// every finished task, would then pay one that the page said was still to do. Claims only lower the
// server's count, so a claim's own reply asks for nothing.
void ActivityDailyTaskDataModuleImpl::CatchUpWith(
    const std::vector<Ref<protos::DailyTaskCanGetNum>>& counts) {
  // Pages are brought up to date only while the view is open; a closed one costs no requests.
  if (!Game::UI()->IsOpened(kPageView)) return;
  for (const auto& [activityId, page] : activityDailyDic) {
    const auto count =
        std::ranges::find(counts, activityId, &protos::DailyTaskCanGetNum::activityId);
    // Only a higher count from the server matters: a page with 1 finished task is asked for again
    // at a count of 3, but not at 1 or 0. An activity missing from the counts is passed over.
    if (count == counts.end() || (*count)->taskNum <= FinishedOn(*page)) continue;
    // The page's reply brings the count again, before the page itself.
    const auto [asked, first] = catchingUp.try_emplace(activityId, (*count)->taskNum);
    // Stops a loop of requests and counts. A first count of 3 is stored and asked for, another 3
    // before the page comes is skipped, and a 4 replaces it and asks once more.
    if (!first && asked->second == (*count)->taskNum) continue;
    asked->second = (*count)->taskNum;
    TryGetDailyTask(activityId);
  }
}

// Tasks that wait to be claimed count as finished here, and so does a page with an empty task
// list. Without any page the answer is false.
bool ActivityDailyTaskDataModuleImpl::IsFinish() const {
  if (activityDailyDic.empty()) return false;
  const auto& tasks = activityDailyDic.begin()->second->tasklist;
  return std::ranges::none_of(tasks, [](const Ref<ActivityDailyTaskVO>& task) {
    return task->taskstate == ActivityDailyState::UnFinished;
  });
}

Ref<ActivityDailyData> ActivityDailyTaskDataModuleImpl::GetDailyDataById(int activityId) const {
  const auto page = activityDailyDic.find(activityId);
  return page == activityDailyDic.end() ? nullptr : page->second;
}

// The parameter plays no part: every activity opens at the level of the same unlock row, and a
// missing row means closed.
bool ActivityDailyTaskDataModuleImpl::IsOpen(int) const {
  const Ref<Unlock_Data> row = Unlock_Data::Get(kUnlockRow);
  return row && OwnLevel() >= row->Level;
}

// Tasks and boxes are added up, so 2 tasks and 1 box give 3. The numbers come from the server's
// counts, not from the stored pages, so the dot works before any page was asked for.
int ActivityDailyTaskDataModuleImpl::IsRed(const std::string&) const {
  const auto entry = Injected<ActivityDailyTaskModule>()->GetdataByActivityId(kRedActivity);
  if (!entry || (entry->taskNum < 1 && entry->giftNum < 1)) return 0;
  return entry->taskNum + entry->giftNum;
}

bool ActivityDailyTaskDataModuleImpl::IsPopup(const Ref<EnterGame_Popup>& row) {
  // A data_param of 0 is treated as a faulty row and logged before the cast. For the others, the
  // popup shows when that operating item has at least one red point.
  if (row->data_param == 0) {
    Log::Error("{0}.IsPopup() id={1}, data_param={2}", kModule, row->id, row->data_param);
    return false;
  }
  return Injected<IOperatingCenterImp>()->GetRedPointNum(
             static_cast<OperatingItemType>(row->data_param)) > 0;
}

Ref<protos::DailyTaskCanGetNum> ActivityDailyTaskModule::GetdataByActivityId(int activityid) const {
  const auto found =
      std::ranges::find(dailytaskCangetList, activityid, &protos::DailyTaskCanGetNum::activityId);
  return found == dailytaskCangetList.end() ? nullptr : *found;
}

void ActivityDailyTaskModule::UpdateData(const std::vector<Ref<protos::DailyTaskCanGetNum>>& list,
                                         bool) {
  // The list is replaced as a whole, so an activity that is no longer in it has no count. This
  // comes before the refresh because IsRed reads the stored list. The login flag is ignored, so a
  // login sync is handled like any other update.
  dailytaskCangetList = list;
  for (const char* path : kRedPaths) RedManager::Instance().Refresh(path, "");
  Injected<ActivityDailyTaskDataModuleImpl>()->CatchUpWith(list);
}

}  // namespace thornvale
