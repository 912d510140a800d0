/*
 * Runs the order board from opening to closing. Opening subscribes to the order data, fills the
 * cell grid and picks a default order. After that, cell clicks, added or replaced orders and item
 * changes pass through OnCellBtnClicked, which moves the grid's selection, remembers the choice in
 * the order module and redraws the right side. The grid has to be rebuilt before a selection in
 * it, since selecting works on cell positions. OnUpdate keeps the countdown, the boat and the
 * delivery state current, and closing removes the subscriptions and disposes the grid.
 */
#include "orders/views/order_view.h"

#include "activities/limit_time_activity.h"
#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_effect.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/anim/skeleton.h"
#include "engine/base/random.h"
#include "guide/arrow_helper.h"
#include "guide/guide_service.h"
#include "orders/views/order_grid_view.h"
#include "orders/views/order_item_view.h"
#include "orders/views/order_scroller_view.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "sdk/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Guide2.h"
#include "tables/Order.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "world/regions/unlock_util.h"

namespace thornvale {

int OrderCoins(int coins);

namespace {

constexpr const char* kOrderItemTemplate = "Prefab/UI/Order/OrderItem";
constexpr const char* kClickSound = "1005";
constexpr const char* kGreyOutline = "#a1a1a1";
constexpr const char* kBlueOutline = "#3B90B6";
constexpr float kShipBusySpeed = 3.0f;
constexpr float kShipIdleSpeed = 0.6f;
constexpr float kArrowDelaySeconds = 0.2f;
constexpr float kArrowSeconds = 3;
constexpr int64_t kPresentAfterSeconds = 2;
constexpr int kOperatingShopVip = 18;

// Counts entries in map order until the id matches, so among the ids 4, 7 and 9 the id 7 gives 1.
// An absent id gives -1. Without a guide the result is also the cell index, because
// RefreshOrderDates fills the grid in the same order.
int PositionOf(const OrderDataModule::Orders& orders, int orderId) {
  int position = 0;
  for (const auto& [id, order] : orders.entries()) {
    if (id == orderId) return position;
    ++position;
  }
  return -1;
}

bool GuideRuns() { return Game::Guide()->HasGoingGuide(); }

// True for the two guide groups during which onOpen holds back the handlers set in BindButtons.
// With no guide, or no data for the running one, the answer is false and the buttons work at once.
bool GuideWaitsForBoard() {
  if (!GuideRuns()) return false;
  const auto guide = Game::Guide()->GetCurRunningGuideData();
  return guide && (guide->Group == "baocang_2" || guide->Group == "initguide2_3");
}

void ShowSendArrow() {
  DelayedCall(kArrowDelaySeconds, {kNoOwner, [] {
                                     ArrowHelper::Handle_To_UI_Only(
                                         "OrderView", OrderView::kSendArrowId,
                                         ArrowSetting::DelayedTimeSetting(kArrowSeconds));
                                   }});
}

}  // namespace

// One flag shared by all boards, since the static lives in the function and outlasts a view.
// onOpen clears it, and onClose reads it to decide whether the arrow view is closed too.
bool& OrderView::isItemSkip() {
  static bool skipped = false;
  return skipped;
}

bool OrderView::OnBgClick() { return !GuideRuns(); }

void OrderView::InitUI() {
  OnInitComponent();
  OnInitLang();
  SetOnClick(btnBuyVip, {this, &OrderView::OnClickBuyVip});
}

// Fills the widget handles that the other methods mostly use without checking, so it has to run
// first in InitUI.
void OrderView::OnInitComponent() {
  _scroller = Find("OrderRoot")->GetOrAdd<OrderScrollerView>();
  _orderTakeRoot = Find("OrderTakeRoot");
  _orderDelRoot = Find("OrderDelRoot");
  _orderTake_Title = Find<Text>("headRibbonText");
  _orderTake_Icon = Find<Image>("headbackIcon");
  _orderTake_Btn = Find<Button>("CompletedBtn");
  _deleteOrder_Btn = Find<Button>("DeleteOrderBtn");
  _completedBtnText = Find<Text>("CompletedBtnText");
  _orderTake_ConsumablesRoot = Find("ConsumablesRoot");
  _orderTask_CountDownIconRoot = Find<Image>("CountDownIcon");
  _orderDel_TimeLang = Find<Text>("TimeLang");
  _orderDel_TimeValue = Find<Text>("OrderDelRoot/Time");
  _orderDel_Btn = Find<Button>("RestoreBtn");
  _titleLang = Find<Text>("TileText");
  _closeBtn = Find<Button>("closeButton");
  _adRoot = Find("AdRoot");
  _currency1Img = Find<Image>("Currency1Icon");
  _currency1Tex = Find<Text>("Currency1Value");
  _currency2Img = Find<Image>("Currency2Icon");
  _currency2Tex = Find<Text>("Currency2Value");
  _orderRedFrame = Find("AdvancedOrderFrame");
  _orderRedNumObj = Find("OrderNum");
  _orderRedNumTxt = Find<Text>("OrderNumTxt");
  huiZhangPar = Find("HuiZhangPar");
  _huizhang = Find<Button>("HuiZhang");
  _xShip = Find<Button>("XShip");
  _bgbtn = Find<Button>("MainPanel/Bg");
  _shipEffect = Find<Skeleton>("ship");
  _skinListViewCallBtn = Find("SkinListViewCallBtn");
  btnBuyVip = Find<Button>("OrderTakeRoot/btnRoot/btnBuyVip");
  imageAdIcon = Find("OrderTakeRoot/btnRoot/CompletedBtn/AdIcon (1)");
  imageCrown_1 = Find("OrderTakeRoot/btnRoot/btnBuyVip/Image (1)");
  imageCrown_2 = Find("OrderTakeRoot/Pro/XShip/Image (1)");
  imgPro = Find<Image>("OrderTakeRoot/Pro/Image (1)/Image (1)");
  imgVip = Find("OrderTakeRoot/ad");
  nodeNoVipDesc = Find("OrderDelRoot/Image/no_vip_desc");
  txtVipDesc = Find<Text>("OrderDelRoot/Image/vip_desc");
  txtRefreshBtnDesc = Find<Text>("OrderDelRoot/RestoreBtn/Desc");
  txtDeliverState = Find<Text>("OrderTakeRoot/Bg/CountDownIconText");
  nodeTalk = Find("Talk");
  txtTalk = Find<Text>("Talk/Text");
  huiZhangPar->SetActive(false);
  // ShowSendArrow finds its target by this id, so the send button is registered here, before
  // onOpen can ask for the arrow.
  UIDataBinder::DynamicBindProxy(kSendArrowId, gameobject, _orderTake_Btn->GetNode());
}

void OrderView::OnInitLang() {
  SetContent(_titleLang, Game::Localize("10058"));
  SetContent(_orderDel_TimeLang, Game::Localize("10060"));
}

// The order of steps matters: subscriptions, then the grid, then the click callback, then the
// first selection. Handlers added to the order module here are taken off in onClose; a new one
// needs its removal there, or a second opening would add it twice.
void OrderView::onOpen(const Payload& arg) {
  isItemSkip() = false;
  UnlockUtil::RefreshNewFlag(UnlockConst::UnlockID::OrderBuilding);
  Injected<ILimitTimeActivityImp>()->RefreshScoreCdTime(ActivityType::BoatChampion, 0);
  _orderTake_ConsumablesRoot->SetActive(true);
  _scroller->SetParent(Ref<BaseUIView>(this));
  SetOnClick(_closeBtn, {this, &OrderView::OnCloseBtnClicked});
  SetOnClick(_orderDel_Btn, {this, &OrderView::OnClickRefresh});
  if (GuideWaitsForBoard()) {
    DelayedCall(1, {this, [this] { BindButtons(); }});
  } else {
    BindButtons();
  }
  SetOnClick(_huizhang, {this, &OrderView::OnAddSpeedClicked});
  SetOnClickWithAudio(_bgbtn, {this, &OrderView::OnClickSpeedUp}, kClickSound);
  _orders->IsCanReceiveStatus().onChanged.Add({this, &OrderView::OnCanReceiveStatusChanged});
  _orders->AllOrders().onAdded.Add({this, &OrderView::OnOrderDataAdd});
  _orders->AllOrders().onReplaced.Add({this, &OrderView::OnOrderDataReplace});
  // This is the view's own copy, which the send sequence clears and sets by itself. The module's
  // value is read again only when EVENT_ORDER_REFRESH_BTN arrives.
  _isOrderTaskInteractable = _orders->IsOrderTaskInteractable;
  setSendOrderBtnEnable(!_isOrderTaskInteractable);
  RefreshOrderDates();
  // The cells already exist at this point, but the callback is stored in the context they share
  // with the scroller, so they can still reach it.
  _scroller->OnCellClicked({this, &OrderView::OnCellBtnClicked});
  SetDefaultChoose();
  DispatchEventDelay(LocalMessageType::CC_GUIDE_ORDER_VIEW_Open, {}, {}, {}, 0.5f);
  RedManager::Instance().SetRedCallBack(RedConst::order_monthcard_rednum,
                                        {this, &OrderView::OnChangeOrderNumRedNum});
  _orderDel_Btn->interactable = true;
  if (!GuideRuns()) ShowFirstArrow();
  // The skins of the order building, or with an argument those of the big ship, come later.
  _skinListViewCallBtn->SetActive(false);
  BindEvent(LocalMessageType::ITEM_CHANGED);
  BindEvent(LocalMessageType::EVENT_ORDER_REFRESH_BTN);
}

void OrderView::BindButtons() {
  SetOnClick(_orderTake_Btn, {this, &OrderView::OnTakeBtnClicked});
  SetOnClick(_xShip, {this, &OrderView::OnAddSpeedClicked});
  SetOnClick(_deleteOrder_Btn, {this, &OrderView::OnDeletOrderClicked});
}

// Makes the buttons and images registered in the binder clickable, then shows the send arrow in
// one of two cases, each marked as done so that it does not repeat. A view without a binder skips
// the loop.
void OrderView::ShowFirstArrow() {
  const Handle<UIDataBinder> binder = gameobject->Get<UIDataBinder>();
  for (const Binder& bound : binder ? binder->Binders() : std::vector<Binder>{}) {
    if (!bound.mObj) continue;
    if (const auto button = bound.mObj->Get<Button>()) button->interactable = true;
    if (const auto image = bound.mObj->Get<Image>()) image->raycastTarget = true;
  }
  // A full warehouse with an order ready to send is tested first and has its own mark. The
  // first-time flag below then stays untouched, so that prompt can still come at a later opening.
  if (_orders->GetCanCompletedOrderCount() >= 1 && Utility::WareHouseIsFull({}, false) &&
      !Tip::GetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_Order)) {
    ShowSendArrow();
    Tip::SetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_Order);
  } else if (Game::Storage()->UserLoad<bool>("first_order_send_arrow_prompt", true)) {
    // Loading defaults to true, so a player with no stored value gets this arrow, and saving false
    // keeps it from coming back.
    Game::Storage()->UserSave("first_order_send_arrow_prompt", false);
    ShowSendArrow();
  }
}

