/*
 * Keeps the last wheel state that the server sent and derives prices, countdowns and view openings
 * from it. Login data and the replies to an opening, a spin and a stage refresh end in
 * SetTurnTableData, which replaces the state, restarts both countdowns and refreshes the reds. The
 * price methods match the state's win counts with the table grids that SetUp has grouped by group
 * and stage, so SetUp has to run first. A spin changes nothing here by itself: Turn posts the
 * request, and the new counts come with the reply event. When the activity closes, the state is
 * dropped, and with it IsOpen and HasTurn turn false.
 */
#include "activities/wheels/turn_table_data_module_impl2.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/lottery/grid_lottery_groups.h"
#include "activities/wheels/turn_table_const.h"
#include "activities/wheels/views/turn_table_view2.h"
#include "activities/wheels/wheel_ids.h"
#include "activities/wheels/wheel_store.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/clock.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/login.h"
#include "protos/turntable.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ShopMall.h"
#include "tables/TurnTable.h"
#include "tables/Unlock.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr ActivityType kType = ActivityType::TurnTable;
constexpr int kUnlockRow = 154;
constexpr char kView[] = "TurnTableView2";
constexpr char kHubView[] = "OperatingCenterView";
constexpr char kGiftView[] = "ActivityGiftView";
// The gift packs that the gift view jumps to, the first it has.
const std::vector<int> kGiftJumps = {480008, 490008, 500008};

void RefreshFarmRed() { RedManager::Instance().Refresh(RedConst::farm_turnTable); }
void RefreshCenterRed() { RedManager::Instance().Refresh(RedConst::Main_Ui_TurnTable_Center); }

ActivityState WheelState() { return Injected<ILimitTimeActivityImp>()->GetActivityState(kType, 0); }

// A price that is not a currency is looked up among the items by its id. Holding exactly the price
// is enough.
bool Holds(const AssetsEntry& price) {
  const int held = price.type == AssetsType::Currency
                       ? Injected<ICurrencyDataModule>()->GetCurrencyNum(price.id)
                       : Injected<IItemDataModule>()->getItemNumById(price.id);
  return held >= price.count;
}

// The open wheel view, when it shows this wheel.
Ref<TurnTableView2> OpenWheel() {
  return Game::UI()->IsOpened(kView) ? RefCast<TurnTableView2>(Game::UI()->GetVmByName(kView))
                                     : nullptr;
}

}  // namespace

void TurnTableDataModuleImpl2::SetUp() {
  SystemDataModule::SetUp();
  _timer = 0;
  _clock = 0;
  // Filling appends to the lists, so without this a second SetUp would list each grid twice.
  turnTableGrids.clear();
  for (const auto& grid : TurnTable_Grid::All())
    turnTableGrids[grid->GroupId][grid->StageId].push_back(grid);
}

void TurnTableDataModuleImpl2::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  // Replies are bound under the id of their request, the _C message, and arrive as a
  // NetResponsePackage. That is why OnState can serve two requests and tell them apart by the
  // event id.
  BindEvent(protos::GetTurnTableInformation_C::kId, {this, &TurnTableDataModuleImpl2::OnState});
  BindEvent(protos::GetAllActivity_C::kId, {this, &TurnTableDataModuleImpl2::OnActivities});
  BindEvent(LoginSuccessful, {this, &TurnTableDataModuleImpl2::OnLogin});
  BindEvent(protos::Turn_C::kId, {this, &TurnTableDataModuleImpl2::OnState});
  BindEvent(protos::TurnTableRefresh_C::kId, {this, &TurnTableDataModuleImpl2::OnRefresh});
  BindEvent(WheelIds::TurnTableStore_Buy, {this, &TurnTableDataModuleImpl2::OnStoreBuy});
  BindEvent(WheelIds::TurnTableStore_DaimondBuy,
            {this, &TurnTableDataModuleImpl2::OnStoreDiamondBuy});
  // HaveRed tests the player's level, so a level gained can matter to a red without a new wheel
  // state.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, [](const EventObject&) { RefreshFarmRed(); }});
}

void TurnTableDataModuleImpl2::ClearAllData(bool) { CloseTimers(); }

