/*
 * Holds the progress of the score activity: the gift chain, the gift that is next, and the
 * milestones already claimed. Level-ups, login data and state changes first make sure the lists
 * are built for the current run, then ask the server for progress. Its replies move the chain
 * forward through RefreshCurGiftData and are broadcast for the views to redraw. A store purchase
 * takes the same path, as it dispatches a gift reply of its own.
 */
#include "activities/score/currency_to_score_data_module.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/time_util.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/score_exchange.h"
#include "services/platform/sdk_service.h"
#include "tables/ElvesSanctuary.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr ActivityType kType = ActivityType::CurrencyToScore;
constexpr char kView[] = "CurrencyToScoreView";
// Before the first gift, the chain shows this many.
constexpr size_t kFirstCards = 3;
// State changes this close together in server milliseconds ask once.
constexpr int64_t kPostApartMs = 1000;

ActivityState RunState() { return Injected<ILimitTimeActivityImp>()->GetActivityState(kType, 0); }

}  // namespace

void CurrencyToScoreDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, &CurrencyToScoreDataModule::OnLevelUp});
  BindEvent(ActivityDataGetEnd, {this, &CurrencyToScoreDataModule::OnLoginActivities});
  BindEvent(LimitActivityStateChange, {this, &CurrencyToScoreDataModule::OnStateChange});
  BindEvent(PayFaile, {this, [this](const EventObject&) {
                         _isPaying = false;
                         // Any purchase can fail; only a running term has progress to ask for.
                         if (GetIsUnlock(kType)) RequestProgress();
                       }});
  BindEvent(protos::TryGetScoreExchangeData_C::kId, {this, &CurrencyToScoreDataModule::OnProgress});
  BindEvent(protos::TryGetScoreExchangeGift_C::kId, {this, &CurrencyToScoreDataModule::OnGift});
  BindEvent(protos::TryGetScoreExchangeReward_C::kId, {this, &CurrencyToScoreDataModule::OnReward});
}

// The last condition also keeps the activity shut until the lists are built: with no current gift
// and both reward lists empty, IsNotMax is false.
bool CurrencyToScoreDataModule::IsOpen(int) const {
  return GetIsUnlock(kType) && RunState() != ActivityState::Close && IsNotMax();
}

bool CurrencyToScoreDataModule::GetIsUnlock(ActivityType activityType) const {
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(activityType, 0);
}

// Only the sizes are compared, so the claimed list must hold no id twice. With 5 milestones, 5
// claimed ids and no current gift, nothing is left.
bool CurrencyToScoreDataModule::IsNotMax() const {
  return curGiftData || scoreRewardDataList.size() != getrewardIdList.size();
}

void CurrencyToScoreDataModule::OpenView(bool sequence, const Payload& param) {
  // The namespace is spelled out because the member of the same name would hide the free function.
  if (!sequence) return void(thornvale::OpenView(kView, param));
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kView, param));
}

void CurrencyToScoreDataModule::CloseView() { UIManager::Instance()->CloseView(kView); }

void CurrencyToScoreDataModule::GetGiftListByCurGroupId() {
  scoreGiftDataList.clear();
  scoreRewardDataList.clear();
  // Without run data there is no gift group to match, and both lists stay empty.
  if (!activityinfo || !activityinfo->activityDataInfo) return;
  const int group = activityinfo->activityDataInfo->giftGroupId;
  for (const auto& row : ElvesSanctuary_ScoreData::All()) {
    if (row->Gid == group && row->Tag == tag) scoreGiftDataList.push_back(row);
  }
  // RefreshCurGiftData takes the first gift ahead as the current one, so the order must follow
  // UnlockIndex; equal indexes keep their table order.
  std::ranges::stable_sort(scoreGiftDataList, {}, &ElvesSanctuary_ScoreData::UnlockIndex);
  for (const auto& row : ElvesSanctuary_ScoreReward::All()) {
    if (row->GroupID == group && row->Tag == tag) scoreRewardDataList.push_back(row);
  }
}

// Before the first gift only the first three show; after it, every gift that is left.
void CurrencyToScoreDataModule::RefreshCurGiftData(int lastGiftIndex) {
  // With gifts 1 to 6, a last index of 0 shows 1, 2, 3 and makes 1 current; 2 shows 3 to 6 and
  // makes 3 current; 6 leaves the list empty and no current gift, which IsNotMax reads as the end
  // of the chain.
  curGiftData = nullptr;
  getMaxGiftIndex = lastGiftIndex;
  uigiftDataList.clear();
  const size_t count = scoreGiftDataList.size();
  for (size_t index = 0; index < count; ++index) {
    const auto& gift = scoreGiftDataList[index];
    if (lastGiftIndex == 0 && uigiftDataList.size() >= kFirstCards) break;
    const bool ahead = gift->UnlockIndex > lastGiftIndex;
    // A gift that is not ahead at index 0 is kept only among the last three of the list: of 5
    // gifts, positions 0 and 1 can be skipped here, 2 to 4 cannot. Such a gift is shown but does
    // not become current.
    if (lastGiftIndex == 0 && !ahead && index + kFirstCards < count) continue;
    if (lastGiftIndex != 0 && !ahead) continue;
    uigiftDataList.push_back(gift);
    if (ahead && !curGiftData) curGiftData = gift;
  }
}