void OrderView::handleEvent(const EventObject& eventObject) {
  BasePopup::handleEvent(eventObject);
  if (eventObject.Is(LocalMessageType::EVENT_ORDER_REFRESH_BTN)) {
    _isOrderTaskInteractable = _orders->IsOrderTaskInteractable;
    setSendOrderBtnEnable(!_isOrderTaskInteractable);
  } else if (eventObject.Is(LocalMessageType::ITEM_CHANGED)) {
    // Item changes repeat the whole default choice, so an order that GetFirstCompletedOrder now
    // returns takes the selection even if the player had picked another one.
    SetDefaultChoose();
  }
}

// Copies the orders in map order and appends the locked slots last, so that those never shift the
// index of a real order. While a guide runs, order 1 is swapped to the front, and the order that
// stood there takes its former place.
void OrderView::RefreshOrderDates() {
  std::vector<Ref<IOrderData>> list;
  for (const auto& [id, order] : _orders->AllOrders().entries()) list.push_back(order);
  if (GuideRuns()) {
    const auto first =
        std::ranges::find_if(list, [](const auto& order) { return order->Id() == 1; });
    if (first != list.end() && !list.empty()) std::iter_swap(list.begin(), first);
  }
  InsertNextUnlockOrder(list);
  _scroller->SetData(std::move(list));
  BindCells();
}