bool TurnTableDataModuleImpl2::HasTurn() const {
  if (!turnTableData || !IsOpen()) return false;
  // GetGrid gives none for a used-up stage, which therefore counts as having no turn, whatever the
  // player holds.
  const auto grid = GetGrid(_bean);
  return grid && Holds(CovertToAssets(grid->Expend));
}

bool TurnTableDataModuleImpl2::IsOpen() const {
  // Worked out from the state's end time at each call, so the wheel counts as ended when its time
  // runs out, even while _bean is still held and no message has come.
  return _bean && TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(_bean->endTime)) > 0;
}

bool TurnTableDataModuleImpl2::IsOpenGroup(int groupId) const {
  // IsOpen has to come first: it proves that _bean is held before the group is read.
  return IsOpen() && _bean->groupId == groupId;
}

// A free spin that the server granted needs no price, whatever the button asked.
bool TurnTableDataModuleImpl2::Enough(const Ref<protos::TurnTableDataBean>& bean,
                                      TurnTableTurnType type) const {
  if (type == TurnTableTurnType::Free || (bean && bean->isFree)) return true;
  if (type == TurnTableTurnType::One) {
    const auto grid = GetGrid(bean);
    return grid && Holds(CovertToAssets(grid->Expend));
  }
  // From here on the price is for all the grids left. Grids at 5, 8 and 12 sum to 25, and a
  // MultiDrawDiscount of 80 makes that 20. A single grid left is charged in full, and a discount
  // below 1 means none.
  int gridCount = 0;
  AssetsEntry price = GetAsset(bean, gridCount);
  const auto row = bean ? GetData(bean->groupId) : nullptr;
  if (row && row->MultiDrawDiscount >= 1 && gridCount >= 2)
    price.count = TurnTableConst::Discounted(row->MultiDrawDiscount, price.count);
  return Holds(price);
}

bool TurnTableDataModuleImpl2::Turn(const Ref<protos::TurnTableDataBean>& bean,
                                    TurnTableTurnType type) {
  // The null test cannot be left to Enough, which accepts a Free spin without looking at the bean,
  // while the lines below read the bean's group.
  if (!bean || !Enough(bean, type)) return false;
  Injected<ISdkService>()->ViewButtonClick("TurnTableView42", "OnStartBtnClick_开始按钮",
                                           std::to_string(bean->groupId));
  protos::Turn_C request;
  request.groupId = bean->groupId;
  // A granted free spin replaces what the button asked: All (-1) goes out as Free (0) while isFree
  // is set.
  request.type = static_cast<int>(bean->isFree ? TurnTableTurnType::Free : type);
  // The success callback is empty because the reply reaches OnState through the event bound to
  // Turn_C. A failure has just the open view to tell, if there is one.
  NetManager::Post(request, {}, {this, [](int) {
                                   if (const auto view = OpenWheel()) view->TurnError();
                                 }});
  // True means that the request was posted, not that a prize was won.
  return true;
}

// A second tap while the first opening waits for its answer asks nothing: the wheel closes at each
// answer of the state, so a second answer would close the wheel that the first had opened. The wait
// ends with the answer, or after a while should the answer be lost.
void TurnTableDataModuleImpl2::OpenTurnTableView(TurnTableEnterType) {
  if (WheelState() == ActivityState::Close) return Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  const double now = engine::Clock::RealTime();
  // An opening asked at 100.0 makes a tap at 102.5 do nothing, while one at 103.0 asks again.
  // kNeverAsked lies so far back that a first tap passes.
  if (now - _openingAskedAt < kOpeningWaitSeconds) return;
  _openingAskedAt = now;
  // Both the answer and the failure reset the wait, so a failed opening can be tried again at
  // once.
  NetManager::Post(protos::GetTurnTableInformation_C{}, {this, &TurnTableDataModuleImpl2::OnOpened},
                   {this, [this](int) { _openingAskedAt = kNeverAsked; }});
}

// The module has taken the reply's state already, replies going out before their callbacks.
void TurnTableDataModuleImpl2::OnOpened(const Ref<protos::GetTurnTableInformation_S>& reply) {
  _openingAskedAt = kNeverAsked;
  // Without a table row for the group there is no uikey, and so no view name to open.
  if (!turnTableData) return;
  const Payload state = reply->turnTableDataBean;
  // While a guide is running the view opens directly; otherwise it goes through the UI sequence as
  // a step of its own.
  if (Injected<IGuideService>()->HasGoingGuide()) {
    OpenView(turnTableData->uikey, state);
    return;
  }
  Game::Sequence()->Insert(ShowUIFormChunkSetting(turnTableData->uikey, state));
}

