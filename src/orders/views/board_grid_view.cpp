/*
 * Fills one cell of an order board from a record and keeps it current, with one template serving
 * the pier and the beach boards. Initialize must come first, as it sets the context and finds the
 * widgets. UpdateContent then chooses the locked, waiting or open look, after which status changes
 * drive the completed mark and Update drives the countdown. Cells share the selection, the click
 * callback and their cached positions through the context. Dispose cuts the ties to the record.
 */
#include "orders/views/board_grid_view.h"

#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_effect.h"
#include "core/serializable_data.h"
#include "engine/widgets/canvas.h"
#include "orders/beach_market_data.h"
#include "orders/beach_market_data_module.h"
#include "orders/order_analytics.h"
#include "orders/order_data.h"
#include "orders/order_data_module.h"
#include "orders/views/board_context.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/BeachMarket.h"
#include "tables/Item.h"
#include "tables/Order.h"
#include "ui/common/asset_icons.h"
#include "ui/common/select_tilt.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// A slot opens with the era, which the player's own level is not; its lock names the era, for a
// bare "Lv." reads as the level at the top of the screen, which the player may have reached.
constexpr char kLockedUntilEra[] = "order_slot_era";

}  // namespace

int OrderCoins(int coins) {
  const auto buff = Injected<IBuffDataModule>()->GetBuffEffectByScope(FarmBuffScope::OrderGetCo);
  return MathOrderGetCoCount(buff, coins);
}

template <class Kind>
void BoardGridView<Kind>::Initialize(int index, Ref<OrderContext> context) {
  _index = index;
  _context = std::move(context);
  // _btn doubles as the sign that the widgets were found, so a repeated call only takes the new
  // index and context.
  if (!_btn) OnInitComponent();
}

template <class Kind>
void BoardGridView<Kind>::OnInitComponent() {
  _takeRoot = Find("Root");
  _btn = GetNode()->template Get<Button>();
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
  _itemBgImage = Find("selectBgImage");
  _nodeCompleted = Find(kBeach ? "CompletedIcon" : "Root/CompletedIcon");
  _aboveNeighbours = GetNode()->template GetOrAdd<AboveSiblings>();
}

template <class Kind>
void BoardGridView<Kind>::UpdateContent(Ref<Record> itemData) {
  const bool locked = itemData->UnlockLevel() > 0;
  // Waiting counts only for an unlocked cell, so exactly one of the take, lock and countdown roots
  // is shown below.
  const bool waiting = !locked && itemData->IsWaitRefreshing();
  // The selected cell stands larger and tilted, over the edges of the cells after it.
  _aboveNeighbours->SetEnabled(!locked && _context->SelectIndex == _index);
  _takeRoot->SetActive(!locked && !waiting);
  _lockRoot->SetActive(locked);
  _delRoot->SetActive(waiting);
  if (_itemBgImage) _itemBgImage->SetActive(!locked && _context->SelectIndex == _index);
  if (locked) {
    ActivityChildAndHideOtherHide(_frame, 0);
    SetContent(_lockLevel, Game::Localize(kLockedUntilEra, itemData->UnlockLevel()));
    // The beach mark lies outside Root, so hiding _takeRoot does not hide it; the pier mark lies
    // under Root and goes with it.
    if (kBeach) _nodeCompleted->SetActive(false);
    return;
  }
  CachePositions();
  _orderData = itemData;
  if (!waiting) ShowRewards();
  const int frame = waiting ? 0 : itemData->Quality();
  // The quality is the index of the frame's child. With three children, a quality of 3 has no
  // frame and leaves the present one as it is.
  if (frame < _frame->ChildCount()) ActivityChildAndHideOtherHide(_frame, frame);
  SetOnClick(_btn, {this, &BoardGridView::OnBtnClicked});
  ScaleChanged(_context->SelectIndex == _index);
  _adIcon->SetActive(itemData->AdOrder());
  if (itemData->AdOrder())
    Game::Sdk()->AnalyticsTrigger(AE_OrderAD{itemData->Id(), "ShowAdOrder_展示该广告订单"});
  if (waiting) {
    _counting = true;
  } else {
    itemData->OrderStatus().Subscribe({this, &BoardGridView::OnOrderStatusChanged});
  }
  _tagRoot->SetActive(itemData->Quality() != static_cast<int>(Kind::Quality::Normal));
  if constexpr (!kBeach) {
    if (itemData->Quality() == static_cast<int>(Kind::Quality::Rare))
      SetContent(_tagCount, Format("{0}%", itemData->Data()->AdvancedOrder));
    // The order that pays a gift says so, where a reused cell would keep another's percentage.
    if (itemData->Quality() == static_cast<int>(Kind::Quality::Epic))
      SetContent(_tagCount, Game::Localize("order_tag_gift"));
  }
  UpdateView();
}