// Adds one placeholder for each table row of the next unlock level, and relies on the rows being
// sorted by UnlockLevel. At level 5 with rows for 3, 5, 8, 8 and 12, the first two are passed
// over, both 8s are counted and 12 ends the loop, which gives two slots for level 8. When no row
// lies above the player's level, nothing is added.
void OrderView::InsertNextUnlockOrder(std::vector<Ref<IOrderData>>& list) const {
  const int level = Injected<IUserDataModule>()->GetSelfUser()->Level;
  int nextLevel = 0;
  int count = 0;
  for (const auto& row : Order_Data::All()) {
    if (row->UnlockLevel <= level) continue;
    if (nextLevel != 0 && row->UnlockLevel > nextLevel) break;
    nextLevel = row->UnlockLevel;
    ++count;
  }
  for (int slot = 0; slot < count; ++slot) list.push_back(MakeRef<OrderData>(nextLevel));
}

// Numbers the active cells from 1 for guides to point at; an inactive cell uses up no number. The
// cell with index 0 is also bound to the fixed id _firstGridItemIndex.
void OrderView::BindCells() {
  int position = 0;
  for (const auto& cell : _scroller->Cells()) {
    if (!cell->GetNode()->ActiveInTree()) continue;
    UIDataBinder::DynamicBindProxy(++position, gameobject, cell->GetNode());
    if (cell->Index() == 0)
      UIDataBinder::DynamicBindProxy(_firstGridItemIndex, gameobject, cell->GetNode());
  }
}

