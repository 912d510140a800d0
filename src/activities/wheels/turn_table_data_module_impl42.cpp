/*
 * Serves the diamond wheel's data to its views and its red dots. The activity messages make
 * OnActivities fetch the activity record again and hold it in _activityInfo, which IsOpen,
 * IsOpenGroup and GetGroupId read. A draw runs in two halves: Turn checks the price and posts the
 * request, and the reply comes later to OnDraw, which stores the drawn ids for GridIdList. SetUp
 * must have run before GetGridList can find a group.
 */
#include "activities/wheels/turn_table_data_module_impl42.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/grid_lottery_groups.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "protos/activity.h"
#include "protos/turntable.h"
#include "services/platform/sdk_service.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TurnTable.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr ActivityType kType = ActivityType::TurnTable42;
constexpr char kView[] = "TurnTableView42";
const std::vector<int> kGiftJumps = {480008, 490008, 500008};

void RefreshRed() {
  RedManager::Instance().Refresh(RedConst::farm_turnTable42);
  RedManager::Instance().Refresh(RedConst::Main_Ui_TurnTable42_Center);
}

// Wider than IsOpen: any state but Close passes here, while IsOpen asks for Starting.
bool Runs(const Ref<ActivityInfo>& info) {
  return info && info->GetActivityState() != ActivityState::Close;
}

}  // namespace

// Groups the grid rows by GroupId, in table order. The map is cleared first, so a second SetUp
// does not double the cells of a group.
void TurnTableDataModuleImpl42::SetUp() {
  SystemDataModule::SetUp();
  turnTableGrids.clear();
  for (const auto& grid : TurnTable_Grid::All()) turnTableGrids[grid->GroupId].push_back(grid);
}

void TurnTableDataModuleImpl42::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::GetAllActivity_C::kId, {this, &TurnTableDataModuleImpl42::OnActivities});
  BindEvent(LimitActivityStateChange, {this, &TurnTableDataModuleImpl42::OnActivities});
  // The reply is bound under the request's id; OnDraw then reads it as the reply type.
  BindEvent(protos::TurnTableTenDraw_C::kId, {this, &TurnTableDataModuleImpl42::OnDraw});
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, [](const EventObject&) {
                                       RedManager::Instance().Refresh(RedConst::farm_turnTable);
                                     }});
}

bool TurnTableDataModuleImpl42::IsOpen() const {
  return _activityInfo && _activityInfo->GetActivityState() == ActivityState::Starting;
}

bool TurnTableDataModuleImpl42::IsOpenGroup(int groupId) const {
  return IsOpen() && _activityInfo->activityDataInfo &&
         _activityInfo->activityDataInfo->giftGroupId == groupId;
}

// Any count other than DrawOneType takes the ten-draw cost.
int TurnTableDataModuleImpl42::PriceOf(const TurnTable_Data& row, TurnTableTenEnum count) {
  return CovertToAssets(count == TurnTableTenEnum::DrawOneType ? row.OnceCost : row.TenCost).count;
}

// The price is in diamonds whatever currency its cell names.
bool TurnTableDataModuleImpl42::Turn(int groupId, TurnTableTenEnum count) {
  const auto row = GetData(groupId);
  const int price = row ? Game::Data().ExpendDiscount->GetDiscountAfter(ExpendDiscountType::Di,
                                                                        PriceOf(*row, count))
                        : 0;
  // A missing row is priced at 0, so the row has its own test; the price alone would not tell of
  // it. Both failures show the same tip, and nothing is posted.
  if (!row || !Injected<ICurrencyDataModule>()->IsEnough(CurrencyType::Di, price)) {
    Tip::T(Game::Localize("Exl_ErrorCode_Data_Describe_8"));
    return false;
  }
  Injected<ISdkService>()->ViewButtonClick("TurnTableView42", "OnStartBtnClick_开始按钮",
                                           std::to_string(groupId));
  // The request carries the number of draws and not the group. True means that it was posted; the
  // result arrives through OnDraw.
  protos::TurnTableTenDraw_C request;
  request.drawNum = static_cast<int>(count);
  NetManager::Post(request);
  return true;
}

