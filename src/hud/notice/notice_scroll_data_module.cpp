/*
 * Feeds the scrolling notice banner. Broadcasts from the server and notices of activities first
 * settle their record of the day, then wait for their start and enter the official queue. Notices
 * about players come off three stacks, a limited number at a time, into a queue of their own that
 * is served after the official one. CheckShowNotice opens the banner on the front notice, and
 * playend, once that has run, updates records and queues and checks again. The stored records must
 * be loaded before notices are admitted, or one already shown today would count as new.
 */
#include "hud/notice/notice_scroll_data_module.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/system_config_info.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/text.h"
#include "hud/notice/notice_scroll_tip.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/system.h"
#include "services/guide/guide_service.h"
#include "tables/Common.h"
#include "tables/LimitTimeActivity.h"
#include "ui/ui_service.h"
#include "util/time_ex.h"
#include "world/regions/unlock_manager.h"

namespace thornvale {
namespace {

constexpr int kDisplayRow = 326;
constexpr int kDuplicateActivity = 2;
constexpr char kBanner[] = "NoticeScrollTip";
constexpr char kStoryOver[] = "StoryOverView";
// While one of these is open the banner would cover it or be covered.
constexpr const char* kBlockingViews[] = {"NetLoading",
                                          "StoryVideoView",
                                          "StoryOverView",
                                          "ShopMallView",
                                          "ActivityGiftDuplicateView",
                                          "ActivityCollectionView",
                                          "WorkNodeView_StoryDialogView2",
                                          "MovieView",
                                          "ActivityGiftView",
                                          "FishingView"};

int64_t SecondsUntil(int64_t serverMilliseconds) {
  const int64_t left = TimeUtil::SecondsUntil(serverMilliseconds);
  // A moment already past counts as zero, so a start that gives 0 is due and an end that gives 0
  // is over.
  return std::max<int64_t>(left, 0);
}

int PlayerLevel() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // Without a user the level is 0, so activities that need a higher one are passed over until a
  // later call.
  return user ? user->Level : 0;
}

bool SameOrLaterDay(const DateTime& a, const DateTime& b) {
  // Compares calendar days and ignores the time of day; the larger unit decides first. 1 March at
  // 00:05 against 1 March at 23:50 gives true, while 31 January against 1 February gives false,
  // although 31 is above 1.
  if (a.Year() != b.Year()) return a.Year() > b.Year();
  if (a.Month() != b.Month()) return a.Month() > b.Month();
  return a.Day() >= b.Day();
}

}  // namespace

NoticeScrollData::NoticeScrollData(const ActivityInfo& activity,
                                   const LimitTimeActivity_LimitTime& row)
    : id(activity.activityDataInfo->icon),
      noticeScrollType(static_cast<int>(NoticeScrollType::ActivityOpenType)),
      showCount(row.showCount),
      message(Game::Localize(row.noticeMessage)),
      startTime(activity.activityDataInfo->startTime),
      endTime(activity.activityDataInfo->endTime),
      delayTime(row.delayTime),
      weight(static_cast<int>(NoticeScrollType::ActivityOpenType)),
      playspeed(row.playSpeed) {}

NoticeScrollData::NoticeScrollData(int64_t _id, int _noticeScrollType, int _showcount,
                                   std::string _message, float _speed, int64_t _startTime,
                                   int _delaytime)
    : id(_id),
      noticeScrollType(_noticeScrollType),
      showCount(_showcount),
      message(std::move(_message)),
      startTime(_startTime),
      delayTime(_delaytime),
      weight(_noticeScrollType),
      playspeed(_speed) {}

NoticeScrollData::NoticeScrollData(const protos::broadcastData& broadcast)
    : id(broadcast.id),
      noticeScrollType(static_cast<int>(NoticeScrollType::OfficialType)),
      showCount(broadcast.showCount),
      message(broadcast.message),
      startTime(broadcast.startTime),
      endTime(broadcast.endTime),
      delayTime(broadcast.delayTime),
      weight(static_cast<int>(NoticeScrollType::OfficialType)),
      grade(broadcast.grade) {}

Ref<NoticeScrollData> NoticeScrollDataModuleImpl::GetNoticeScrollData() const {
  // The notice is looked at and stays in the queue; playend takes it out after it has run.
  return allOfficialNoticeDatas.empty() ? nullptr : allOfficialNoticeDatas.front();
}

