/*
 * Fills and animates one cell of the order board. Initialize ties the cell to its index and the
 * shared context, UpdateContent then shows an order as locked, waiting or open, and Dispose lets
 * go of it before the cell is reused. An open cell follows its order's status through a
 * subscription, while a waiting one polls the refresh timer from Update. Taps go out through the
 * context's callback, and the context's SelectIndex decides which cell stands large.
 */
#include "orders/views/order_grid_view.h"

#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_effect.h"
#include "core/serializable_data.h"
#include "guide/guide_service.h"
#include "orders/order_analytics.h"
#include "orders/order_data_module.h"
#include "orders/views/order_context.h"
#include "sdk/sdk_service.h"
#include "tables/Item.h"
#include "tables/Order.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {

// Applies the building buff for order coins; the cells and the pier's reward flight both use it,
// so change the amount here and both follow.
int OrderCoins(int coins) {
  const auto buff = Injected<IBuffDataModule>()->GetBuffEffectByScope(FarmBuffScope::OrderGetCo);
  return MathOrderGetCoCount(buff, coins);
}

void OrderGridView::Initialize(int index, Ref<OrderContext> context) {
  _index = index;
  _context = std::move(context);
  // The widgets are looked up once; a later Initialize only changes the index and the context.
  if (!_btn) OnInitComponent();
}

void OrderGridView::OnInitComponent() {
  _takeRoot = Find("Root");
  _btn = GetNode()->Get<Button>();
  _currency1Text = Find<Text>("Root/RewardCurrencies/Currency1/Value");
  _currency1Image = Find<Image>("Root/RewardCurrencies/Currency1/Icon");
  _currency2Text = Find<Text>("Root/RewardCurrencies/Currency2/Value");
  _currency2Image = Find<Image>("Root/RewardCurrencies/Currency2/Icon");
  _itemCountText = Find<Text>("Root/RewardItem/RewardCount");
  _itemImage = Find<Image>("Root/RewardItem/Icon");
  _frame = Find("Root/headFrame");
  _lockRoot = Find("LockRoot");
  _lockLevel = Find<Text>("LockRoot/LockLevel");
  _delRoot = Find("CDRoot");
  _delTex = Find<Text>("CDRoot/CDText");
  _adIcon = Find("Root/Ad");
  _tagRoot = Find("Root/TagRoot");
  _tagCount = Find<Text>("Root/TagRoot/TagCount");
  _nodeCompleted = Find("Root/CompletedIcon");
}

// Exactly one of the three roots is shown. An unlock level above 0 means locked and wins over
// waiting.
void OrderGridView::UpdateContent(Ref<IOrderData> itemData) {
  const bool locked = itemData->UnlockLevel() > 0;
  const bool waiting = !locked && itemData->IsWaitRefreshing();
  _takeRoot->SetActive(!locked && !waiting);
  _lockRoot->SetActive(locked);
  _delRoot->SetActive(waiting);
  if (locked) {
    ActivityChildAndHideOtherHide(_frame, 0);
    SetContent(_lockLevel, Format("Lv.{0}", itemData->UnlockLevel()));
    // A locked cell stops here and takes no order, click handler or subscription. What an earlier
    // order left behind is cleared by Dispose, not by this return.
    return;
  }
  const Vec3 place = GetNode()->Position();
  _context->CachePos[_index] = {place.x, place.y};
  _orderData = itemData;
  if (!waiting) ShowRewards();
  // The quality doubles as the index of the frame's child, and a waiting cell uses child 0. A
  // quality with no matching child leaves the frame as it was.
  const int frame = waiting ? 0 : itemData->Quality();
  if (frame < _frame->ChildCount()) ActivityChildAndHideOtherHide(_frame, frame);
  SetOnClick(_btn, {this, &OrderGridView::OnBtnClicked});
  // A reused cell may have become the selected one, or stopped being it, so its size is set anew.
  ScaleChanged(_context->SelectIndex == _index);
  _adIcon->SetActive(itemData->AdOrder());
  if (itemData->AdOrder())
    Game::Sdk()->AnalyticsTrigger(AE_OrderAD{itemData->Id(), "ShowAdOrder_展示该广告订单"});
  // A waiting cell has only a countdown to show, so it turns on polling instead of listening for
  // the status.
  if (waiting) {
    _counting = true;
  } else {
    itemData->OrderStatus().Subscribe({this, &OrderGridView::OnOrderStatusChanged});
  }
  // Every quality but Normal shows the tag; the percentage is written for Rare alone.
  _tagRoot->SetActive(itemData->Quality() != static_cast<int>(OrderQuality::Normal));
  if (itemData->Quality() == static_cast<int>(OrderQuality::Rare))
    SetContent(_tagCount, Format("{0}%", itemData->Data()->AdvancedOrder));
  UpdateView();
}

