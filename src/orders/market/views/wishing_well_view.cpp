/*
 * Runs the wishing well popup: it builds a cell for each table row whose grid the market module
 * holds, reveals the cells in turn at opening, and turns clicks into requests. Paying and wishing
 * only send; the cells and the timer change when handleEvent gets the reply, and what is then
 * drawn comes from the module. iseffecting and the mask go up before the reveal starts and come
 * down in its last step. Closing disposes the cells and cancels the reveal.
 */
#include "orders/market/views/wishing_well_view.h"

#include "core/timer.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "net/net_response_package.h"
#include "orders/market/market_data_module.h"
#include "orders/market/market_grid.h"
#include "orders/market/views/select_item_extension.h"
#include "orders/market/views/wishing_well_item.h"
#include "player/item_service.h"
#include "protos/market.h"
#include "services/guide/guide_service.h"
#include "tables/Item.h"
#include "tables/Market.h"
#include "tables/WareHouse.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Common length of the three lists handed to ShowEffect; only the sprite list can come back empty
// instead.
constexpr int kFlickers = 10;
constexpr int kMarketRow = 1;

// Parts that do not parse as a number are dropped silently: "3,x,7" split at the comma gives 3 and
// 7, and a text without numbers gives an empty list.
std::vector<int> Integers(const std::string& text, char separator) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, separator)) {
    if (const auto number = TryParseInt(part)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

void WishingWellView::InitUI() {
  _gridRoot = Find("GridRoot");
  _choiceBtn = Find<Button>("ChoiceBtn");
  searchBtn = Find<Button>("searchBtn");
  _choiceImg = Find<Image>("ItemIcon");
  _selectStatic = Find("SelectStatic");
  _choiceNullImg = Find("NullIcon");
  _wishBtn = Find<Button>("WishBtn");
  _closeBtn = Find<Button>("Close");
  _timerComponent = TimerComponent::Spawn(Find("Timer"));
  _closemask = Find("closemask");
  // Bound once here rather than at each opening, so onClose leaves this button alone while it
  // unbinds the other three.
  SetOnClick(searchBtn, {this, [this] {
                           if (!iseffecting) CloseView();
                         }});
}

void WishingWellView::onOpen(const Payload&) {
  // Replies arrive under the id of the request they answer, so the _C ids are bound here and
  // compared again in handleEvent. A new request needs an entry in both places.
  for (const int reply : {protos::TryAddNewWellGrid_C::kId, protos::TryPayWellGrid_C::kId,
                          protos::TryGet_C::kId, protos::TryResetWell_C::kId})
    BindEvent(reply);
  BindEvent(LocalMessageType::Skip);
  SetOnClick(_closeBtn, {this, &WishingWellView::OnCloseBtnClicked});
  SetOnClick(_choiceBtn, {this, &WishingWellView::OnChoiceBtnClicked});
  SetOnClick(_wishBtn, {this, &WishingWellView::OnWishBtnClicked});
  iseffecting = true;
  _closemask->SetActive(true);
  RefreshGrids(true);
  // A reveal left over from an earlier opening could otherwise finish during this one and lift the
  // mask too early.
  _effect.Cancel();
  _effect = StartRoutine(PlayGridListEffect());
  // Zero makes RefreshTimer show the ready text instead of a countdown.
  RefreshTimer(MarketDataModule->IsCanUseWell() ? 0 : MarketDataModule->WellRefreshTimer);
  RefreshSelectItem();
}

// Emptying the map also tells a reveal that is still running to stop, see PlayGridListEffect.
void WishingWellView::DisposeCells() {
  for (const auto& [index, cell] : _gridItems) {
    if (cell) cell->Dispose();
  }
  _gridItems.clear();
}

void WishingWellView::RefreshGrids(bool reveal) {
  // The cells are disposed while the map still holds their handles, and only then are the items
  // cleared.
  DisposeCells();
  ClearItem();
  for (const auto& row : Market_WishingWell::All()) {
    // Row ids count from 1 and grid indexes from 0, so row 3 shows grid 2. That index is also the
    // key in _gridItems, by which a reply finds its cell; row 0 has no slot.
    if (row->id == 0) continue;
    const Ref<IMarketWellGrid> grid = MarketDataModule->GetWellGrid(row->id - 1);
    if (!grid) continue;
    const auto cell = AddItem<WishingWellItem>(MarketGridItemPath, _gridRoot);
    cell->Initialize(grid, {this, &WishingWellView::OnMarketGridClicked}, reveal);
    _gridItems.emplace(row->id - 1, cell);
  }
}

Task<> WishingWellView::PlayGridListEffect() {
  // The routine works on a copy, because a reply that comes during a delay may rebuild _gridItems,
  // which would break an iterator held across the wait. Handles of cells that are gone test false
  // below.
  std::vector<Handle<WishingWellItem>> cells;
  for (const auto& [index, cell] : _gridItems) cells.push_back(cell);
  for (const auto& cell : cells) {
    // Not awaited, so the next cell starts after kRevealSeconds whether or not this one is done.
    // Six cells keep the popup masked for 6 * 1.2 = 7.2 seconds.
    if (cell) cell->ShowEffect(GetRandomSprite(), GetRandomNum(), GetRandomCurrencyNum());
    co_await Delay(kRevealSeconds);
    if (_gridItems.empty()) co_return;
  }
  iseffecting = false;
  _closemask->SetActive(false);
}

// Pools the goods of every warehouse tab and draws with replacement, so a sprite can repeat, and
// goods whose type is listed under two tabs are twice as likely.
std::vector<std::string> WishingWellView::GetRandomSprite() {
  std::vector<Ref<Item_items>> goods;
  for (const auto& tab : WareHouse_toggle::All()) {
    for (const int type : Integers(tab->GoodsType, ','))
      std::ranges::copy(Injected<IItemService>()->GetItemsFromType(type),
                        std::back_inserter(goods));
  }
  std::vector<std::string> sprites;
  if (goods.empty()) return sprites;
  // The draw is used directly as an index, which relies on Range leaving out its upper bound.
  for (int draw = 0; draw < kFlickers; ++draw)
    sprites.push_back(goods.at(Random::Range(0, static_cast<int>(goods.size())))->icon);
  return sprites;
}

// Holds 0 to 9 once each in random order, so no count repeats within a reveal, unlike the prices.
std::vector<int> WishingWellView::GetRandomNum() {
  std::vector<int> counts;
  for (int count = 0; count < kFlickers; ++count) counts.push_back(count);
  Random::Shuffle(counts);
  return counts;
}

std::vector<int> WishingWellView::GetRandomCurrencyNum() {
  std::vector<int> prices;
  for (int draw = 0; draw < kFlickers; ++draw) prices.push_back(Random::Range(10, 200));
  return prices;
}

// Values below 1 mean the well is ready: the countdown is stopped and disabled, and the ready text
// is written to the Text on the timer's own node.
void WishingWellView::RefreshTimer(int timer) {
  if (timer < 1) {
    _timerComponent->SwitchTimer(0);
    _timerComponent->SetEnabled(false);
    SetContent(_timerComponent->GetNode()->Get<Text>(), Game::Localize("market_hoping"));
  } else {
    _timerComponent->SetEnabled(true);
    _timerComponent->SwitchTimer(timer);
  }
  _timerComponent->GetNode()->SetActive(true);
}

void WishingWellView::RefreshSelectItem() {
  // Item ids start at 1; anything lower counts as no choice and shows the empty icon.
  const int item = MarketDataModule->SelectItemId();
  _choiceImg->GetNode()->SetActive(item > 0);
  if (item > 0) LoadSprite(_choiceImg, item);
  _choiceNullImg->SetActive(item < 1);
}

void WishingWellView::OnCloseBtnClicked() {
  if (!iseffecting) CloseView();
}

void WishingWellView::OnWishBtnClicked() {
  if (GuideRuns()) return;
  // A false result means that the wish was refused on the spot. Otherwise the popup changes only
  // when the TryGet reply arrives.
  if (!MarketDataModule->TrtGet(MarketDataModule->SelectItemId()))
    Tip::T(Game::Localize("market_hoping_ Interval"));
}

void WishingWellView::OnChoiceBtnClicked() {
  if (!MarketDataModule->IsCanUseWell()) return Tip::T(Game::Localize("market_hoping_ Interval"));
  const auto types = Integers(Market_Data::Get(kMarketRow)->WishingWellItemTypes, '|');
  SelectItemExtension::Spawn(types, {this, &WishingWellView::OnSelectViewCallBack});
}

void WishingWellView::OnSelectViewCallBack(int itemId) {
  // The choice is written into the module, not the view, so OnWishBtnClicked and RefreshSelectItem
  // read the same value. It has to be stored before the refresh.
  MarketDataModule->SelectItemId() = itemId;
  SelectItemExtension::Destroy();
  RefreshSelectItem();
}

// The status picks the request: Assets pays for the offer, Locked pays to open the slot. Other
// statuses ignore the click.
void WishingWellView::OnMarketGridClicked(Ref<IMarketWellGrid> grid) {
  if (iseffecting || GuideRuns()) return;
  if (grid->Status() == MarketGridStatus::Assets) {
    MarketDataModule->TryPayWellGridAssets(grid->Index());
  } else if (grid->Status() == MarketGridStatus::Locked) {
    MarketDataModule->TryPayWellGrid(grid->Index());
  }
}

void WishingWellView::handleEvent(const EventObject& eventObject) {
  BasePopup::handleEvent(eventObject);
  // This must come before the package is read, since only the net replies below are treated as
  // carrying one. It closes the popup even during a reveal.
  if (eventObject.Is(LocalMessageType::Skip)) return CloseView();
  const auto& package = eventObject.Data<NetResponsePackage>();
  // After a reply the slots are drawn as they now are; only an opening reveals them.
  if (eventObject.Is(protos::TryAddNewWellGrid_C::kId)) {
    if (package.GetData<protos::TryAddNewWellGrid_S>()) RefreshGrids(false);
  } else if (eventObject.Is(protos::TryPayWellGrid_C::kId)) {
    const auto reply = package.GetData<protos::TryPayWellGrid_S>();
    // Only the paid slot is redrawn. A reply without data, or an index that has no cell now,
    // changes nothing.
    const Handle<WishingWellItem>* cell = reply ? _gridItems.Find(reply->index) : nullptr;
    if (cell && *cell) (*cell)->UpdateData(MarketDataModule->GetWellGrid(reply->index));
  } else if (eventObject.Is(protos::TryGet_C::kId)) {
    if (!package.GetData<protos::TryGet_S>()) return;
    RefreshTimer(MarketDataModule->WellRefreshTimer);
    RefreshGrids(false);
  } else if (eventObject.Is(protos::TryResetWell_C::kId)) {
    if (!package.GetData<protos::TryResetWell_S>()) return;
    RefreshTimer(0);
    RefreshGrids(false);
  }
}

void WishingWellView::onClose() {
  BasePopup::onClose();
  for (const auto& button : {_closeBtn, _choiceBtn, _wishBtn}) SetOnClick(button, {});
  DisposeCells();
  _effect.Cancel();
  ClearItem();
}

}  // namespace thornvale
