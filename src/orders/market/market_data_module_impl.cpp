/*
 * Mirrors the market's stalls and well slots from the tables and the server's beans, and sends the
 * player's requests. BuildGrids creates the slots once from the tables, and UpdateData then fills
 * them, restarts the two countdowns and refreshes the red dot. The purchase and unlock methods
 * check local state first, ask the player where needed and post a request, but do not change a
 * slot themselves; that happens in ApplyGrids and ApplyWellGrids. When a countdown ends, it asks
 * the server for the refresh or the well's reset.
 */
#include "orders/market/market_data_module_impl.h"

#include <algorithm>
#include <stdexcept>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "farm/warehouse/warehouse_space.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/market.h"
#include "protos/order_records.h"
#include "tables/Market.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

// Whole seconds from now to that moment, never below 0.
float SecondsUntil(int64_t endMilliseconds) {
  return static_cast<float>(TimeUtil::SecondsLeft(endMilliseconds));
}

// The answer of a popup that asks to pay.
Task<bool> AskToPay(AssetsEntry price) {
  // Turns the popup's callback into something to await: the setter is handed to the popup, and the
  // coroutine resumes with the value given to it.
  const CompletionSource<bool> answer;
  TryTipPayAssets(price, answer.Setter());
  co_return co_await answer.task();
}

Task<bool> OfferMissing(AssetsEntry price) {
  const CompletionSource<bool> answer;
  TryPayNotEnoughAssets(price, answer.Setter(), false, {});
  co_return co_await answer.task();
}

}  // namespace

void MarketDataModuleImpl::OnLoginCallBack() {
  SystemDataModule::OnLoginCallBack();
  BuildGrids();
}

// Runs from both the login and UpdateData, so whichever comes first builds the slots; isInit makes
// later calls return at once and keeps the filled slots.
void MarketDataModuleImpl::BuildGrids() {
  if (isInit) return;
  ResetGrids();
  // Table ids start one above the slot indexes, so row 1 becomes index 0, the numbering that the
  // beans are looked up by.
  for (const auto& row : Market_Grid::All())
    _grids.emplace(row->id - 1, MakeRef<MarketGrid>(row->id - 1, row->Level, row->Diamond));
  for (const auto& row : Market_WishingWell::All()) {
    // Row 0 would otherwise become a slot at index -1.
    if (row->id == 0) continue;
    _wellGrids.emplace(row->id - 1,
                       MakeRef<MarketWellGrid>(row->id - 1, row->LevelLimit, row->Diamond));
  }
  isInit = true;
}

void MarketDataModuleImpl::ResetGrids() {
  for (const auto& [index, grid] : _grids) grid->Dispose();
  for (const auto& [index, grid] : _wellGrids) grid->Dispose();
  _grids.clear();
  _wellGrids.clear();
  _stallsBeingBought.clear();
}

void MarketDataModuleImpl::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  // The ids go back to 0 along with the closing, so GetResetPrice and IsCanUseWell see no
  // countdown afterwards.
  Timer::CloseOneTimer(std::exchange(_nextRefreshTimer, 0));
  Timer::CloseOneTimer(std::exchange(WellRefreshTimer, 0));
  ResetGrids();
  // Lets the next login or bean build the slots again after they were dropped.
  isInit = false;
}

// A bean may carry just a part of the market: a time of 0 or an empty list leaves the matching
// countdown or slots untouched.
void MarketDataModuleImpl::UpdateData(const Ref<protos::MarketBean>& bean, bool) {
  BuildGrids();
  if (bean->nextRefreshGridTime > 0) RestartGridTimer(bean->nextRefreshGridTime);
  if (bean->wellRefreshTime > 0) RestartWellTimer(bean->wellRefreshTime);
  if (!bean->gridBeans.empty()) ApplyGrids(*bean);
  if (!bean->wellGridBeans.empty()) ApplyWellGrids(*bean);
  RedManager::Instance().Refresh(RedConst::farm_market);
}

void MarketDataModuleImpl::RestartGridTimer(int64_t endMilliseconds) {
  // Two countdowns running side by side would each post a free refresh.
  Timer::CloseOneTimer(_nextRefreshTimer);
  _nextRefreshTimer = Timer::OpenOneTimerWithSecond(
      SecondsUntil(endMilliseconds), {this, &MarketDataModuleImpl::OnGridRefreshTime});
}