// An epic order shows its item in place of the currencies. Any other must have at least two
// currencies, as at() throws on a shorter list; the second is treated as coins and shown with the
// buff.
void OrderGridView::ShowRewards() {
  const bool epic = _orderData->Quality() == static_cast<int>(OrderQuality::Epic);
  _itemImage->GetNode()->Parent()->SetActive(epic);
  _currency1Image->GetNode()->Parent()->Parent()->SetActive(!epic);
  if (epic) {
    const auto [item, count] = _orderData->RewardItem();
    LoadSprite(_itemImage, item);
    SetContent(_itemCountText, count);
    return;
  }
  const auto& rewards = _orderData->RewardCurrencies();
  LoadSprite(_currency1Image, rewards.at(0).first);
  SetContent(_currency1Text, rewards.at(0).second);
  _currency2Image->GetNode()->Parent()->SetActive(true);
  LoadSprite(_currency2Image, rewards.at(1).first);
  SetContent(_currency2Text, OrderCoins(rewards.at(1).second));
}

void OrderGridView::UpdateView() {
  _nodeCompleted->SetActive(_orderData && !_orderData->IsWaitRefreshing() &&
                            _orderStatus == OrderStatus::Completed);
}

void OrderGridView::OnOrderStatusChanged(OrderStatus status) {
  _orderStatus = status;
  UpdateView();
}

void OrderGridView::Update() {
  if (_counting) OnUpdate();
}

void OrderGridView::OnUpdate() {
  if (_orderData && _orderData->IsWaitRefreshing()) SetTime(_orderData->GetRefreshTimerSecond());
}

void OrderGridView::SetTime(int seconds) {
  // Update runs each frame but the value changes once a second, so the text is rewritten only
  // then.
  if (seconds == _time) return;
  _time = seconds;
  ToTimeShowForSecond(_delTex, seconds);
}

void OrderGridView::ScaleChanged(bool isBig) {
  // A small cell told to stay small plays nothing; a large one told to be large again replays its
  // animation.
  if (!_isBig && !isBig) return;
  _isBig = isBig;
  // The running animation is stopped first, or both would drive the same scale and rotation.
  if (_sequence) _sequence->Kill();
  const Handle<Node> button = _btn->GetNode();
  if (isBig) {
    const float scale = SerializableData::GetFloat(button, "selectScale", 1.1f);
    const float seconds = SerializableData::GetFloat(button, "selectScaleTime", 0.2f);
    const float angle = SerializableData::GetFloat(button, "selectShakeAngle", 5);
    _sequence = TweenSequence(button)
                    ->Append(TweenScale(button, scale, seconds))
                    ->Insert(0, TweenRotate(button, {0, 0, angle}, seconds));
  } else {
    const float seconds = SerializableData::GetFloat(button, "unSelectTime", 0.3f);
    _sequence = TweenSequence(button)
                    ->Append(TweenScale(button, 1, seconds)->SetEase(Ease::OutElastic))
                    ->Join(TweenRotate(button, {0, 0, 0}, seconds)->SetEase(Ease::OutElastic));
  }
  UpdateView();
}

void OrderGridView::OnBtnClicked() {
  if (!_orderData || _orderData->UnlockLevel() > 0) return;
  // The selection is made before the guide moves on to its next step.
  if (_context->BtnClicked) _context->BtnClicked(_index, _orderData->Id());
  Game::Guide()->Next();
  Game::Sdk()->ViewButtonClick("OrderView", "ClickOrder_点击订单",
                               std::to_string(_orderData->Id()));
}

void OrderGridView::OnClickDelete() {
  if (_orderData) Injected<OrderDataModule>()->TryDeleteOrder(_orderData);
}

// Ends the tie to the order: without RemoveAll the old order would keep changing this cell's
// completed mark. _isBig is left alone, so the next ScaleChanged(false) still shrinks a cell that
// was large.
void OrderGridView::Dispose() {
  SetOnClick(_btn, {});
  if (_orderData) _orderData->OrderStatus().onChanged.RemoveAll(Owner(this));
  _orderData = nullptr;
  _counting = false;
  _time = 0;
  _orderStatus = OrderStatus::Wip;
}

}  // namespace thornvale