Ref<NoticeScrollData> NoticeScrollDataModuleImpl::GetPlayerNoticeScrollData() const {
  return PlayPlayerNoticeDataList.empty() ? nullptr : PlayPlayerNoticeDataList.front();
}

void NoticeScrollDataModuleImpl::Loaded() {
  const auto row = Common_items::Get(kDisplayRow);
  if (!row) return;
  // The value holds the seconds between two rounds of player notices and the number let through in
  // a round: "5_3" would mean 5 seconds and 3 notices. A missing row or part leaves the member's
  // own default; a part that is not a number makes the conversion throw.
  const auto parts = Split(row->value, '_');
  if (!parts.empty()) _displayInterval = std::stof(parts.at(0));
  if (parts.size() > 1) _displayNumber = std::stoi(parts.at(1));
}

// The records of earlier runs, so that a notice shown today is not shown again after a restart.
void NoticeScrollDataModuleImpl::OnLoginCallBack() {
  LocalStorageNoticeData = Game::Storage()->UserLoad<Records>(StorageTag::NoticeLocalData, {});
}

void NoticeScrollDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetBroadcast_C::kId);
  BindEvent(LocalMessageType::EVENT_CLOSE_VIEW);
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP);
  BindEvent(LocalMessageType::CC_CHECK_PLAYNOTICE);
}

void NoticeScrollDataModuleImpl::handleEvent(const EventObject& event) {
  // Events that arrive during a switch of instance are dropped, not kept for later.
  if (Injected<IInstanceDataModule>()->IsSwitching) return;
  if (event.Is(protos::GetBroadcast_C::kId)) {
    // The server's reply arrives under the id of its request, so the payload is checked before it
    // is read as a response.
    if (!event.m_eventData.Is<NetResponsePackage>()) return;
    if (const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetBroadcast_S>()) {
      OnBroadcastList(*reply);
    }
    return;
  }
  switch (event.Type()) {
    case LocalMessageType::EVENT_CLOSE_VIEW:
      // A closed view may have been what blocked the banner, so the queues are checked again,
      // except after the story's closing view.
      if (event.m_eventData.GetOr<std::string>() != kStoryOver) CheckShowNotice();
      break;
    case LocalMessageType::EVENT_ACCOUNT_LEVEL_UP:
      // The new level may reach the UnLockLv of rows passed over before. The list goes in as a
      // copy because the callee overwrites `activityList` itself.
      ActivityInfosNotice(std::vector(activityList));
      break;
    case LocalMessageType::CC_CHECK_PLAYNOTICE:
      // From here on, newly queued notices open the banner by themselves; until then they just
      // wait in their queues.
      isFirstEnterGame = true;
      CheckShowNotice();
      break;
    default:
      break;
  }
}

void NoticeScrollDataModuleImpl::PostNoticeData() {
  NetManager::Post(protos::GetBroadcast_C(),
                   {this, [this](const Ref<protos::GetBroadcast_S>& reply) {
                      if (reply) OnBroadcastList(*reply);
                    }});
}

void NoticeScrollDataModuleImpl::OnBroadcastList(const protos::GetBroadcast_S& reply) {
  for (const auto& broadcast : reply.broadcastList) {
    const auto notice = MakeRef<NoticeScrollData>(*broadcast);
    // A notice that is to be shown less than once gets neither a record nor a place in the queue.
    if (notice->showCount < 1) continue;
    TakeRecordAndAdmit(notice);
  }
  // Sorting waits until the whole list has been admitted, since admission appends at the end.
  SortOfficialQueue(true);
  SaveRecords();
}

// A record of an earlier day starts the count again.
void NoticeScrollDataModuleImpl::TakeRecordAndAdmit(const Ref<NoticeScrollData>& notice) {
  const auto found = LocalStorageNoticeData.find(notice->id);
  if (found == LocalStorageNoticeData.end()) {
    // The record has to exist before the admission below, which lets go of a notice without one.
    // Its count starts at 0, and the start time stands in until playend writes the time of the
    // showing.
    LocalStorageNoticeData[notice->id] = {
        .id = notice->id, .curCount = notice->curCount, .lastShowTime = notice->startTime};
  } else if (!SameOrLaterDay(CreateDateTimeFromJavaMillis(found->second.lastShowTime),
                             DateTime::Now())) {
    // For example, a notice shown five times yesterday goes back to 0 and may play again, while
    // one shown today keeps its 5 and is turned away below.
    found->second.curCount = 0;
    found->second.lastShowTime = notice->startTime;
  }
  SetPlayOrCountdownList(notice);
}

