// What the board's send button starts: buying what is missing, the ad of an ad order, the request,
// and the flight of the rewards once the server has taken the order.
#include "activities/ad_vip/ad_vip.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/data_manager.h"
#include "core/log.h"
#include "engine/anim/skeleton.h"
#include "orders/order_analytics.h"
#include "orders/views/order_scroller_view.h"
#include "orders/views/order_view.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ActivityIntegral.h"
#include "tables/Item.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/drops/drop_setting.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {

int OrderCoins(int coins);

namespace {

constexpr int kChampionScoreRow = 1001;

// Turns the rewards kept at sending into what flies across the screen. Amounts below 1 are left
// out, coins go through OrderCoins to include their bonus, and entries of one currency are added
// up, so 5 and 3 become 8. An item of id 0 and count 0 stands for no item.
DropSetting OrderDrop(const SentOrder& order) {
  OrderedMap<CurrencyType, int> currencies;
  for (const auto& [type, amount] : order.rewardCurrencies) {
    if (amount >= 1) currencies[type] += type == CurrencyType::Co ? OrderCoins(amount) : amount;
  }
  OrderedMap<int, int> items;
  const auto [item, count] = order.rewardItem;
  if (item != 0 || count != 0) items[item] += count;
  return DropSetting(currencies, items);
}

}  // namespace

void OrderView::OnTakeBtnClicked() {
  if (!_isOrderTaskInteractable) return Tip::T(Game::Localize("OrderMessage_AreSending"));
  // While the boat is out nothing can be sent; the tap leads to the shop if quick delivery is
  // missing and the card is on sale.
  if (_orders->IsLock()) {
    if (!_orders->IsQuicklyDeliver() && VipOnSale()) GoToVipBuy();
    return;
  }
  PlayUISound("1005");
  // Purchases and ads call back later, when another order may be selected.
  const Ref<IOrderData> order = _orderNow;
  if (!order) return;
  if (order->AdOrder()) {
    const Injected<IADVIPImp> vip;
    // An ad order is given up here only if all three ways fail: no ad card held, none to offer,
    // and no ad ready to show.
    if (!vip->isADVIP() && !vip->isCanShowADVIP() && !AdManager::CanShow(true)) return EndSend();
  }
  // From here until EndSend or a refresh event, another tap gets only the sending message. Any
  // path that gives up must therefore reach EndSend, or the button would go on refusing.
  _isOrderTaskInteractable = false;
  if (order->AdOrder()) return SendAdOrder(order);
  BuyMissingThenSend(order);
}

void OrderView::SendAdOrder(Ref<IOrderData> order) {
  setSendOrderBtnEnable(true);
  AdData ad;
  ad.isShowContinue = true;
  ad.onSuccess = {
      this, [this, order] {
        SendOrder(order, true);
        Game::Sdk()->AnalyticsTrigger(AE_OrderAD{order->Id(), "OrderADSuccess_广告订单创建成功"});
      }};
  ad.onFail = {this, &OrderView::EndSend};
  ad.onCloseWithoutReward = {this, &OrderView::EndSend};
  AdManager::TriggerAD(ad);
}

// Sends at once if the player holds everything, and otherwise offers the missing items for
// diamonds. Needing 5 and holding 3 leaves 2 to buy; at 4 diamonds each they add 8 to the total.
// The discount is applied to the sum, not to the single items.
void OrderView::BuyMissingThenSend(Ref<IOrderData> order) {
  ItemCounts needbuydic;
  BuyCommonItemViewData buy;
  int total = 0;
  for (const auto& [item, count] : order->Consumables()) {
    const int missing = count - Game::DataItem()->getItemNumById(item);
    if (missing < 1) continue;
    needbuydic.Add(item, missing);
    buy.BuyitemList.push_back(MakeRef<ItemData>(item, missing, 0));
    total += missing * Item_items::Get(item)->diamond;
  }
  if (needbuydic.empty()) {
    setSendOrderBtnEnable(true);
    // SendOrder comes before CloseView because it reads the selected cell's position, and closing
    // drops that along with the scroller's context.
    SendOrder(order, false);
    return CloseView();
  }
  const int diamondAfter = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, total);
  // Despite its name this tells whether the player has enough diamonds. It is captured by value,
  // so the dialog's button acts on the balance from when the dialog was built.
  const bool isItemFull = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) >= diamondAfter;
  buy.Title = Game::Localize("51");
  buy.CurrencyType = CurrencyType::Di;
  buy.BtnAction = {this, [this, order, needbuydic, diamondAfter, isItemFull] {
                     if (!isItemFull) {
                       CloseView();
                       Tip::CommonDiamondTip(diamondAfter);
                       return EndSend();
                     }
                     setSendOrderBtnEnable(true);
                     Injected<IItemService>()->PayItem(
                         CurrencyType::Di, needbuydic,
                         {this, [this, order](bool bought, const ItemCounts&) {
                            if (bought) {
                              SendOrder(order, false);
                              setSendOrderBtnEnable(true);
                            } else {
                              EndSend();
                            }
                            CloseView("OrderView");
                          }});
                   }};
  buy.JumpAction = {this, [this] {
                      CloseView();
                      EndSend();
                    }};
  buy.CloseAction = {this, [this](bool) { EndSend(); }};
  BuyCommonMng::ShowBuyCommonItemUI(buy);
}

Task<> OrderView::SendOrder(Ref<IOrderData> order, bool isAd) {
  // The board may close, and the server replace the order, before the answer comes.
  const SentOrder sent{order->Id(), order->RewardCurrencies(), order->RewardItem(),
                       DescribeOrder(*order), _scroller->GetSelectGridPos()};
  if (_shipEffect) _shipEffect->speed = 3.0f;
  const bool filled = co_await _orders->TryCompletedOrder(sent.id);
  // An ad order that the server refused has earned nothing, watched or not.
  if (!filled) co_return EndSend();
  // The flight uses the copy taken before the wait, so it does not matter whether the order or the
  // selection has changed since.
  FlyRewards(sent);
  EndSend();
  CloseView("OrderView");
  Broadcast(LocalMessageType::CC_GUIDE_SUCCESSFUL_ORDER);
  Game::Sdk()->AnalyticsTrigger(AE_OrderReward{sent.record});
  const bool paysCoins = std::ranges::any_of(
      sent.rewardCurrencies, [](const auto& reward) { return reward.first == CurrencyType::Co; });
  // The guide for coin rewards has the first chance. The one that goes by the number of orders is
  // tried if the order paid no coins or the first did not start.
  if (!paysCoins || !_orders->TryStartGuideOnFinishGoldRewardOrder())
    _orders->TryStartGuideOnFinishOrderByTimes();
  if (isAd) Log::Debug("The ad order {0} was filled", sent.id);
}

// The order's own rewards fly in any case. The championship score follows only while that activity
// is in its Starting state and its table row exists.
void OrderView::FlyRewards(const SentOrder& order) {
  DropHelper::Drop(OrderDrop(order).From(order.from, PosType::Screen), {});
  const Injected<IRankingCenterModule> ranking;
  if (ranking->GetActivityState(ActivityType::BoatChampion) != ActivityState::Starting) return;
  if (const auto score = ActivityIntegral_Integral::Get(kChampionScoreRow))
    ranking->DropScore(ActivityType::BoatChampion, score->IntegralItemId, score->Integral);
}

// Ends a send on success, refusal or cancelling alike, by restoring the button's look and letting
// the next tap through.
void OrderView::EndSend() {
  setSendOrderBtnEnable(false);
  _isOrderTaskInteractable = true;
}

}  // namespace thornvale