// An order from GetFirstCompletedOrder wins over the remembered choice. With index 2 and order 7
// remembered and order 4 completed at the front of the map, index 0 and id 4 are chosen. If no
// order was remembered either, the first entry's id is used. An empty board leaves the selection
// alone.
void OrderView::SetDefaultChoose() {
  const auto& orders = _orders->AllOrders().entries();
  if (orders.empty()) return;
  int index = _orders->LastSelectIndex;
  int id = _orders->LastOrderId;
  if (const Ref<IOrderData> completed = _orders->GetFirstCompletedOrder()) {
    index = PositionOf(_orders->AllOrders(), completed->Id());
    id = completed->Id();
  }
  if (id == 0) id = orders.begin()->first;
  OnCellBtnClicked(index, id);
}

void OrderView::OnCellBtnClicked(int index, int orderId) {
  if (GuideRuns()) index = orderId = 1;
  _scroller->SelectCell(index);
  _orders->LastSelectIndex = index;
  _orders->LastOrderId = orderId;
  const Ref<IOrderData>* order = _orders->AllOrders().entries().Find(orderId);
  // An id without an entry ends here: the cell and the remembered choice have moved, but the right
  // side and _orderNow stay with the earlier order.
  if (!order) return;
  RefreshRightInfo(*order);
  _orderNow = *order;
}

void OrderView::OnOrderDataAdd(int orderId, Ref<IOrderData>) { SelectByKey(orderId); }

void OrderView::OnOrderDataReplace(int orderId, Ref<IOrderData>, Ref<IOrderData>) {
  SelectByKey(orderId);
}