void MarketDataModuleImpl::RestartWellTimer(int64_t endMilliseconds) {
  Timer::CloseOneTimer(WellRefreshTimer);
  if (endMilliseconds <= TimeUtil::GetServerSeconds()) return;
  WellRefreshTimer = Timer::OpenOneTimerWithSecond(
      SecondsUntil(endMilliseconds), {this, &MarketDataModuleImpl::OnWellRefreshTime});
}

void MarketDataModuleImpl::ApplyGrids(const protos::MarketBean& bean) {
  // Judged over the stalls in this bean alone. With two stalls at Assets, InitStatus is saved; if
  // one of them has another status, PayStatus is.
  bool allFull = true;
  for (const auto& gridBean : bean.gridBeans) {
    const Ref<MarketGrid>* grid = _grids.Find(gridBean->index);
    // An unknown index throws, so the remaining beans are not applied, the status below is not
    // saved, and UpdateData does not reach its red dot refresh.
    if (!grid)
      throw std::runtime_error(Format("Grid is not equal client index. '{0}'", gridBean->index));
    (*grid)->Dispose();
    (*grid)->Apply(*gridBean);
    allFull = allFull && (*grid)->Status() == MarketGridStatus::Assets;
  }
  Game::Storage()->UserSave(RedKey, std::string(allFull ? InitStatus : PayStatus));
}

void MarketDataModuleImpl::ApplyWellGrids(const protos::MarketBean& bean) {
  for (const auto& wellBean : bean.wellGridBeans) {
    const Ref<MarketWellGrid>* grid = _wellGrids.Find(wellBean->index);
    if (!grid)
      throw std::runtime_error(
          Format("Well grid is not equal client index. '{0}'", wellBean->index));
    (*grid)->Dispose();
    (*grid)->Apply(*wellBean);
  }
}

void MarketDataModuleImpl::OnGridRefreshTime() {
  _nextRefreshTimer = 0;
  protos::TryRefreshMarketGrid_C request;
  // Marks the free refresh that comes with the end of the countdown; TryRefreshGrid sends the same
  // request with true for the paid one.
  request.isPay = false;
  NetManager::Post(request);
}

void MarketDataModuleImpl::OnWellRefreshTime() {
  WellRefreshTimer = 0;
  NetManager::Post(protos::TryResetWell_C());
}

bool MarketDataModuleImpl::IsCanUseWell() const {
  // A nonzero id does not prove a running cooldown: RestartWellTimer can close the old timer and
  // return without storing a new id, so the timer itself is asked too.
  return WellRefreshTimer == 0 || !Timer::IsTimerOpen(WellRefreshTimer);
}

Ref<IMarketGrid> MarketDataModuleImpl::GetGrid(int index) const { return _grids.GetOr(index); }

Ref<IMarketWellGrid> MarketDataModuleImpl::GetWellGrid(int index) const {
  return _wellGrids.GetOr(index);
}

// Serves both stalls and well slots. The slot must exist, be locked and have its level reached:
// with a limit of 10, a player at level 9 is refused and one at 10 may go on.
template <class Grids>
bool MarketDataModuleImpl::CanOpen(const Grids& grids, int index) const {
  const bool anyLocked = std::ranges::any_of(
      grids, [](const auto& entry) { return entry.second->Status() == MarketGridStatus::Locked; });
  const auto* grid = grids.Find(index);
  return anyLocked && grid && (*grid)->Status() == MarketGridStatus::Locked &&
         PlayerLevel() >= (*grid)->LevelLimit();
}

Task<bool> MarketDataModuleImpl::TryPayGrid(int index) {
  if (!CanOpen(_grids, index)) co_return false;
  if (!co_await AskToPay(_grids.at(index)->UnlockPrice())) co_return false;
  // The request names no index, so which stall opens is up to the server. True here means that a
  // reply came, unlike in TryPayWellGrid.
  const auto reply = co_await NetManager::Ask(protos::TryAddNewGrid_C());
  co_return static_cast<bool>(reply);
}

Task<bool> MarketDataModuleImpl::TryPayWellGrid(int index) {
  if (!CanOpen(_wellGrids, index)) co_return false;
  const AssetsEntry price = _wellGrids.at(index)->UnlockPrice();
  // A player who can afford the slot is asked to confirm, and one who cannot is offered what is
  // missing. True then means agreed and posted, not yet answered.
  const bool agreed = IsEnough(price) ? co_await AskToPay(price) : co_await OfferMissing(price);
  if (agreed) NetManager::Post(protos::TryAddNewWellGrid_C());
  co_return agreed;
}

