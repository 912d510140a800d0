/*
 * Two small widgets: a currency bar whose buy buttons close the hosting view and open the shop at
 * a page, and a swipe detector that turns the horizontal distance of a finished drag into 1 or 2.
 */
#include "activities/shop_mall/views/shop_mall_widgets.h"

#include "core/game.h"
#include "player/currency_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {

void CurrencyGD::Awake() {
  OnClick("Coin/CoinBuyBtn", {this, [this] { GoToShopClickHandler(2); }});
  OnClick("Diamond/DiamondBuyBtn", {this, [this] { GoToShopClickHandler(3); }});
}

void CurrencyGD::OnEnable() {
  BaseItem::OnEnable();
  SetContent(Find<Text>("Diamond/diamondText"),
             Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di));
  SetContent(Find<Text>("Coin/coinText"), Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co));
}

void CurrencyGD::GoToShopClickHandler(int page) {
  PlayNormalUIBtnSound();
  if (!viewModule.empty()) BaseUIView::CloseView(viewModule);
  OpenView("ShopMallView", page);
}

void UnLockScrollDrop::OnEndDrag(PointerEvent& event) {
  const float moved = event.position.x - _startX;
  if (!_action) return;
  // Both comparisons are strict, so a drag of exactly 100 either way reports nothing.
  if (moved > kSwipe) return _action(1);
  if (moved < -kSwipe) _action(2);
}

}  // namespace thornvale