void TurnTableDataModuleImpl2::RequestTurnTableData() {
  // The reply is taken by OnRefresh through its bound event, so the callback has nothing to do.
  NetManager::Post(protos::TurnTableRefresh_C{}, {this, [](const auto&) {}});
}

int TurnTableDataModuleImpl2::NextFreeRemainTime() const {
  if (_timer == 0) return 0;
  // The cast drops the fraction, so 12.9 seconds left read as 12 and the last part of a second as
  // 0.
  return std::max(0, static_cast<int>(Timer::GetRemainTimeToFloat(_timer)));
}

Ref<LimitTimeActivity_LimitTime> TurnTableDataModuleImpl2::GetLimitTime() const {
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->tpye == static_cast<int>(kType)) return row;
  }
  return nullptr;
}

Ref<TurnTable_Data> TurnTableDataModuleImpl2::GetData(int groupId) const {
  const auto row = TurnTable_Data::Get(groupId);
  if (!row) Log::Error("{0}.GetData() groupId={1} not found!", getName(), groupId);
  return row;
}

const std::vector<Ref<TurnTable_Grid>>* TurnTableDataModuleImpl2::GetGridList(int groupId,
                                                                              int stageId) const {
  // Looked up with find, as indexing would add empty groups and stages to the map. The returned
  // pointer leads into turnTableGrids and is good until SetUp clears it, so callers must not keep
  // it beyond that.
  const auto group = turnTableGrids.find(groupId);
  if (group != turnTableGrids.end()) {
    const auto stage = group->second.find(stageId);
    if (stage != group->second.end()) return &stage->second;
  }
  Log::Debug("{0}.GetGridList() groupId={1}, stageId={2} not found!", getName(), groupId, stageId);
  return nullptr;
}

Ref<ActivityInfo> TurnTableDataModuleImpl2::GetActivityInfo() {
  // This overwrites the cached record even when the result is then refused as closed. A caller
  // that wants to compare with the earlier record must copy it first, as OnActivities does.
  _activityInfo = Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0);
  if (_activityInfo && _activityInfo->GetActivityState() != ActivityState::Close)
    return _activityInfo;
  Log::Error("{0}.GetActivityInfo() activityInfo is null or state is close!", getName());
  return nullptr;
}

std::vector<Ref<TurnTable_Grid>> TurnTableDataModuleImpl2::InWheelOrder(
    const protos::TurnTableDataBean& bean) const {
  const auto* grids = GetGridList(bean.groupId, bean.stageId);
  if (!grids) return {};
  // A copy is sorted, so the shared list stays in table order for GetGridList. The sort is not
  // stable: grids with equal Sequence may come out in either order.
  std::vector<Ref<TurnTable_Grid>> ordered = *grids;
  std::ranges::sort(ordered, {}, [](const auto& grid) { return grid->Sequence; });
  return ordered;
}

namespace {

Ref<protos::TurnTableGridBean> EntryOf(const protos::TurnTableDataBean& bean, int gridId) {
  // The state's entries are matched by the grid's table id, not by their position in the list;
  // null entries are passed over.
  const auto found = std::ranges::find_if(bean.turnTableGridBean, [gridId](const auto& entry) {
    return entry && entry->indexId == gridId;
  });
  return found == bean.turnTableGridBean.end() ? nullptr : *found;
}

}  // namespace

// A grid of the stage that the state does not list ends the search.
Ref<TurnTable_Grid> TurnTableDataModuleImpl2::GetGrid(
    const Ref<protos::TurnTableDataBean>& bean) const {
  if (!bean) return nullptr;
  for (const auto& grid : InWheelOrder(*bean)) {
    const auto entry = EntryOf(*bean, grid->id);
    if (!entry) {
      Log::Error("{0}.GetGrid() grid.id={1} not found!", getName(), grid->id);
      return nullptr;
    }
    // With three grids of MaxCount 1 and win counts 1, 0, 0, the second is returned and sets the
    // price of the next spin.
    if (entry->turnNum < grid->MaxCount) return grid;
  }
  return nullptr;
}

