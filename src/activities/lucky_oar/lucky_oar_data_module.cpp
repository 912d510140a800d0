/*
 * Keeps the current lucky oar board between the server, the view and the boat building's red dot.
 * Requests go out as posts, and the answers come back through the handlers bound in
 * subscribeEvents. A data reply replaces the held bean and redraws an open view; a use reply
 * replaces it here only while the view is closed, since an open view hands the bean back itself.
 * Board data is not asked for until the farm scene has been entered.
 */
#include "activities/lucky_oar/lucky_oar_data_module.h"

#include "activities/lucky_oar/views/lucky_oar_view.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "protos/activity.h"
#include "protos/lucky_oar.h"
#include "tables/LimitTimeActivity.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr ActivityType kType = ActivityType::LuckyOar;
constexpr char kRepeatedGroup[] = "{0}.SetUp() instanceId={1} is exist! {2} and {3}";

void RefreshBuildingRed() { RedManager::Instance().Refresh(RedConst::luckyOar_building, ""); }

}  // namespace

void LuckyOarDataModule::SetUp() {
  _ticketDataDic.Index(getName(), kRepeatedGroup, true);
  RefreshBuildingRed();
}

// The index is taken again with every group, group 0 included.
void LuckyOarDataModule::Loaded() {
  SystemDataModule::Loaded();
  _ticketDataDic.Index(getName(), kRepeatedGroup, false);
}

void LuckyOarDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(CC_ENTER_FARMSCENE, {this, &LuckyOarDataModule::OnEnterFarm});
  // The activity list can start the activity and a new level can reach its unlock level, so either
  // one may open the board for this player and asks for it anew.
  for (const int kind : {static_cast<int>(protos::GetAllActivity_C::kId),
                         static_cast<int>(EVENT_ACCOUNT_LEVEL_UP)}) {
    BindEvent(kind, {this, [this](const EventObject&) {
                       if (!IsActivityOpenAndLevelEnough()) return;
                       RequestQuantBeanServerData();
                       RefreshBuildingRed();
                     }});
  }
  BindEvent(ActivityDataGetEnd, {this, [this](const EventObject&) {
                                   if (IsActivityOpenAndLevelEnough()) RequestQuantBeanServerData();
                                 }});
  BindEvent(LimitActivityStateChange, {this, &LuckyOarDataModule::OnStateChange});
  BindEvent(protos::TryGetQuantData_C::kId, {this, &LuckyOarDataModule::OnData});
  BindEvent(protos::TryQuantCost_C::kId, {this, &LuckyOarDataModule::OnCost});
  BindEvent(protos::TryQuantUse_C::kId, {this, &LuckyOarDataModule::OnUse});
}

// Logs for a nonzero id that the index knows; 0 and ids the index lacks pass in silence.
void LuckyOarDataModule::LogConfiguredGroup(std::string_view pattern, int instanceId) const {
  if (instanceId != 0 && _ticketDataDic.Has(instanceId)) Log::Error(pattern, getName(), instanceId);
}

// An id without a row is logged and answered with 0, so callers get a number in either case.
int LuckyOarDataModule::GetGroupIdByInstanceId(int instanceId) const {
  if (const auto row = _ticketDataDic.Find(instanceId)) return row->groupId;
  Log::Error("{0}.GetGroupIdByInstanceId() not found instanceId:{1}", getName(), instanceId);
  return 0;
}

// Instance 0 is the one with a board; any other id gets null, configured or not.
Ref<protos::QuantBean> LuckyOarDataModule::GetTicketBean(int instanceId) const {
  if (instanceId == 0) return curLuckyOarBean;
  LogConfiguredGroup("{0}.GetTicketBean() not found instanceId:{1}", instanceId);
  return nullptr;
}

Ref<ActivityInfo> LuckyOarDataModule::GetActivityInfo(int instanceId, bool) const {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, instanceId);
}

void LuckyOarDataModule::RequestCost(int groupId) { PostCost<protos::TryQuantCost_C>(groupId); }

void LuckyOarDataModule::RequestUse(int groupId, int gridIndex) {
  PostUse<protos::TryQuantUse_C>(groupId, gridIndex);
}

int LuckyOarDataModule::GetRed(const std::string&, int instanceId) const {
  LogConfiguredGroup("{0}.GetRed() ticketBean is null, instanceId={1}", instanceId);
  return 0;
}

// The number itself is not kept, because GetPayGiftNum answers with the tickets held. An instance
// without activity info is logged.
void LuckyOarDataModule::SetPayGiftNum(int, int instanceId) {
  if (!GetActivityInfo(instanceId))
    Log::Error("{0}.SetPayGiftNum() activityInfo is null, instanceId:{1}", getName(), instanceId);
}

bool LuckyOarDataModule::CanSkipGift(int instanceId) const {
  LogConfiguredGroup("{0}.CanSkipGift() instanceId:{1} not found", instanceId);
  return false;
}

