// What a board's send button starts: buying what is missing, the ad of an ad order, the request,
// and the flight of the rewards once the server has taken the order.
#include "activities/ad_vip/ad_vip.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/data_manager.h"
#include "core/log.h"
#include "engine/anim/skeleton.h"
#include "orders/beach_market_data.h"
#include "orders/beach_market_data_module.h"
#include "orders/order_analytics.h"
#include "orders/order_data.h"
#include "orders/order_data_module.h"
#include "orders/views/board_grid_view.h"
#include "orders/views/board_scroller_view.h"
#include "orders/views/board_view.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "sdk/ads/ad_manager.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ActivityIntegral.h"
#include "tables/Item.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kChampionScoreRow = 1001;
constexpr int kPoints = 4;
constexpr int kPointsItem = 52047998;  // How the beach market's points show in flight.

// Gathers the order's currencies and item into one drop. Entries below 1 are left out and repeats
// of a currency add up. Coins go through OrderCoins entry by entry, so the flight shows the buffed
// amount, while other currencies keep their raw number.
DropSetting PierDrop(const SentOrder<PierOrders>& order) {
  OrderedMap<CurrencyType, int> currencies;
  for (const auto& [type, amount] : order.rewardCurrencies) {
    if (amount >= 1) currencies[type] += type == CurrencyType::Co ? OrderCoins(amount) : amount;
  }
  OrderedMap<int, int> items;
  const auto [item, count] = order.rewardItem;
  // The pair 0, 0 means that the order gives no item.
  if (item != 0 || count != 0) items[item] += count;
  return DropSetting(currencies, items);
}

}  // namespace

// Every return before _isOrderTaskInteractable turns false leaves the board ready for another tap.
// Past that point each way out has to reach EndSend, or later taps get nothing but the sending
// tip.
template <class Kind>
void BoardView<Kind>::OnTakeBtnClicked() {
  if (!_isOrderTaskInteractable) return Tip::T(Game::Localize("OrderMessage_AreSending"));
  // This is a plain if, not if constexpr, so both modules must have IsLock and IsQuicklyDeliver
  // although the beach market never calls them here. A locked pier sends nothing and at most leads
  // the player to the VIP purchase.
  if (!kBeach && _orders->IsLock()) {
    if (!_orders->IsQuicklyDeliver() && VipOnSale()) GoToVipBuy();
    return;
  }
  // Purchases and ads call back later, when another order may be selected.
  const Ref<Record> order = _orderNow;
  if (!order) {
    if (kBeach) Log::Debug("OnTakeBtnClicked _orderNow is null");
    return;
  }
  if (_orders->IsDeleting(order->Id())) return;
  PlayUISound("1005");
  if (order->AdOrder()) {
    // An ad order goes on if one of the three checks says yes; when all say no, the tap ends here
    // before anything is locked.
    const Injected<IADVIPImp> vip;
    if (!vip->isADVIP() && !vip->isCanShowADVIP() && !AdManager::CanShow(true)) return EndSend();
  }
  _isOrderTaskInteractable = false;
  if (order->AdOrder()) return SendAdOrder(order);
  BuyMissingThenSend(order);
}

template <class Kind>
void BoardView<Kind>::SendAdOrder(Ref<Record> order) {
  // The argument means grey, despite the method's name: true marks the button as busy, and EndSend
  // passes false to undo it.
  setSendOrderBtnEnable(true);
  AdData ad;
  ad.isShowContinue = true;
  // Missing items are not looked for on this path: a watched ad leads straight to the request.
  ad.successCb = {
      this, [this, order] {
        SendOrder(order, true);
        Game::Sdk()->AnalyticsTrigger(AE_OrderAD{order->Id(), "OrderADSuccess_广告订单创建成功"});
      }};
  ad.failCb = {this, &BoardView::EndSend};
  ad.adCloseCb = {this, &BoardView::EndSend};
  AdManager::TriggerAD(ad);
}

// The pier's board closes as soon as the order goes; the beach market stays open.
template <class Kind>
void BoardView<Kind>::CloseAfterSend() {
  if (!kBeach) CloseView(Kind::View);
}