// Rebuilds from nothing taken, unless the run is the one already held, which is judged by its
// icon. isRefresh forces the rebuild for the same run, as a changed tag selects other table rows.
void CurrencyToScoreDataModule::ResetInitData(bool isRefresh) {
  const auto info = Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0);
  const auto sameRun = [&] {
    return info && activityinfo && info->activityDataInfo && activityinfo->activityDataInfo &&
           info->activityDataInfo->icon == activityinfo->activityDataInfo->icon;
  };
  if (sameRun() && !isRefresh) return;
  // The order matters: the lists are filtered by the group of this info, and RefreshCurGiftData
  // then walks those lists.
  activityinfo = info;
  GetGiftListByCurGroupId();
  exchangeProtoData = MakeRef<protos::TryGetScoreExchangeData_S>();
  RefreshCurGiftData(0);
  getrewardIdList = exchangeProtoData->receivedRewardIdList;
}

void CurrencyToScoreDataModule::RequestProgress() {
  NetManager::Post(protos::TryGetScoreExchangeData_C{});
}

void CurrencyToScoreDataModule::OnLevelUp(const EventObject&) {
  if (!GetIsUnlock(kType)) return;
  // Nothing has been built yet, as when this level is the one that opened the activity.
  if (getMaxGiftIndex == 0 && !curGiftData) ResetInitData(false);
  RequestProgress();
}

void CurrencyToScoreDataModule::OnLoginActivities(const EventObject&) {
  if (!GetIsUnlock(kType) || RunState() == ActivityState::Close) return;
  ResetInitData(false);
  RequestProgress();
}

// `GetServerSeconds` counts milliseconds.
void CurrencyToScoreDataModule::OnStateChange(const EventObject& event) {
  const auto info = event.m_eventData.As<ActivityInfo>();
  if (!info || !GetIsUnlock(kType)) return;
  const ActivityDataInfo data = info->ActivityData();
  // The event is raised for other activities too, so those of another type are dropped here.
  if (!data.severinfo || data.severinfo->activityType != static_cast<int>(kType)) return;
  // Goes on only while the term runs: the start is not ahead and at least one second is left.
  if (TimeUtil::GetSecond(data.startTime) > 0 || TimeUtil::GetSecond(data.endTime) < 1) return;
  ResetInitData(false);
  const int64_t at = TimeUtil::GetServerSeconds();
  // After a request at 10000, a change at 10800 or 11000 asks nothing and one at 11001 asks again.
  // Skipped changes do not move the mark, and the lists have been checked by then in either case.
  if (at - lastPostTime <= kPostApartMs) return;
  lastPostTime = at;
  RequestProgress();
}

void CurrencyToScoreDataModule::OnProgress(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryGetScoreExchangeData_S>();
  if (!reply) return;
  // Another variant rebuilds the chain from nothing taken; the reply's progress is then laid on
  // it, or gifts already taken would show as open again.
  if (reply->tag != tag) {
    tag = reply->tag;
    ResetInitData(true);
  }
  exchangeProtoData = reply;
  RefreshCurGiftData(reply->lastGiftIndex);
  getrewardIdList = reply->receivedRewardIdList;
  Broadcast(LocalMessageType::CurrencyToScore_RefreshUIList);
}

void CurrencyToScoreDataModule::OnGift(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryGetScoreExchangeGift_S>();
  if (!reply) return;
  // Must be read before the refresh moves curGiftData on. If gift 3 was current and the reply says
  // 3, listeners get gift 3 while the current one is already 4.
  const auto taken = curGiftData;
  RefreshCurGiftData(reply->getGiftIndex);
  Broadcast(LocalMessageType::CurrencyToScore_SeverGetGift, taken);
  Broadcast(LocalMessageType::CurrencyToScore_RefreshUIList);
}

void CurrencyToScoreDataModule::OnReward(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply =
      event.Data<NetResponsePackage>().GetData<protos::TryGetScoreExchangeReward_S>();
  // A repeated reply is dropped, since a second copy of the id would upset the size comparison in
  // IsNotMax.
  if (!reply || std::ranges::find(getrewardIdList, reply->GiftId) != getrewardIdList.end()) return;
  getrewardIdList.push_back(reply->GiftId);
  Broadcast(LocalMessageType::CurrencyToScore_SeverGetReward, reply->GiftId);
}

// The store's answer stands for the server's: the gift's reply is made here.
void CurrencyToScoreDataModule::Purchase(const Ref<ElvesSanctuary_ScoreData>& giftvo) {
  // One purchase at a time: the flag stays set until the store answers, PayFaile arrives, or the
  // module is shut down or cleared.
  if (std::exchange(_isPaying, true)) return;
  Game::Sdk()->Purchase(giftvo->Param,
                        {this, [this, giftvo] {
                           _isPaying = false;
                           protos::TryGetScoreExchangeGift_S reply;
                           reply.getGiftIndex = giftvo->UnlockIndex;
                           // Sent under the id of the gift request, so OnGift handles it like a
                           // reply from the net and advances the chain to this gift's index.
                           EventSystem::Instance().Dispatch(protos::TryGetScoreExchangeGift_C::kId,
                                                            NetResponsePackage::Of(reply));
                           Broadcast(LocalMessageType::CurrencyToScore_RefreshUIList);
                         }});
}

}  // namespace thornvale