// The grid is rebuilt first so that a cell exists for the order's position. That position is
// counted afresh, because an added order can shift the ones behind it.
void OrderView::SelectByKey(int orderId) {
  RefreshOrderDates();
  OnCellBtnClicked(PositionOf(_orders->AllOrders(), orderId), orderId);
}

void OrderView::OnCanReceiveStatusChanged(ReceiveStatus status) {
  if (status.first) RefreshRightInfo(_orderNow);
}

// Redraws the right side in its waiting or its deliverable form. The gift list and its time stamp
// are reset before the null check, so any redraw restarts the time that OnCloseBtnClicked
// measures, and a null order leaves the widgets as they were.
void OrderView::RefreshRightInfo(Ref<IOrderData> order) {
  _needPresent = {};
  _needPresentTime = TimeUtil::GetNowTimeStamp();
  if (!order) return;
  // Releasing needs the nodes, so it comes before the handles are cleared; otherwise the old item
  // cells could no longer be reached from here.
  for (const auto& cell : _allOrderConsumables) ReleaseItem(cell->GetNode());
  _allOrderConsumables.clear();
  const bool waiting = order->IsWaitRefreshing();
  _orderTakeRoot->SetActive(!waiting);
  _orderDelRoot->SetActive(waiting);
  _orderDel_Btn->interactable = true;
  if (waiting) {
    UpdateRefreshInfo(order);
    StopTalk();
    btnBuyVip->GetNode()->SetActive(false);
    imgVip->SetActive(false);
    return;
  }
  const bool quick = _orders->IsQuicklyDeliver();
  btnBuyVip->GetNode()->SetActive(VipOnSale() && !_orders->IsPayOrderBuff());
  imageCrown_1->SetActive(quick);
  imageCrown_2->SetActive(quick);
  imgVip->SetActive(VipOnSale() && !quick);
  _xShip->GetNode()->SetActive(VipOnSale() || quick);
  _orderRedFrame->SetActive(false);
  setSendOrderBtnEnable(_orders->IsLock());
  // The call above looks only at the boat. Without this one, a redraw in the middle of a send
  // would make the button look ready again.
  if (!_orders->IsLock() && !_isOrderTaskInteractable) setSendOrderBtnEnable(true);
  if (const auto title = Order_Title::Get(order->TitleId())) {
    LoadSprite(_orderTake_Icon, title->ImageUrl);
    SetContent(_orderTake_Title, Game::Localize(title->Title));
  }
  if (!order->AdOrder()) ShowNeededItems(order);
  _adRoot->SetActive(order->AdOrder());
  _orderTake_ConsumablesRoot->SetActive(!order->AdOrder());
  _orderTask_CountDownIconRoot->GetNode()->Parent()->SetActive(_orders->IsLock());
  imgPro->GetNode()->Parent()->SetActive(_orders->IsLock());
  ShowRewards(order);
  PopTalk(false);
}

// Lists the needed items as cells whose guide ids count up from DYNAMIC_GUIDE_START, so the third
// one gets 2002. Items still short also go into _needPresent for the gift offer at closing, and an
// item already in there keeps its first count.
void OrderView::ShowNeededItems(const Ref<IOrderData>& order) {
  int position = 0;
  for (const auto& [item, count] : order->Consumables()) {
    const auto cell = AddItem<OrderItemView>(kOrderItemTemplate, _orderTake_ConsumablesRoot);
    cell->Init(item, count);
    _allOrderConsumables.push_back(cell);
    UIDataBinder::DynamicBindProxy(DYNAMIC_GUIDE_START + position++, gameobject, cell->GetNode());
    if (cell->NeedNum() > 0 && !_needPresent.items.contains(item))
      _needPresent.items.Add(item, cell->NeedNum());
  }
}