// The price is in what the first grid costs; a grid that the state does not list is skipped.
AssetsEntry TurnTableDataModuleImpl2::GetAsset(const Ref<protos::TurnTableDataBean>& bean,
                                               int& gridCount) const {
  // Set before the early return, so that the caller's count is 0 for a null bean or an unknown
  // stage too.
  gridCount = 0;
  const auto ordered = bean ? InWheelOrder(*bean) : std::vector<Ref<TurnTable_Grid>>{};
  if (ordered.empty()) return AssetsEntry::OfCurrency(CurrencyType::UnKnow, 0);
  // The first grid lends its type and id even when it is used up itself; its cost is added in the
  // loop if it can still be won.
  AssetsEntry price = CovertToAssets(ordered.front()->Expend);
  price.count = 0;
  for (const auto& grid : ordered) {
    const auto entry = EntryOf(*bean, grid->id);
    if (!entry) {
      Log::Error("{0}.GetGrid() grid.id={1} not found!", getName(), grid->id);
      continue;
    }
    // A grid that can still be won adds its cost once, however many wins it has left: MaxCount 3
    // with 1 win counts as one grid, not two.
    if (entry->turnNum >= grid->MaxCount) continue;
    const AssetsEntry cost = CovertToAssets(grid->Expend);
    // A mismatch is logged and the cost is summed all the same, so the total has a meaning only if
    // the tables price a whole stage in one currency or item.
    if (cost.type != price.type) Log::Error("{0}.GetGrid() assetsType is not same!", getName());
    if (cost.id != price.id) Log::Error("{0}.GetGrid() id is not same!", getName());
    price.count += cost.count;
    ++gridCount;
  }
  return price;
}

bool TurnTableDataModuleImpl2::GetIsUnlock(int activityType) const {
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(
      static_cast<ActivityType>(activityType), 0);
}

void TurnTableDataModuleImpl2::CloseTurnTableView() {
  BaseUIView::CloseView(kView);
  BaseUIView::CloseView(kHubView);
}

void TurnTableDataModuleImpl2::OpenGridGiftView() { WheelStore::Open(static_cast<int>(kType)); }

void TurnTableDataModuleImpl2::SkipToGift() {
  OpenView(kGiftView);
  // Sent after the gift view is opened, so that the view is there to hear which packs to jump to.
  Broadcast(LocalMessageType::ActivityGiftViewJumpTO, kGiftJumps);
  BaseUIView::CloseView(kView);
}

bool TurnTableDataModuleImpl2::HaveRed(int) const {
  const auto unlock = Unlock_Data::Get(kUnlockRow);
  // This goes by the activity's own state and needs no wheel state from the server. A missing
  // unlock row sets the required level to 0.
  return WheelState() == ActivityState::Starting && LevelReaches(unlock ? unlock->Level : 0);
}

bool TurnTableDataModuleImpl2::IsPopup(const Ref<EnterGame_Popup>&) {
  const auto row = LimitTimeActivity_LimitTime::Get(static_cast<int>(kType));
  return IsOpen() && LevelReaches(row ? row->UnLockLv : 0);
}

void TurnTableDataModuleImpl2::SetTurnTableData(const Ref<protos::TurnTableDataBean>& bean) {
  // A reply without a state leaves the previous one and its countdowns in force.
  if (!bean) {
    Log::Error("{0}.SetTurnTableData() turnTableDataBean is null! ", getName());
    return;
  }
  // The state and its table row are replaced before the reds are refreshed, so that anything the
  // refresh asks of this module is answered from the new state.
  _bean = bean;
  turnTableData = GetData(bean->groupId);
  OpenTimer(_timer, bean->nextFreeTime);
  OpenTimer(_clock, bean->endTime);
  RefreshFarmRed();
  RefreshCenterRed();
}