// Goes by the first table row of this activity type and by the player's level, not by whether the
// activity is running. Without such a row it stays locked.
bool LuckyOarDataModule::IsUnlock() const {
  const auto& rows = LimitTimeActivity_LimitTime::All();
  const auto row = std::ranges::find_if(
      rows, [](const auto& candidate) { return candidate->tpye == static_cast<int>(kType); });
  return row != rows.end() && LevelReaches((*row)->UnLockLv);
}

bool LuckyOarDataModule::IsRunning(int instanceId) const {
  return LotteryRuns(kType, instanceId, IsActivityOpenAndLevelEnough());
}

bool LuckyOarDataModule::IsActivityOpenAndLevelEnough() const {
  return Injected<ILimitTimeActivityImp>()->IsActivityTypeStarting(kType) &&
         LevelReaches(GetLuckyOarActivityUnlockLevel());
}

bool LuckyOarDataModule::IsInstanceInclude(int instanceId) const {
  return InstanceDropsFor(instanceId, kType) && IsActivityOpenAndLevelEnough();
}

int LuckyOarDataModule::GetLuckyOarActivityUnlockLevel() const {
  return GridLotteryUnlockLevel(kType);
}

// The bean is stored before the view is told, because the view reads it back through
// GetCurLuckyOarData while it redraws.
void LuckyOarDataModule::RefreshLuckyOarData(Ref<protos::TryGetQuantData_S> data) {
  if (!data || !data->quantbean) return;
  curLuckyOarBean = data->quantbean;
  if (const auto view = FindOpenView<LuckyOarView>()) view->RefreshLuckyOarUIView();
}

void LuckyOarDataModule::SetCurLuckyOarData(Ref<protos::QuantBean> bean) {
  if (bean) curLuckyOarBean = std::move(bean);
}

// A call made before the farm is entered is dropped, not queued, so a later event has to ask
// again.
void LuckyOarDataModule::RequestQuantBeanServerData() {
  if (isEnterFrame) NetManager::Post(protos::TryGetQuantData_C{});
}

// No board at all is an ordinary state and gives null without a warning. A board whose group has
// no row, or a row with an empty OnceCost, is warned about, so callers price only rows that have a
// cost.
Ref<LuckyOar_Data> LuckyOarDataModule::PricedRow(std::string_view missingLog) const {
  if (!curLuckyOarBean) return nullptr;
  const auto row = _ticketDataDic.Find(curLuckyOarBean->groupId);
  if (row && !row->OnceCost.empty()) return row;
  Log::Warning(missingLog, getName(), curLuckyOarBean->groupId);
  return nullptr;
}

int LuckyOarDataModule::GetCurItemNum() const {
  const auto row = PricedRow("{0} GetCurItemNum localData is null curLuckyOarBean.groupId == {1}");
  return row ? TicketsHeld(PriceOf(*row)) : 0;
}

int LuckyOarDataModule::GetCostItemNum() const {
  const auto row = PricedRow("{0} localData is null curLuckyOarBean.groupId == {1}");
  return row ? PriceOf(*row).count : 0;
}

void LuckyOarDataModule::CloseView() { BaseUIView::CloseView("LuckyOarView"); }

void LuckyOarDataModule::OnEnterFarm(const EventObject&) {
  if (IsActivityOpenAndLevelEnough()) RefreshBuildingRed();
  // Set even while the activity is closed, so that a later start or level-up can still ask for the
  // board.
  isEnterFrame = true;
}

void LuckyOarDataModule::OnStateChange(const EventObject&) {
  if (!IsActivityOpenAndLevelEnough()) return;
  RefreshBuildingRed();
  // A state change asks only when no board is held; one already held stays until another reply
  // replaces it.
  if (!curLuckyOarBean) RequestQuantBeanServerData();
}

void LuckyOarDataModule::OnData(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryGetQuantData_S>(event);
  if (reply && reply->quantbean) RefreshLuckyOarData(reply);
}

// An open board takes the turned card's bean once the card has turned; a board left before the
// answer came would otherwise keep showing the card face down.
void LuckyOarDataModule::OnUse(const EventObject& event) {
  if (FindOpenView<LuckyOarView>()) return;
  if (!event.m_eventData.Is<NetResponsePackage>() || event.Data<NetResponsePackage>().HasError())
    return;
  const auto reply = ReplyOf<protos::TryQuantUse_S>(event);
  if (reply) SetCurLuckyOarData(reply->quantbean);
}

// Only checks that the group is configured. Marking the board as paid is left to the view, which
// does it on the bean it shares with this module.
void LuckyOarDataModule::OnCost(const EventObject& event) {
  const auto reply = ReplyOf<protos::TryQuantCost_S>(event);
  if (reply && !_ticketDataDic.Has(reply->groupId))
    Log::Error("{0}.handleEvent() ticketData is null, groupId={1}", getName(), reply->groupId);
}

}  // namespace thornvale