void OrderView::ShowRewards(const Ref<IOrderData>& order) {
  for (const auto& [type, amount] : order->RewardCurrencies()) {
    if (type == CurrencyType::Ex) {
      LoadSprite(_currency2Img, CurrencyType::Ex);
      SetContent(_currency2Tex, amount);
    } else if (type == CurrencyType::Co) {
      LoadSprite(_currency1Img, CurrencyType::Co);
      int coins = amount;
      const std::string treasure =
          Game::DataItem()->GetTreasureEffect(TreasureType::ADDEARING, "13");
      // The marker for no effect has to be ruled out first, since std::stoi throws on text that
      // does not start with a number.
      if (treasure != IItemDataModule::kNoTreasureEffect) coins += std::stoi(treasure);
      // Only what OrderCoins adds appears as the coloured bonus; the treasure's share is already
      // in the base number. With 100 coins, an effect of 20 and OrderCoins(120) returning 150, the
      // text reads 120 +30. A bonus below 1 is left out.
      const int bonus = OrderCoins(coins) - coins;
      SetContent(_currency1Tex, bonus >= 1 ? Format("{0}<color=#57ab77> +{1}</color>", coins, bonus)
                                           : std::to_string(coins));
    }
  }
}

void OrderView::UpdateRefreshInfo(const Ref<IOrderData>&) {
  SetContent(txtRefreshBtnDesc, _orders->GetRefreshButtonDesc());
  const bool quick = _orders->IsQuicklyDeliver();
  nodeNoVipDesc->SetActive(!quick);
  txtVipDesc->GetNode()->SetActive(quick);
  if (quick) SetContent(txtVipDesc, Game::Localize("xiaochuan_vipdingdanshuaxin"));
  // Without the order card on sale the button would lead nowhere.
  _orderDel_Btn->GetNode()->SetActive(VipOnSale() || _orders->HasOrderVip());
}

// The argument reads opposite to the name: true greys the button and false gives it its normal
// look. OnTakeBtnClicked tests the lock and the sending flag itself and does not depend on the
// colour.
void OrderView::setSendOrderBtnEnable(bool grey) {
  SetGray(_orderTake_Btn, grey);
  SetOutLineColor(_completedBtnText, grey ? kGreyOutline : kBlueOutline);
}

void OrderView::OnUpdate(float, float) { UpdateOrderState(); }

// A waiting order gets its countdown updated and nothing else. Otherwise the two fill images
// follow the delivery while the boat is out, the same test by which RefreshRightInfo shows their
// parents.
void OrderView::UpdateOrderState() {
  if (_orderNow && _orderNow->IsWaitRefreshing()) {
    ToTimeShowForSecond(_orderDel_TimeValue, _orderNow->GetRefreshTimerSecond());
    return;
  }
  const bool out = _orders->IsLock();
  if (out) {
    _orderTask_CountDownIconRoot->SetFillAmount(_orders->GetDeliverFillAmount());
    imgPro->SetFillAmount(_orders->GetDeliverFillAmount());
  }
  if (_shipEffect) _shipEffect->speed = out ? kShipBusySpeed : kShipIdleSpeed;
  SetContent(txtDeliverState, _orders->GetDeliverStateDesc());
  imageAdIcon->SetActive(_orderNow && !out && _orderNow->AdOrder());
}

// Shows and hides the talk bubble in turn through a timer that calls back with the opposite value,
// after 2 to 5 seconds when shown and 2 to 10 when hidden. The pending timer is removed first, so
// a redraw restarts the cycle instead of running a second one beside it. With quick delivery the
// bubble is hidden and no new timer is set, which ends the cycle.
void OrderView::PopTalk(bool isShow) {
  RemoveOneTimer(std::exchange(_timerTalk, 0));
  if (_orders->IsQuicklyDeliver()) return nodeTalk->SetActive(false);
  nodeTalk->SetActive(isShow);
  if (isShow) SetContent(txtTalk, _orders->GetPopMessage());
  const float delay = isShow ? Random::Range(2.0f, 5.0f) : Random::Range(2.0f, 10.0f);
  _timerTalk = RegTimerOneWithSecond(delay, {this, [this, isShow] { PopTalk(!isShow); }});
}

void OrderView::StopTalk() {
  RemoveOneTimer(std::exchange(_timerTalk, 0));
  nodeTalk->SetActive(false);
}