// The timers call nothing: countdowns and NextFreeRemainTime read them.
void TurnTableDataModuleImpl2::OpenTimer(int& id, int64_t untilMs) {
  if (id != 0) Timer::CloseOneTimer(id);
  // Zeroed before the early returns, so that a state with no time, or one already past, leaves 0,
  // which callers read as no countdown.
  id = 0;
  if (untilMs <= 0) return;
  const int seconds = TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(untilMs));
  if (seconds <= 0) return;
  id = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, [](const Payload&) {}});
}

void TurnTableDataModuleImpl2::CloseTimers() {
  // The loop goes over the addresses so that the members themselves are reset, and a second call
  // finds nothing to close.
  for (int* id : {&_timer, &_clock}) {
    if (*id != 0) Timer::CloseOneTimer(*id);
    *id = 0;
  }
}

void TurnTableDataModuleImpl2::OnActivities(const EventObject&) {
  const ActivityState state = WheelState();
  if (state == ActivityState::Close) {
    _activityInfo = nullptr;
    _bean = nullptr;
    CloseTurnTableView();
    RefreshCenterRed();
  } else if (state == ActivityState::Starting) {
    // GetActivityInfo replaces _activityInfo, so the earlier record is kept here for the
    // comparison.
    const Ref<ActivityInfo> cached = _activityInfo;
    const Ref<ActivityInfo> current = GetActivityInfo();
    // The icon tells one run from the next. A record or its data missing on either side also
    // counts as new, while the same icon with a state held sends no request.
    const bool newBatch = !cached || !current || !cached->activityDataInfo ||
                          !current->activityDataInfo ||
                          cached->activityDataInfo->icon != current->activityDataInfo->icon;
    // The login lists a run before it begins, and gives no wheel for it: at its start the run is
    // the one cached, yet its wheel has still to be asked for.
    if (newBatch || !_bean) NetManager::Post(protos::GetTurnTableInformation_C{});
  }
  RefreshFarmRed();
  RefreshCenterRed();
}

void TurnTableDataModuleImpl2::OnRefresh(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TurnTableRefresh_S>();
  if (!reply) return;
  // A refresh is taken just for the group now held: if group 3 has replaced group 2 meanwhile, a
  // late answer for group 2 is dropped.
  if (_bean && reply->turnTableDataBean && _bean->groupId == reply->turnTableDataBean->groupId)
    SetTurnTableData(reply->turnTableDataBean);
  RefreshFarmRed();
  RefreshCenterRed();
}

// The replies to an opening and to a spin both carry the whole state.
void TurnTableDataModuleImpl2::OnState(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  // A failed request keeps the state that was there before.
  if (package.HasError()) return;
  if (event.m_eventId == protos::Turn_C::kId) {
    if (const auto reply = package.GetData<protos::Turn_S>())
      SetTurnTableData(reply->turnTableDataBean);
    return;
  }
  if (const auto reply = package.GetData<protos::GetTurnTableInformation_S>())
    SetTurnTableData(reply->turnTableDataBean);
}

// A login without the wheel is a login while it does not run.
void TurnTableDataModuleImpl2::OnLogin(const EventObject& event) {
  // Cached whatever its state, as this is the record that OnActivities later compares with the
  // current one.
  _activityInfo = Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0);
  const auto data = event.m_eventData.As<protos::LoginResponseData>();
  if (data && data->turnTableData) SetTurnTableData(data->turnTableData);
}

void TurnTableDataModuleImpl2::OnStoreBuy(const EventObject& event) {
  const auto row = event.m_eventData.As<ShopMall_Purchase>();
  if (!row) return;
  // The callback holds its own reference to the row, which keeps the row alive until the purchase
  // ends; the success message goes out from that callback, not at the tap.
  Injected<ISdkService>()->Purchase(
      row->ID, {this, [row] { Broadcast(LocalMessageType::TurnTableStore_Buy_Success, row); }});
}

void TurnTableDataModuleImpl2::OnStoreDiamondBuy(const EventObject& event) {
  const auto row = event.m_eventData.As<ShopMall_Trade>();
  if (!row) return;
  Injected<ISdkService>()->ViewButtonClick("TurnTableStoreView", "ItemDiamondBuy_钻石购买按钮",
                                           std::to_string(row->ID));
  // Unlike a Purchase, a trade broadcasts nothing from its callback.
  Injected<ISdkService>()->PurchaseTrade(row->ID, {this, [](int) {}});
}

}  // namespace thornvale
