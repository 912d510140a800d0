/*
 * Runs the market popup: the stall cells, the countdown to new goods, the refresh price and the
 * wishing well button. onOpen binds the buttons and the server's replies and builds the cells. A
 * click asks the data module to act, and the screen changes when the reply reaches handleEvent,
 * which redraws one cell, the whole set or the well's button. The refresh price is the exception,
 * read anew at each OnUpdate. onClose disposes the cells, clears the buttons and changes the
 * music.
 */
#include "orders/market/views/market_view.h"

#include "core/data_manager.h"
#include "core/storage_service.h"
#include "core/timer.h"
#include "engine/anim/skeleton.h"
#include "net/net_response_package.h"
#include "orders/market/market_data_module.h"
#include "orders/market/market_grid.h"
#include "orders/market/views/market_grid_item.h"
#include "player/assets_extension.h"
#include "player/expend_discount_data.h"
#include "protos/market.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Market.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr const char* kPriceOutline = "#CEA92A";
constexpr const char* kMarketMusic = "117";
constexpr const char* kIslandMusic = "101";

}  // namespace

void MarketView::InitUI() {
  _gridRoot = Find("GridRoot");
  _refreshNextGridTimer = TimerComponent::Spawn(Find("RefreshTimer"));
  _refreshBtn = Find<Button>("RefreshGrid");
  _closeBtn = Find<Button>("Close");
  _wishingWellViewBtn = Find<Button>("WishingWell");
  WishingWellBtn = Find<Button>("WishingWellBtn");
  WishingWellBtnText = Find<Text>("WishingWellBtn/Text");
  _refreshImg = Find<Image>("RefreshIcon");
  _refreshTex = Find<Text>("RefreshGrid/Price");
  roleSpine = Find<Skeleton>("renwu");
  _intrButton = Find<Button>("IntrButton");
  LoadSprite(_refreshImg, CurrencyType::Di);
}

void MarketView::onOpen(const Payload&) {
  if (!Game::Storage()->UserLoad<bool>(StorageTag::MarketViewTips, false))
    OpenView("MarketViewTips");
  PlayBgm(kMarketMusic);
  // These bindings name no handler of their own; handleEvent sorts the replies by id.
  for (const int reply : {protos::TryPayGrid_C::kId, protos::TryAddNewGrid_C::kId,
                          protos::TryRefreshMarketGrid_C::kId, protos::TryPayWellGrid_C::kId,
                          protos::TryResetWell_C::kId, protos::TryGet_C::kId})
    BindEvent(reply);
  BindEvent(LocalMessageType::Skip);
  _refreshValue = 0;
  SetOnClick(_closeBtn, {this, [this] { CloseView(); }});
  SetOnClick(_refreshBtn, {this, &MarketView::OnRefreshBtnClicked});
  SetOnClick(_wishingWellViewBtn, {this, [] { OpenView("WishingWellView"); }});
  SetOnClick(WishingWellBtn, {this, &MarketView::WishingWellBtnClicked});
  RefreshGrids();
  _refreshNextGridTimer->SwitchTimer(MarketDataModule->NextRefreshTimer());
  RefreshWishTimer();
  SetOnClick(_intrButton, {this, [] { OpenView("MarketViewTips"); }});
}

void MarketView::DisposeCells() {
  for (const auto& [index, cell] : _gridItems) {
    if (cell) cell->Dispose();
  }
  _gridItems.clear();
}

void MarketView::RefreshGrids() {
  // The cells drop their click handlers and event bindings while their nodes are still there,
  // before ClearItem gives the items up.
  DisposeCells();
  ClearItem();
  for (const auto& row : Market_Grid::All()) {
    // Table ids count from 1 and stalls from 0, so row 1 is stall 0. The same index keys
    // _gridItems and is matched against the replies.
    const Ref<IMarketGrid> grid = MarketDataModule->GetGrid(row->id - 1);
    if (!grid) continue;
    const auto cell = AddItem<MarketGridItem>(MarketGridItemPath, _gridRoot);
    cell->Initialize(grid, {this, &MarketView::OnMarketGridClicked});
    _gridItems.emplace(row->id - 1, cell);
    // The first locked stall is shown as the next one to buy and the rest are left out: with
    // stalls 0 and 1 open and 2 locked, three cells are made.
    if (grid->Status() == MarketGridStatus::Locked) break;
  }
}

void MarketView::RefreshWishTimer() {
  const int cooldown = MarketDataModule->WellRefreshTimer;
  const bool coolsDown = Timer::IsTimerOpen(cooldown);
  SetSaturationMaterial(WishingWellBtn->GetNode(), coolsDown);
  SetGray(WishingWellBtn, coolsDown, true);
  if (coolsDown) {
    TimerComponent::Spawn(WishingWellBtnText->GetNode())->SwitchTimer(cooldown);
  } else {
    // The countdown and the invitation share one label, so the countdown has to go before the text
    // is set.
    TimerComponent::DeSpawn(WishingWellBtnText->GetNode());
    SetContent(WishingWellBtnText, Game::Localize("market_trevi_fountain"));
  }
  if (roleSpine) roleSpine->SetAnimation(0, coolsDown ? "sleep" : "idles", true);
}

