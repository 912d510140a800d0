/*
 * Runs the lottery ticket on the client: it asks the server for the board, keeps the last one
 * received and derives the red count and ticket numbers from it. Requests start from entering the
 * farm, activity and level events, and state changes, and go out only while the activity runs and
 * the level is reached. Replies replace or update mLotteryTicketBean, which stays null until the
 * first one arrives. Prices and icons come from the table row of the board's group.
 */
#include "activities/lottery/lottery_ticket_data_module.h"

#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "net/net_response_package.h"
#include "protos/activity.h"
#include "protos/lottery_ticket.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr ActivityType kType = ActivityType::LotteryTicket;
// Data requests closer together than this are sent once.
constexpr int64_t kRequestGapMs = 1000;

void RefreshRed() { RedManager::Instance().Refresh(RedConst::Main_Ui_LotteryTicket_Center, ""); }

}  // namespace

void LotteryTicketDataModule::SetUp() {
  // Group 0 is skipped, which leaves 0 free as the answer for a group that is not found.
  _ticketDataDic.Index(getName(), "{0}.SetUp() groupId={1} is exist! {2} and {3}", true);
}

void LotteryTicketDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(CC_ENTER_FARMSCENE, {this, &LotteryTicketDataModule::OnEnterFarm});
  for (const int kind :
       {static_cast<int>(protos::GetAllActivity_C::kId), static_cast<int>(EVENT_ACCOUNT_LEVEL_UP),
        static_cast<int>(ActivityDataGetEnd)}) {
    // These events can all make the lottery available, so they share one handler that checks again
    // and asks for the board.
    BindEvent(kind, {this, [this](const EventObject&) { RequestIfOpen(); }});
  }
  BindEvent(LimitActivityStateChange, {this, &LotteryTicketDataModule::OnStateEvent});
  BindEvent(protos::TryGetLotteryTicketData_C::kId, {this, &LotteryTicketDataModule::OnData});
  BindEvent(protos::TryLotteryTicketCost_C::kId, {this, &LotteryTicketDataModule::OnCost});
  BindEvent(protos::TryLotteryTicketUse_C::kId, {this, &LotteryTicketDataModule::OnUse});
  // The registry may call back from inside this call if it already knows the activity;
  // RequestServerData still holds the request until the farm has been entered.
  Injected<ILimitTimeActivityImp>()->RegistActivity(
      kType, {this, &LotteryTicketDataModule::OnLotteryTicketChangeState}, 0);
}

void LotteryTicketDataModule::unSubscribeEvents(EventSystem& events) {
  SystemDataModule::unSubscribeEvents(events);
  // The callback is built from the same object and method as in subscribeEvents, so that the
  // registry can match it to the one registered.
  Injected<ILimitTimeActivityImp>()->UnRegisterActivity(
      kType, {this, &LotteryTicketDataModule::OnLotteryTicketChangeState}, 0);
}

int LotteryTicketDataModule::GetGroupIdByInstanceId(int instanceId) const {
  // The id passed in is looked up directly as a group id.
  if (const auto row = _ticketDataDic.Find(instanceId)) return row->groupId;
  Log::Error("{0}.GetGroupIdByInstanceId() not found instanceId:{1}", getName(), instanceId);
  return 0;
}

Ref<ActivityInfo> LotteryTicketDataModule::GetActivityInfo(int instanceId, bool) const {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, instanceId);
}

bool LotteryTicketDataModule::IsInstanceInclude(int instanceId) const {
  return InstanceDropsFor(instanceId, kType) && IsActivityOpenAndLevelEnough();
}

bool LotteryTicketDataModule::IsActivityOpenAndLevelEnough() const {
  return Injected<ILimitTimeActivityImp>()->IsActivityTypeStarting(kType) &&
         LevelReaches(GridLotteryUnlockLevel(kType));
}

void LotteryTicketDataModule::RequestCost(int groupId) {
  PostCost<protos::TryLotteryTicketCost_C>(groupId);
}

void LotteryTicketDataModule::RequestUse(int groupId, int gridIndex) {
  PostUse<protos::TryLotteryTicketUse_C>(groupId, gridIndex);
}

Ref<LotteryTicket_Data> LotteryTicketDataModule::CurrentRow() const {
  // Null before the first board, and also when the server names a group that the table lacks;
  // callers handle both.
  return mLotteryTicketBean ? _ticketDataDic.Find(mLotteryTicketBean->groupId) : nullptr;
}

int LotteryTicketDataModule::GetRed(const std::string&, int instanceId) const {
  // Only the player's own island, 0, can have a red count; a nonzero id gives 0, with a log entry
  // if it is a configured group.
  if (instanceId != 0) {
    if (_ticketDataDic.Has(instanceId))
      Log::Error("{0}.GetRed() ticketBean is null, instanceId={1}", getName(), instanceId);
    return 0;
  }
  // A shared board shows no red, even if it is paid for or the player holds enough tickets.
  if (!mLotteryTicketBean || mLotteryTicketBean->isShare) return 0;
  const auto row = CurrentRow();
  if (!row) return 0;
  const AssetsEntry price = PriceOf(*row);
  const bool affordable = TicketsHeld(price) >= price.count;
  // With a price of 3 tickets, holding 3 gives 1; holding 2 gives 1 only if the board is already
  // paid for, else 0.
  return affordable || mLotteryTicketBean->isCost ? 1 : 0;
}