void NoticeScrollDataModuleImpl::SetPlayOrCountdownList(const Ref<NoticeScrollData>& data) {
  if (const int64_t wait = SecondsUntil(data->startTime); wait > 0) {
    // The timer calls this same method again, so the end, the record and the queue are judged at
    // the start and not now. The callback holds a reference to the notice, which keeps it alive
    // during the wait.
    data->timerid = Timer::OpenOneTimerWithSecond(
        static_cast<float>(wait),
        {this, [this, data](const Payload&) { SetPlayOrCountdownList(data); }});
    return;
  }
  const auto record = LocalStorageNoticeData.find(data->id);
  // A notice with less than a second left is let go.
  if (SecondsUntil(data->endTime) < 1 || record == LocalStorageNoticeData.end()) return;
  // The same notice can come in again with a later list or from a second timer; matching ids keep
  // it in the queue once.
  const bool queued = std::ranges::any_of(allOfficialNoticeDatas,
                                          [&](const auto& held) { return held->id == data->id; });
  // A count above 0 means that it has already been shown today, for TakeRecordAndAdmit resets the
  // count of an earlier day.
  if (record->second.curCount > 0 || queued) return;
  allOfficialNoticeDatas.push_back(data);
  if (isFirstEnterGame) CheckShowNotice();
}

void NoticeScrollDataModuleImpl::SortOfficialQueue(bool highestFirst) {
  // With `highestFirst`, official notices (100) go before those of activities (90), without it the
  // other way round. Equal weights keep the order in which they were queued.
  std::ranges::stable_sort(allOfficialNoticeDatas, [highestFirst](const auto& a, const auto& b) {
    return highestFirst ? a->weight > b->weight : a->weight < b->weight;
  });
}

void NoticeScrollDataModuleImpl::ActivityInfosNotice(
    const std::vector<Ref<ActivityInfo>>& activitydataList) {
  activityList = activitydataList;
  for (const auto& activity : activityList) {
    const auto& info = *activity->activityDataInfo;
    Ref<LimitTimeActivity_LimitTime> row;
    for (const auto& candidate : LimitTimeActivity_LimitTime::All()) {
      // The first row of the activity's type is taken. For kDuplicateActivity several rows can
      // share the type, so the instance has to match as well.
      if (candidate->tpye != info.activityType) continue;
      if (info.activityType == kDuplicateActivity && candidate->instanceId != info.instanceId) {
        continue;
      }
      row = candidate;
      break;
    }
    // Activities turned away for their level leave no record, so they are judged afresh when the
    // level rises.
    if (!row || PlayerLevel() < row->UnLockLv || row->showCount < 1) continue;
    TakeRecordAndAdmit(MakeRef<NoticeScrollData>(*activity, *row));
  }
  SortOfficialQueue(false);
  SaveRecords();
}

void NoticeScrollDataModuleImpl::SaveRecords() {
  Game::Storage()->UserSave(StorageTag::NoticeLocalData, LocalStorageNoticeData);
}

bool NoticeScrollDataModuleImpl::BannerIsBlocked() const {
  // Asks each cause in turn and stops at the first that holds. An open banner is itself a cause,
  // so a second notice cannot open over the one that plays.
  if (Game::Guide()->HasGoingGuide()) return true;
  const auto ui = Game::UI();
  if (std::ranges::any_of(kBlockingViews, [&](const char* key) { return ui->IsOpened(key); })) {
    return true;
  }
  return Injected<IEnterGamePopupImpl>()->IsPopped() || ui->IsOpened(kBanner) ||
         IsCloseNextNotice ||
         !Injected<SystemConfigInfo>()->QuerySystemIsOpen(SystemInfoType::switch_broadcast);
}

void NoticeScrollDataModuleImpl::CheckShowNotice() {
  // Nothing is queued up for a blocked banner: the notices stay where they are, and a later call,
  // such as on a closing view, tries again.
  if (BannerIsBlocked()) return;
  const bool unlocked = UnlockManager::Instance().IsUnLock(UnlockConst::UnlockID::NoticeTip);
  if (const auto official = GetNoticeScrollData()) {
    if (unlocked) OpenView(kBanner, official);
    // While an official notice waits, player notices are not considered, even if the banner is
    // still locked.
    return;
  }
  if (const auto player = GetPlayerNoticeScrollData(); player && unlocked)
    OpenView(kBanner, player);
}