// Compares the order's needs with what the player owns. With nothing missing the order goes at
// once; otherwise a window offers the shortfall for diamonds, and its buy, jump and close actions
// each lead to EndSend, directly or through SendOrder.
template <class Kind>
void BoardView<Kind>::BuyMissingThenSend(Ref<Record> order) {
  ItemCounts needbuydic;
  BuyCommonItemViewData buy;
  int total = 0;
  for (const auto& [item, count] : order->Consumables()) {
    // Needing 5 and owning 3 leaves 2 missing, which at 10 diamonds each add 20 to the total.
    // Owning 5 or more gives 0 or less, and the item is skipped.
    const int missing = count - Game::DataItem()->getItemNumById(item);
    if (missing < 1) continue;
    needbuydic.Add(item, missing);
    buy.BuyitemList.push_back(MakeRef<ItemData>(item, missing, 0));
    total += missing * Item_items::Get(item)->diamond;
  }
  if (needbuydic.empty()) {
    setSendOrderBtnEnable(true);
    SendOrder(order, false);
    // SendOrder is not awaited, so the pier's board is told to close without waiting for the
    // answer. SendOrder must therefore take its copy before it suspends.
    return CloseAfterSend();
  }
  const int diamondAfter = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, total);
  // Despite its name, this tells whether the player's diamonds cover the discounted price: for a
  // price of 100, owning 100 gives true and 99 gives false.
  const bool isItemFull = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) >= diamondAfter;
  buy.Title = Game::Localize("51");
  buy.CurrencyType = CurrencyType::Di;
  buy.BtnAction = {this, [this, order, needbuydic, diamondAfter, isItemFull] {
                     // With too few diamonds nothing is bought or sent; the tip is given the
                     // discounted price and the send ends.
                     if (!isItemFull) {
                       CloseAfterSend();
                       Tip::CommonDiamondTip(diamondAfter);
                       return EndSend();
                     }
                     setSendOrderBtnEnable(true);
                     // The order goes out only from the callback, once the purchase has succeeded;
                     // a failed one just ends the send. The pier's board closes either way.
                     Injected<IItemService>()->PayItem(
                         CurrencyType::Di, needbuydic,
                         {this, [this, order](bool bought, const ItemCounts&) {
                            if (bought) {
                              SendOrder(order, false);
                              setSendOrderBtnEnable(true);
                            } else {
                              EndSend();
                            }
                            CloseAfterSend();
                          }});
                   }};
  buy.JumpAction = {this, [this] {
                      CloseAfterSend();
                      EndSend();
                    }};
  buy.CloseAction = {this, [this](bool) { EndSend(); }};
  BuyCommonMng::ShowBuyCommonItemUI(buy);
}

// The branch for the other kind is discarded at compile time, so each module needs only its own
// completion call.
template <class Kind>
Task<bool> BoardView<Kind>::Complete(int orderId) {
  if constexpr (kBeach) {
    co_return co_await _orders->TryCompletedOrderElves(orderId);
  } else {
    co_return co_await _orders->TryCompletedOrder(orderId);
  }
}

template <class Kind>
SentOrder<Kind> BoardView<Kind>::Remember(const Record& order) const {
  SentOrder<Kind> sent{order.Id(), order.RewardCurrencies(), order.RewardItem(),
                       DescribeOrder(order)};
  // Without a scroller the start points keep their initial value and the rest of the copy is still
  // good for the request.
  if (!_scroller) return sent;
  if constexpr (kBeach) {
    // Cells are found by order id minus one, so order 3 is cell 2. The last argument picks the
    // spot in the cell: 1 for the rewards, 2 for the points.
    sent.from = _scroller->GetSelectGridPos(sent.id - 1, 1);
    sent.pointsFrom = _scroller->GetSelectGridPos(sent.id - 1, 2);
  } else {
    sent.from = _scroller->GetSelectGridPos();
  }
  return sent;
}

template <class Kind>
Task<> BoardView<Kind>::SendOrder(Ref<Record> order, bool isAd) {
  // The board may close, its copy be freed, and the server replace the order, before the answer
  // comes.
  const SentOrder<Kind> sent = Remember(*order);
  if (_shipEffect) _shipEffect->speed = 3.0f;
  // From here on the order's data is read from sent alone; code added after the wait must keep to
  // that.
  const bool filled = co_await Complete(sent.id);
  // An ad order that the server refused has earned nothing, watched or not.
  if (!filled) co_return EndSend();
  FlyRewards(sent);
  EndSend();
  // For an ad order this is the first call to close; the other paths make theirs without waiting
  // for the answer.
  CloseAfterSend();
  Broadcast(LocalMessageType::CC_GUIDE_SUCCESSFUL_ORDER);
  Game::Sdk()->AnalyticsTrigger(AE_OrderReward{sent.record});
  if constexpr (!kBeach) {
    // An order that pays coins tries the gold reward guide first. The guide by times is tried when
    // the order pays no coins or when the first one does not start.
    const bool paysCoins = std::ranges::any_of(
        sent.rewardCurrencies, [](const auto& reward) { return reward.first == CurrencyType::Co; });
    if (!paysCoins || !_orders->TryStartGuideOnFinishGoldRewardOrder())
      _orders->TryStartGuideOnFinishOrderByTimes();
  }
  if (isAd) Log::Debug("The ad order {0} was filled", sent.id);
}