void MarketView::OnUpdate(float, float) { SetRefreshValue(MarketDataModule->GetResetPrice()); }

void MarketView::SetRefreshValue(int value) {
  // OnUpdate calls this continually; the label is touched when the price has changed and not
  // otherwise.
  if (value == _refreshValue) return;
  _refreshValue = value;
  // Below 1 there is no price to show, so a localized text takes its place.
  if (value < 1) return SetContent(_refreshTex, Game::Localize("10029"));
  Game::Data().ExpendDiscount->currencyDiamondDiscount(_refreshTex, value, {}, {}, kPriceOutline);
}

void MarketView::OnRefreshBtnClicked() {
  if (!GuideRuns()) MarketDataModule->TryRefreshGrid();
}

void MarketView::WishingWellBtnClicked() {
  if (!Timer::IsTimerOpen(MarketDataModule->WellRefreshTimer)) OpenView("SelectItemView");
}

Task<bool> MarketView::OnMarketGridClicked(Ref<IMarketGrid> grid) {
  if (GuideRuns()) co_return false;
  // A reference of its own lets the prompt's callback below hold the module instead of reaching it
  // through the view.
  const Ref<IMarketDataModule> market = MarketDataModule;
  if (grid->IsBox()) {
    const AssetsEntry price = grid->SellingPrice();
    // A price with id 0 names nothing to pay with, so it skips the check and goes straight to the
    // purchase.
    if (price.id != 0 && !IsEnough(price)) {
      const int index = grid->Index();
      TryTipPayAssets(AssetsEntry::OfCurrency(CurrencyType::Di, price.count),
                      {this, [market, index](bool agreed) {
                         if (agreed) market->TryPayGridAssets(index);
                       }});
    } else {
      market->TryPayGridAssets(grid->Index());
    }
    // The box purchase is not awaited, so false here says nothing about how it ended; the reply
    // event brings the change to the screen.
    co_return false;
  }
  switch (grid->Status()) {
    case MarketGridStatus::Locked:
      co_return co_await market->TryPayGrid(grid->Index());
    case MarketGridStatus::Assets:
      co_return co_await market->TryPayGridAssets(grid->Index());
    default:
      co_return false;
  }
}

void MarketView::handleEvent(const EventObject& eventObject) {
  BasePopup::handleEvent(eventObject);
  if (eventObject.Is(LocalMessageType::Skip)) return CloseView();
  // A wish starts the well's rest too: the button counts it down rather than offering a wish
  // that it would not make.
  if (eventObject.Is(protos::TryPayWellGrid_C::kId) ||
      eventObject.Is(protos::TryResetWell_C::kId) || eventObject.Is(protos::TryGet_C::kId))
    return RefreshWishTimer();
  // Skip is a local message and has returned above, so from here on the event is a server reply
  // and carries a package.
  const auto& package = eventObject.Data<NetResponsePackage>();
  if (eventObject.Is(protos::TryPayGrid_C::kId)) {
    const auto reply = package.GetData<protos::TryPayGrid_S>();
    // A reply may name a stall that has no cell, since none are made past the first locked one.
    const Handle<MarketGridItem>* cell = reply ? _gridItems.Find(reply->index) : nullptr;
    if (cell && *cell) (*cell)->UpdateData(MarketDataModule->GetGrid(reply->index));
  } else if (eventObject.Is(protos::TryAddNewGrid_C::kId)) {
    if (package.GetData<protos::TryAddNewGrid_S>()) RefreshGrids();
  } else if (eventObject.Is(protos::TryRefreshMarketGrid_C::kId)) {
    if (!package.GetData<protos::TryRefreshMarketGrid_S>()) return;
    // The countdown is pointed at the module's current timer again, as a refresh can change when
    // the next goods are due.
    _refreshNextGridTimer->SwitchTimer(MarketDataModule->NextRefreshTimer());
    RefreshGrids();
  }
}

void MarketView::onClose() {
  BasePopup::onClose();
  PlayBgm(kIslandMusic);
  DisposeCells();
  for (const auto& button :
       {_closeBtn, _refreshBtn, _wishingWellViewBtn, WishingWellBtn, _intrButton})
    SetOnClick(button, {});
  ClearItem();
  _refreshValue = 0;
}

void MarketViewTips::onOpen(const Payload& arg) {
  JouneryPhotosIntrView::onOpen(arg);
  // Saved whichever way the tips were opened, by the intro button too; from then on
  // MarketView::onOpen does not show them unasked.
  Game::Storage()->UserSave(StorageTag::MarketViewTips, true);
}

}  // namespace thornvale