// Stores world positions without their Z. Locked cells return before this call, so a reader of the
// maps must expect an index to be absent.
template <class Kind>
void BoardGridView<Kind>::CachePositions() {
  const auto flat = [](Handle<Node> node) {
    const Vec3 place = node->Position();
    return Vec2(place.x, place.y);
  };
  if constexpr (kBeach) {
    _context->CacheCurrency1Pos[_index] = flat(_currency1Image->GetNode());
    _context->CacheCurrency2Pos[_index] = flat(_currency2Image->GetNode());
  } else {
    _context->CachePos[_index] = flat(GetNode());
  }
}

template <class Kind>
void BoardGridView<Kind>::ShowRewards() {
  const bool epic = _orderData->Quality() == static_cast<int>(Kind::Quality::Epic);
  _itemImage->GetNode()->Parent()->SetActive(epic);
  // The icon's parent is its own currency and the next parent is the row of both, so this switches
  // the whole row against the item.
  _currency1Image->GetNode()->Parent()->Parent()->SetActive(!epic);
  if (epic) {
    const auto [item, count] = _orderData->RewardItem();
    LoadSprite(_itemImage, item);
    SetContent(_itemCountText, count);
    return;
  }
  const auto& rewards = _orderData->RewardCurrencies();
  _currency2Image->GetNode()->Parent()->SetActive(true);
  // Both boards read entries 0 and 1, so a record that is not epic must carry two rewards.
  SetContent(_currency1Text, rewards.at(0).second);
  if constexpr (kBeach) {
    // An item, and the market's points.
    LoadSprite(_currency1Image, rewards.at(0).first);
    LoadSprite(_currency2Image, CurrencyType::Ex);
    SetContent(_currency2Text, rewards.at(1).second);
  } else {
    LoadSprite(_currency1Image, rewards.at(0).first);
    LoadSprite(_currency2Image, rewards.at(1).first);
    // Only this amount goes through the coin buff; the first is shown as the record gives it.
    SetContent(_currency2Text, OrderCoins(rewards.at(1).second));
  }
}

template <class Kind>
void BoardGridView<Kind>::UpdateView() {
  // The waiting test keeps the mark off even when the last status received was Completed.
  _nodeCompleted->SetActive(_orderData && !_orderData->IsWaitRefreshing() &&
                            _orderStatus == Kind::Status::Completed);
}

template <class Kind>
void BoardGridView<Kind>::OnOrderStatusChanged(typename Kind::Status status) {
  _orderStatus = status;
  UpdateView();
}

template <class Kind>
void BoardGridView<Kind>::Update() {
  if (_counting) OnUpdate();
}

template <class Kind>
void BoardGridView<Kind>::OnUpdate() {
  // _counting stays set until Dispose, so this test is what stops the countdown once the record no
  // longer waits.
  if (!_orderData || !_orderData->IsWaitRefreshing()) return;
  SetTime(_orderData->GetRefreshTimerSecond());
  if constexpr (kBeach) {
    const Ref<BeachMarketDataModule> beach = Injected<BeachMarketDataModule>();
    // The module takes its time from this cell only while the cell shows the order the module
    // holds as its last.
    if (beach->LastOrderId == _orderData->Id()) beach->SetItemCDTime(_time);
  }
}

template <class Kind>
void BoardGridView<Kind>::SetTime(int seconds) {
  // Update runs each frame, so the text is rewritten only when the whole second changes: many
  // frames at 59 write it once.
  if (seconds == _time) return;
  _time = seconds;
  ToTimeShowForSecond(_delTex, seconds);
}

template <class Kind>
void BoardGridView<Kind>::ScaleChanged(bool isBig) {
  // Only small to small is skipped; big to big runs the tilt again. Dispose leaves _isBig alone,
  // so a reused cell that was big is brought back to small when it next shows an unlocked,
  // unselected record.
  if (!_isBig && !isBig) return;
  _isBig = isBig;
  TiltSelected(_btn->GetNode(), isBig, _sequence);
  UpdateView();
}

template <class Kind>
void BoardGridView<Kind>::OnBtnClicked() {
  if (!_orderData || _orderData->UnlockLevel() > 0) return;
  if (_context->BtnClicked) _context->BtnClicked(_index, _orderData->Id());
  Game::Guide()->Next();
  Game::Sdk()->ViewButtonClick("OrderView", "ClickOrder_点击订单",
                               std::to_string(_orderData->Id()));
}

template <class Kind>
void BoardGridView<Kind>::OnClickDelete() {
  if (_orderData) Injected<typename Kind::Module>()->TryDeleteOrder(_orderData);
}

// Empties the cell but keeps its index, context and widgets, so UpdateContent can fill it again
// without another Initialize.
template <class Kind>
void BoardGridView<Kind>::Dispose() {
  SetOnClick(_btn, {});
  // Must come before _orderData is cleared, since the subscription is reached through the record.
  if (_orderData) _orderData->OrderStatus().onChanged.RemoveAll(Owner(this));
  _orderData = nullptr;
  _counting = false;
  _time = 0;
  _orderStatus = Kind::Status::Wip;
}

// The member bodies are in this source file, so each kind of board has to be instantiated here, or
// code that uses it elsewhere will not link.
template class BoardGridView<PierOrders>;
template class BoardGridView<BeachOrders>;

}  // namespace thornvale