Task<bool> MarketDataModuleImpl::TryPayGridAssets(int index) {
  const Ref<MarketGrid> grid = _grids.GetOr(index);
  // Only a slot that holds goods can be bought; locked ones and other statuses stop here, before
  // any message about space or money.
  if (!grid || grid->Status() != MarketGridStatus::Assets) co_return false;
  if (WareHouseIsFull(grid->Content(), true)) co_return false;
  if (!IsEnough(grid->SellingPrice())) {
    Skip::Helper()->SkipWithCurrency(static_cast<CurrencyType>(grid->SellingPrice().id));
    co_return false;
  }
  co_return PostPurchaseOnce<protos::TryPayGrid_C>(&MarketDataModuleImpl::_stallsBeingBought,
                                                   index);
}

// A second tap before the first purchase is answered would buy goods that are already sold out.
template <class Request>
bool MarketDataModuleImpl::PostPurchaseOnce(std::set<int> MarketDataModuleImpl::* beingBought,
                                            int index) {
  // The insertion is both the check and the mark: it fails if the index is already in the set, and
  // then nothing is posted.
  if (!(this->*beingBought).insert(index).second) return false;
  Request request;
  request.index = index;
  const auto answered = [this, beingBought, index] { (this->*beingBought).erase(index); };
  // Both outcomes clear the mark; if a failure kept it, the slot could not be bought again while
  // the mark stood.
  NetManager::Post(request, {this, [answered](const auto&) { answered(); }},
                   {this, [answered](int) { answered(); }});
  return true;
}

Task<bool> MarketDataModuleImpl::TryPayWellGridAssets(int index) {
  const Ref<MarketWellGrid> grid = _wellGrids.GetOr(index);
  if (!grid || grid->Status() != MarketGridStatus::Assets) co_return false;
  // Checked ahead of the popup, so that a slot with a purchase under way does not offer missing
  // currency. PostPurchaseOnce checks again, as another call may have posted while this one waited
  // for the player.
  if (_wellSlotsBeingBought.contains(index)) co_return false;
  if (WareHouseIsFull(grid->Content(), true)) {
    for (const char* view : {"SelectItemView", "WishingWellView", "MarketView"})
      BaseUIView::CloseView(view);
    co_return false;
  }
  const bool paid = IsEnough(grid->SellingPrice()) || co_await OfferMissing(grid->SellingPrice());
  if (!paid) co_return false;
  co_return PostPurchaseOnce<protos::TryPayWellGrid_C>(&MarketDataModuleImpl::_wellSlotsBeingBought,
                                                       index);
}

// Sends the selected item, not the argument. True means the wish was posted; its result arrives
// separately.
bool MarketDataModuleImpl::TrtGet(int) {
  if (!IsCanUseWell()) return false;
  protos::TryGet_C request;
  request.itemID = _selectItemId;
  NetManager::Post(request);
  return true;
}

int MarketDataModuleImpl::GetResetPrice() const {
  if (!Timer::IsTimerOpen(_nextRefreshTimer)) return 0;
  // The cast drops the fraction, so 59.8 is priced as 59.
  const int left = static_cast<int>(Timer::GetRemainTimeToFloat(_nextRefreshTimer));
  return Utility::GetDiamondCountByTime(Utility::kMarketReset, left).count;
}

void MarketDataModuleImpl::TryRefreshGrid() {
  const int price = GetResetPrice();
  // Without a countdown the price is 0, so neither a popup nor a request follows.
  if (price < 1) return;
  TryTipPayAssets(AssetsEntry::OfCurrency(CurrencyType::Di, price),
                  {this, [](bool agreed) {
                     if (!agreed) return;
                     protos::TryRefreshMarketGrid_C request;
                     request.isPay = true;
                     NetManager::Post(request);
                   }});
}

// Because isOpen answers false when its check throws, a failed check also shows no red dot.
int MarketDataModuleImpl::GetRedNode() const { return isOpen() && IsCanUseWell() ? 1 : 0; }

bool MarketDataModuleImpl::isOpen() const {
  try {
    return UnlockUtil::IsOpen(UnlockConst::UnlockID::Market);
  } catch (const std::exception& error) {
    Log::Error("The market's unlock could not be checked: {0}", error.what());
    return false;
  }
}

}  // namespace thornvale