void OrderView::OnChangeOrderNumRedNum(const RedNode& node) {
  // The red point manager holds this callback until onClose removes it, so a call is ignored while
  // the view has no node.
  if (!gameobject) return;
  _orderRedNumObj->SetActive(node.pointNum > 0);
  SetContent(_orderRedNumTxt, node.pointNum);
}

bool OrderView::VipOnSale() const { return _orders->IsOrderVipAvailable(); }

void OrderView::OnAddSpeedClicked() {
  PlayUISound(kClickSound);
  if (_orders->IsPayOrderBuff()) return;
  GoToVipBuy();
}

void OrderView::GoToVipBuy() {
  CloseView();
  OpenView("OperatingCenterView", kOperatingShopVip);
}

void OrderView::OnClickBuyVip() {
  Game::Sdk()->ViewButtonClick(getName(), "order_vip_购买VIP按钮", "");
  GoToVipBuy();
}

// The click is reported in any case, with an empty id if no order is selected. The shop opens only
// for a player without the order card, and only while the card is on sale.
void OrderView::OnClickSpeedUp() {
  Game::Sdk()->ViewButtonClick(getName(), "OnClickSpeedUp_加速按钮",
                               _orderNow ? std::to_string(_orderNow->Id()) : "");
  if (!_orders->HasOrderVip() && VipOnSale()) GoToVipBuy();
}

void OrderView::OnClickRefresh() {
  Game::Sdk()->ViewButtonClick(getName(), "OnClickRefresh_刷新按钮", "");
  if (!_orders->HasOrderVip()) GoToVipBuy();
}

// Hands the deletion to the first big cell in the grid; without one the click does nothing.
void OrderView::OnDeletOrderClicked() {
  for (const auto& cell : _scroller->Cells()) {
    if (cell && cell->IsBig()) return cell->OnClickDelete();
  }
}

Task<> OrderView::OnDelBtnClicked() {
  if (!_orderNow) co_return;
  PlayUISound(kClickSound);
  _orderDel_Btn->interactable = false;
  const Ref<IOrderData> order = _orderNow;
  const auto [restored, orderId] = co_await _orders->TryRestoreOrder(order->Id(), true);
  if (_orderNow && !restored)
    Tip::CommonDiamondTip(order->Data()->SpeedUp, {kNoOwner, [] { CloseView("OrderView"); }});
  Game::Sdk()->ViewButtonClick(getName(), "DelBtn_删除按钮", "");
}

void OrderView::OnCloseBtnClicked() {
  // The gift offer comes only if the right side was last redrawn more than two seconds ago: a
  // redraw at 100 and a close at 102 give none, a close at 103 does. The time starts at -1, so a
  // board that never drew its right side makes no offer.
  if (_needPresentTime > 0 && TimeUtil::GetNowTimeStamp() - _needPresentTime > kPresentAfterSeconds)
    Injected<IShopMallDataModule>()->OpenNewPresentGift(_needPresent);
  Broadcast(LocalMessageType::CC_GUIDE_ORDER_VIEW_Close);
  CloseView("OrderView");
}

void OrderView::onClose() {
  BasePopup::onClose();
  _orders->IsCanReceiveStatus().onChanged.RemoveAll(Owner(this));
  _orders->AllOrders().onAdded.RemoveAll(Owner(this));
  _orders->AllOrders().onReplaced.RemoveAll(Owner(this));
  // This drops the scroller's context with its selected index. What the next opening selects comes
  // from the order module, which keeps LastSelectIndex and LastOrderId.
  _scroller->Dispose();
  _allOrderConsumables.clear();
  _orderNow = nullptr;
  RedManager::Instance().RemoveCallBack(RedConst::order_monthcard_rednum);
  // Without a guide the arrow goes away together with the board, unless isItemSkip was set in the
  // meantime.
  if (!GuideRuns() && !isItemSkip()) CloseView("WorkNodeView_ArrowGuide2");
}

}  // namespace thornvale