void NoticeScrollDataModuleImpl::playend(const Ref<NoticeScrollData>& enddata) {
  const auto record = LocalStorageNoticeData.find(enddata->id);
  const bool official = enddata->IsOfType(NoticeScrollType::OfficialType);
  const bool activity = enddata->IsOfType(NoticeScrollType::ActivityOpenType);
  // An official notice leaves the queue with or without a record; one of an activity needs its
  // record to come this way.
  if (official || (activity && record != LocalStorageNoticeData.end())) {
    std::erase(allOfficialNoticeDatas, enddata);
    if (record != LocalStorageNoticeData.end()) {
      // The count jumps to the full showCount instead of going up by one: with a showCount of 5 it
      // becomes 5, and as that is above 0 the notice is not queued again today.
      record->second.curCount = enddata->showCount;
      record->second.lastShowTime = TimeUtil::CurrentLocalTime();
    }
    SaveRecords();
  } else if (enddata->IsOfType(NoticeScrollType::PlayerSelfType)) {
    const auto kind = static_cast<NoticeSeverActivityType>(enddata->activityType);
    // For these two kinds just the notice that has played goes; for the others every queued player
    // notice with its id goes along with it.
    if (kind == NoticeSeverActivityType::ChristmasType ||
        kind == NoticeSeverActivityType::TurntableType) {
      std::erase(PlayPlayerNoticeDataList, enddata);
    } else {
      RemovePlayerNotices(enddata->id);
    }
  }
  // Asked whatever the kind was, so that the next waiting notice follows on.
  CheckShowNotice();
}

void NoticeScrollDataModuleImpl::RemovePlayerNotices(int64_t id) {
  std::erase_if(PlayPlayerNoticeDataList, [id](const auto& notice) { return notice->id == id; });
}

void NoticeScrollDataModuleImpl::Pause() {
  // The flag is set even while no banner is open; an open one is told as well.
  _pause = true;
  if (const auto banner = FindOpenView<NoticeScrollTip>()) banner->Pause();
}

void NoticeScrollDataModuleImpl::Resume() {
  _pause = false;
  if (const auto banner = FindOpenView<NoticeScrollTip>()) banner->Resume();
}

bool NoticeScrollDataModuleImpl::IsSelf(int64_t uid) const {
  return uid == Injected<IUserDataModule>()->UiD;
}

void NoticeScrollDataModuleImpl::SetPlayerNoticeList(const Ref<NoticeScrollData>& data) {
  // The player's own notice goes second, behind the front one, which may be playing: A, B, C
  // becomes A, own, B, C. With one notice or none in the queue, appending gives the same result.
  if (IsSelf(data->uid) && PlayPlayerNoticeDataList.size() > 1) {
    PlayPlayerNoticeDataList.insert(PlayPlayerNoticeDataList.begin() + 1, data);
  } else {
    PlayPlayerNoticeDataList.push_back(data);
  }
  if (isFirstEnterGame) CheckShowNotice();
}

void NoticeScrollDataModuleImpl::UpdateRankingTimer() {
  // A timer that is still running means that a round has just been let through; notices stacked
  // meanwhile wait for its end.
  if (_timerId != 0) return;
  if (_playerNoticeDataList.empty() && _rankingNoticeDataList.empty() &&
      _exchangeNoticeDataList.empty()) {
    return;
  }
  // The first round goes out at once and the second when the interval ends. The timer does not
  // renew itself, so a later call has to start it again.
  InsertRankingData();
  _timerId = Timer::OpenOneTimerWithSecond(_displayInterval, {this, [this](const Payload&) {
                                                                // Cleared first, so that the next call to
                                                                // UpdateRankingTimer can open a new timer.
                                                                _timerId = 0;
                                                                InsertRankingData();
                                                              }});
}

// At most _displayNumber stacked notices reach the queue, the player's own first, newest first;
// the rest are let go.
void NoticeScrollDataModuleImpl::InsertRankingData() {
  int moved = 0;
  for (auto* stack : {&_playerNoticeDataList, &_rankingNoticeDataList, &_exchangeNoticeDataList}) {
    while (!stack->empty()) {
      // `moved` counts across all three stacks. With a _displayNumber of 3 and stacks of 2, 2 and
      // 1, both of the first and the newest of the second pass; the remaining two are cleared.
      if (moved++ >= _displayNumber) {
        *stack = {};
        break;
      }
      const auto notice = stack->top();
      // Taken off the stack before it is handed on, since queueing it may open the banner at once.
      stack->pop();
      SetPlayerNoticeList(notice);
    }
  }
}

}  // namespace thornvale