template <class Kind>
void BoardView<Kind>::FlyRewards(const SentOrder<Kind>& order) {
  if constexpr (kBeach) {
    // Each currency flies as its own drop here, unlike the pier's single one. Points are drawn as
    // kPointsItem, leave from their own spot and land on _pointsTarget when it is bound.
    for (const auto& [key, amount] : order.rewardCurrencies) {
      if (amount < 1) continue;
      DropSetting drop(key == kPoints ? kPointsItem : key, amount, true);
      drop.From(key == kPoints ? order.pointsFrom : order.from);
      if (key == kPoints && _pointsTarget) {
        const Vec3 target = _pointsTarget->Position();
        drop.flyEndPos = {target.x, target.y};
      }
      DropHelper::Drop(drop, {});
    }
  } else {
    DropHelper::Drop(PierDrop(order).From(order.from, PosType::Screen), {});
  }
  const Injected<IRankingCenterModule> ranking;
  if (ranking->GetActivityState(ActivityType::BoatChampion) == ActivityState::Starting) {
    // A missing score row skips the score and leaves the other rewards flying.
    if (const auto score = ActivityIntegral_Integral::Get(kChampionScoreRow)) {
      ranking->DropScore(ActivityType::BoatChampion, score->IntegralItemId, score->Integral,
                         order.from, PosType::Screen);
    }
  }
  if constexpr (kBeach) {
    // The pier's item already went with PierDrop; the beach market's needs a drop of its own.
    const auto [item, count] = order.rewardItem;
    if (item != 0 || count != 0) DropHelper::Drop(DropSetting(item, count).From(order.from), {});
  }
}

// Also called when nothing was locked yet, so it sets fixed values instead of toggling them.
template <class Kind>
void BoardView<Kind>::EndSend() {
  setSendOrderBtnEnable(false);
  _isOrderTaskInteractable = true;
}

// The rest of the boards is made in board_view.cpp.
template void BoardView<PierOrders>::OnTakeBtnClicked();
// The header declares both boards as extern templates, so a member defined in this file needs a
// line here for each kind; without it, calls to it fail to link.
template void BoardView<PierOrders>::SendAdOrder(Ref<IBoardOrder<PierOrders>>);
template void BoardView<PierOrders>::CloseAfterSend();
template void BoardView<PierOrders>::BuyMissingThenSend(Ref<IBoardOrder<PierOrders>>);
template Task<bool> BoardView<PierOrders>::Complete(int);
template Task<> BoardView<PierOrders>::SendOrder(Ref<IBoardOrder<PierOrders>>, bool);
template void BoardView<PierOrders>::EndSend();
template SentOrder<PierOrders> BoardView<PierOrders>::Remember(
    const IBoardOrder<PierOrders>&) const;
template void BoardView<PierOrders>::FlyRewards(const SentOrder<PierOrders>&);
template void BoardView<BeachOrders>::OnTakeBtnClicked();
template void BoardView<BeachOrders>::SendAdOrder(Ref<IBoardOrder<BeachOrders>>);
template void BoardView<BeachOrders>::CloseAfterSend();
template void BoardView<BeachOrders>::BuyMissingThenSend(Ref<IBoardOrder<BeachOrders>>);
template Task<bool> BoardView<BeachOrders>::Complete(int);
template Task<> BoardView<BeachOrders>::SendOrder(Ref<IBoardOrder<BeachOrders>>, bool);
template void BoardView<BeachOrders>::EndSend();
template SentOrder<BeachOrders> BoardView<BeachOrders>::Remember(
    const IBoardOrder<BeachOrders>&) const;
template void BoardView<BeachOrders>::FlyRewards(const SentOrder<BeachOrders>&);

}  // namespace thornvale