int LotteryTicketDataModule::GetPayGiftNum(int, int) const {
  if (!mLotteryTicketBean) {
    Log::Error("mLotteryTicketBean IS NULL");
    return 0;
  }
  const auto row = CurrentRow();
  // An empty price is caught here because PriceOf would otherwise have nothing to convert.
  if (!row || row->OnceCost.empty()) {
    Log::Warning("{0} GetCurItemNum localData is null curLuckyOarBean.groupId == {1}", getName(),
                 mLotteryTicketBean->groupId);
    return 0;
  }
  return TicketsHeld(PriceOf(*row));
}

std::string LotteryTicketDataModule::PayGiftKey(int batch, int stageId) {
  // The separators keep number pairs apart: batch 1 with stage 23 ends in _1_23, batch 12 with
  // stage 3 in _12_3.
  return std::string(EnumName(StorageTag::LotteryTicketView_PayGift)) + "_" +
         std::to_string(batch) + "_" + std::to_string(stageId);
}

void LotteryTicketDataModule::SetPayGiftNum(int stageId, int instanceId) {
  const auto info = GetActivityInfo(instanceId);
  // The batch number is part of the storage key, so nothing can be saved without the activity's
  // record.
  const auto record = info ? info->activityDataInfo : nullptr;
  if (!record) {
    Log::Error("{0}.SetPayGiftNum() activityInfo is null, instanceId:{1}", getName(), instanceId);
    return;
  }
  Game::Storage()->UserSave(PayGiftKey(record->icon, stageId),
                            GetPayGiftNum(stageId, instanceId) + 1);
}

bool LotteryTicketDataModule::CanSkipGift(int instanceId) const {
  if (instanceId != 0 && _ticketDataDic.Has(instanceId))
    Log::Error("{0}.CanSkipGift() instanceId:{1} not found", getName(), instanceId);
  // The answer is the same for all ids; the id only decides whether an error is logged.
  return false;
}

bool LotteryTicketDataModule::IsRunning(int instanceId) const {
  // Checks the player's access first, then that the activity found for this island is Starting.
  return LotteryRuns(kType, instanceId, IsActivityOpenAndLevelEnough());
}

std::string LotteryTicketDataModule::EnterIcon(int) const {
  const auto row = CurrentRow();
  return row ? row->enterIcon : std::string();
}

void LotteryTicketDataModule::CloseView() {
  BaseUIView::CloseView("LotteryTicketView");
  BaseUIView::CloseView("LotteryTicketShareView");
}

void LotteryTicketDataModule::RequestServerData() {
  // No request goes out before the farm scene has been entered, whichever event asks for one.
  if (!isEnterFrame) return;
  const int64_t now = TimeUtil::GetServerSeconds();
  if (now - lastPostTime <= kRequestGapMs) return;
  lastPostTime = now;
  protos::TryGetLotteryTicketData_C request;
  request.groupId = 0;
  NetManager::Post(request);
  RefreshRed();
}

void LotteryTicketDataModule::RequestIfOpen() {
  if (IsActivityOpenAndLevelEnough()) RequestServerData();
}

void LotteryTicketDataModule::OnEnterFarm(const EventObject&) {
  // Must be set before the call below, or RequestServerData would return at once and the first
  // request would be lost.
  isEnterFrame = true;
  RequestIfOpen();
}

void LotteryTicketDataModule::OnStateEvent(const EventObject&) {
  // The event is not checked for which activity changed, so a board already held stops the changes
  // of others from causing requests.
  if (!mLotteryTicketBean) RequestIfOpen();
}

void LotteryTicketDataModule::OnLotteryTicketChangeState(ActivityState state) {
  if (state != ActivityState::Close) RequestIfOpen();
}

void LotteryTicketDataModule::OnData(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryGetLotteryTicketData_S>(event);
  if (!reply) return;
  // A failed reply returned above, so the board already held survives an error.
  mLotteryTicketBean = reply->ticketbean;
  RefreshRed();
}

void LotteryTicketDataModule::OnCost(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryLotteryTicketCost_S>(event);
  if (!reply) return;
  // Payment changes only the flag on the board held; the board itself is replaced by the data and
  // use replies.
  if (mLotteryTicketBean) mLotteryTicketBean->isCost = true;
  if (!_ticketDataDic.Has(reply->groupId))
    Log::Error("{0}.handleEvent() ticketData is null, groupId={1}", getName(), reply->groupId);
}

void LotteryTicketDataModule::OnUse(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryLotteryTicketUse_S>(event);
  if (!reply) return;
  // A reply for a group that the table lacks is logged and dropped, leaving the present board as
  // it was.
  if (!_ticketDataDic.Has(reply->groupId)) {
    Log::Error("{0}.handleEvent() ticketData is null, groupId={1}", getName(), reply->groupId);
    return;
  }
  mLotteryTicketBean = reply->ticketbean;
  // Follows the assignment because GetRed counts from the board held at that moment.
  RefreshRed();
}

}  // namespace thornvale