Ref<LimitTimeActivity_LimitTime> TurnTableDataModuleImpl42::GetLimitTime() const {
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->tpye == static_cast<int>(kType)) return row;
  }
  return nullptr;
}

Ref<TurnTable_Data> TurnTableDataModuleImpl42::GetData(int groupId) const {
  const auto row = TurnTable_Data::Get(groupId);
  if (!row) Log::Error("{0}.GetData() groupId={1} not found!", getName(), groupId);
  return row;
}

// The pointer leads into turnTableGrids, so it holds until SetUp rebuilds the map. Callers must
// test for null, the answer for an unknown group.
const std::vector<Ref<TurnTable_Grid>>* TurnTableDataModuleImpl42::GetGridList(int groupId) const {
  const auto found = turnTableGrids.find(groupId);
  if (found != turnTableGrids.end()) return &found->second;
  Log::Error("{0}.GetGridList() groupId={1} not found!", getName(), groupId);
  return nullptr;
}

Ref<ActivityInfo> TurnTableDataModuleImpl42::GetActivityInfo() {
  if (_activityInfo) return _activityInfo;
  _activityInfo = Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0);
  if (Runs(_activityInfo)) return _activityInfo;
  Log::Error("{0}.GetActivityInfo() activityInfo is null or state is close!", getName());
  return nullptr;
}

int TurnTableDataModuleImpl42::GetGroupId() {
  if (!_activityInfo) _activityInfo = Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0);
  // The state is tested on every call, also for a record already held. 0 stands for no group.
  if (!Runs(_activityInfo) || !_activityInfo->activityDataInfo) {
    Log::Error("{0}.GetGroupId() activityInfo is null or state is close!", getName());
    return 0;
  }
  return _activityInfo->activityDataInfo->giftGroupId;
}

bool TurnTableDataModuleImpl42::IsUnlock() const {
  const auto row = GetLimitTime();
  // Without a table row the needed level is 0.
  return LevelReaches(row ? row->UnLockLv : 0);
}

bool TurnTableDataModuleImpl42::HaveRed(int) const {
  // Asks the activity service rather than _activityInfo, so the dot does not depend on
  // OnActivities having run.
  return Runs(Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0)) && IsUnlock();
}

void TurnTableDataModuleImpl42::SkipToGift() {
  // The gift view opens before the jump message goes out, so that it is there to receive it.
  OpenView("ActivityGiftView");
  Broadcast(LocalMessageType::ActivityGiftViewJumpTO, kGiftJumps);
  BaseUIView::CloseView(kView);
}

void TurnTableDataModuleImpl42::OnActivities(const EventObject&) {
  _activityInfo = Injected<ILimitTimeActivityImp>()->GetActivityInfo(kType, 0);
  if (!Runs(_activityInfo)) {
    // A closed activity leaves no record behind, and a wheel still on screen goes with it.
    _activityInfo = nullptr;
    if (Game::UI()->IsOpened(kView)) BaseUIView::CloseView(kView);
  }
  RefreshRed();
}

void TurnTableDataModuleImpl42::OnDraw(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TurnTableTenDraw_S>();
  if (reply) SetTurnData(reply->tenGridIdList);
}

void TurnTableDataModuleImpl42::SetTurnData(const std::vector<int>& gridIdList) {
  // The ids are stored before the test, so an empty reply also replaces the last draw; the dots
  // are then left as they were.
  _gridIdList = gridIdList;
  if (_gridIdList.empty()) {
    Log::Error("{0}.SetTurnData() gridIdList is null or empty! ", getName());
    return;
  }
  RefreshRed();
}

}  // namespace thornvale
