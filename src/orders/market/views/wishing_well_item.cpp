/*
 * Draws one slot of the wishing well and handles its purchase. Initialize either shows the slot at
 * once through UpdateData or, with reveal set, leaves it blank and grey until ShowEffect has
 * flickered through a list of sprites and calls UpdateData itself. The goods last shown are kept,
 * so that OnBought can drop them after the slot has turned sold out. Dispose clears the grid, and
 * the click, the reply and a running flicker each check for that before going on.
 */
#include "orders/market/views/wishing_well_item.h"

#include "net/net_response_package.h"
#include "protos/market.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr double kFlickerSeconds = 0.1;

}  // namespace

void WishingWellItem::FindParts() {
  if (mainBtn) return;
  mainBtn = GetNode()->Get<Button>();
  fullRoot = Find("Full");
  nullRoot = Find("Empty");
  lockRoot = Find("Lock");
  soldOutRoot = Find("SoldOut");
  iconImg = Find<Image>("Full/Icon");
  countTex = Find<Text>("Full/Count");
  pricePill = Find("Full/Price");
  currencyImg = Find<Image>("CurrencyIcon");
  currencyCountTex = Find<Text>("CurrencyCount");
  lockCurrencyImg = Find<Image>("LockCurrencyIcon");
  lockCurrencyCountTex = Find<Text>("LockCurrencyCount");
}

void WishingWellItem::Initialize(Ref<IMarketWellGrid> grid, ClickedCallBack callBack, bool reveal) {
  FindParts();
  _clickedCallBack = std::move(callBack);
  SetOnClick(mainBtn, {this, &WishingWellItem::OnBtnClicked});
  BindEvent(protos::TryPayWellGrid_C::kId, {this, &WishingWellItem::OnBought});
  // Without a reveal UpdateData does the rest. The lines below set up the blank face instead, with
  // the full root active so that ShowEffect needs to turn on just its parts.
  if (!reveal) return UpdateData(std::move(grid));
  _marketWellGrid = std::move(grid);
  _cacheDropAssets = _marketWellGrid->Content();
  fullRoot->SetActive(true);
  nullRoot->SetActive(false);
  lockRoot->SetActive(false);
  soldOutRoot->SetActive(false);
  SetWishItemActive(false);
  // The slot takes no clicks until UpdateData makes it live at the end of ShowEffect.
  SetLive(false);
}

void WishingWellItem::SetLive(bool live) {
  SetSaturationMaterial(mainBtn->GetNode(), !live);
  mainBtn->interactable = live;
}

void WishingWellItem::SetWishItemActive(bool active) {
  // The price's plate goes with its figures, so that a slot still to be revealed shows nothing.
  for (const Handle<Node>& part : {iconImg->GetNode(), countTex->GetNode(), pricePill})
    part->SetActive(active);
}

void WishingWellItem::UpdateData(Ref<IMarketWellGrid> grid) {
  _marketWellGrid = std::move(grid);
  const MarketGridStatus status = _marketWellGrid->Status();
  fullRoot->SetActive(status == MarketGridStatus::Assets);
  nullRoot->SetActive(status == MarketGridStatus::Null);
  lockRoot->SetActive(status == MarketGridStatus::Locked);
  soldOutRoot->SetActive(status == MarketGridStatus::SoldOut);
  // Undoes the hiding done for a reveal, so a slot updated before its flicker is shown in full.
  SetWishItemActive(true);
  SetLive(true);
  if (status == MarketGridStatus::Assets) {
    ShowOffer();
    _cacheDropAssets = _marketWellGrid->Content();
  } else if (status == MarketGridStatus::Locked) {
    const AssetsEntry price = _marketWellGrid->UnlockPrice();
    LoadSprite(lockCurrencyImg, price.type, price.id);
    SetContent(lockCurrencyCountTex, price.count);
  }
}

void WishingWellItem::ShowOffer() {
  const AssetsEntry good = _marketWellGrid->Content();
  const AssetsEntry price = _marketWellGrid->SellingPrice();
  LoadSprite(iconImg, good.type, good.id);
  SetContent(countTex, Format("{0}", good.count));
  LoadSprite(currencyImg, price.type, price.id);
  SetContent(currencyCountTex, price.count);
}

// The vectors are taken by value because the coroutine reads them after each delay, when the
// caller's own may be gone.
Task<> WishingWellItem::ShowEffect(std::vector<std::string> sprites, std::vector<int> counts,
                                   std::vector<int> prices) {
  if (!_marketWellGrid) co_return;
  SetWishItemActive(true);
  SetSaturationMaterial(currencyImg, true);
  const AssetsEntry price = _marketWellGrid->SellingPrice();
  LoadSprite(currencyImg, price.type, price.id);
  for (size_t i = 0; i < sprites.size(); ++i) {
    LoadSprite(iconImg, sprites[i]);
    // Shorter lists repeat: counts of 1 and 5 over four sprites show x1, x5, x1, x5. The sizes are
    // divisors, so counts and prices must not be empty when there are sprites.
    SetContent(countTex, Format("x{0}", counts.at(i % counts.size())));
    SetContent(currencyCountTex, prices.at(i % prices.size()));
    co_await Delay(kFlickerSeconds);
    // Dispose may have run during the delay; the cleared grid then ends the flicker before it
    // touches the cell again.
    if (!_marketWellGrid) co_return;
  }
  SetSaturationMaterial(currencyImg, false);
  // A locked or empty slot shows what it is once the flicker ends, not an offer of nothing.
  UpdateData(_marketWellGrid);
}

void WishingWellItem::OnBtnClicked() {
  if (_clickedCallBack && _marketWellGrid) _clickedCallBack(_marketWellGrid);
}

void WishingWellItem::OnBought(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryPayWellGrid_S>();
  if (!reply || !_marketWellGrid || reply->index != _marketWellGrid->Index()) return;
  // An entry equal to a default one means this cell has had no goods to show, so there is nothing
  // to drop.
  if (_cacheDropAssets == AssetsEntry()) return;
  // The position is read and the drop started before the views close, as it begins at this cell's
  // node.
  const Vec3 place = GetNode()->Position();
  DropHelper::Drop(DropSetting(_cacheDropAssets.id, _cacheDropAssets.count)
                       .From({place.x, place.y}, PosType::Screen),
                   {});
  BaseUIView::CloseView("WishingWellView");
  BaseUIView::CloseView("SelectItemView");
}

void WishingWellItem::Dispose() {
  _clickedCallBack = {};
  _marketWellGrid = nullptr;
  SetOnClick(mainBtn, {});
  UnBindEvent(protos::TryPayWellGrid_C::kId);
  _cacheDropAssets = {};
}

}  // namespace thornvale
