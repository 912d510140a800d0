/*
 * Runs the order board: a grid of slots and a panel with the details of the chosen order. onOpen
 * binds the buttons, subscribes to the order data and draws the list. A cell click, a new or
 * replaced order and a changed item then lead to OnCellBtnClicked, which stores the choice in the
 * order data and has RefreshRightInfo draw either the waiting panel or the order's needs and
 * rewards. OnUpdate keeps countdowns and buttons in step with the delivery. The view is reused, so
 * onClose has to undo what onOpen subscribed.
 */
#include "orders/views/board_view.h"

#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/skins/skin_list_view_call_btn.h"
#include "core/data_manager.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/skeleton.h"
#include "engine/base/random.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/arrow_helper.h"
#include "orders/beach_market_data.h"
#include "orders/beach_market_data_module.h"
#include "orders/order_data.h"
#include "orders/order_data_module.h"
#include "orders/order_event.h"
#include "orders/views/board_grid_view.h"
#include "orders/views/board_item_view.h"
#include "orders/views/board_scroller_view.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountHeadIcon.h"
#include "tables/BeachMarket.h"
#include "tables/Guide2.h"
#include "tables/Order.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr const char* kClickSound = "1005";
constexpr const char* kGreyOutline = "#a1a1a1";
constexpr const char* kBlueOutline = "#3B90B6";
constexpr const char* kNoDiamonds = "Exl_ErrorCode_Data_Describe_8";
constexpr float kShipBusySpeed = 3.0f;
constexpr float kShipIdleSpeed = 0.6f;
constexpr float kArrowDelaySeconds = 0.2f;
constexpr float kArrowSeconds = 3;
constexpr int64_t kPresentAfterSeconds = 2;
constexpr int kOperatingShopVip = 18;
constexpr int kPoints = 4;
// The order that the beginner guide has the player send.
constexpr int kGuideOrderId = 1;
// The gaps between the needed items, wider for two of them.
constexpr float kTwoItemsGap = 85;
constexpr float kRewardTipDelaySeconds = 0.1f;
constexpr float kItemsGap = 24.5f;

// Counts along the entries until the id is met, and gives -1 for an id that is not there. The
// result serves as a cell index because RefreshOrderDates lists the same entries in the same order
// and adds the locked slots behind them. While a guide runs the list is rearranged, and
// OnCellBtnClicked then forces index 0 instead.
template <class Orders>
int PositionOf(const Orders& orders, int orderId) {
  int position = 0;
  for (const auto& [id, order] : orders.entries()) {
    if (id == orderId) return position;
    ++position;
  }
  return -1;
}

bool GuideWaitsForBoard() {
  if (!GuideRuns()) return false;
  const auto guide = Game::Guide()->GetCurRunningGuideData();
  return guide && (guide->Group == "baocang_2" || guide->Group == "initguide2_3");
}

template <class Kind>
void ShowSendArrow() {
  // The callback captures nothing and has no owner, so it does not depend on the view still being
  // there when the delay of 0.2 seconds ends.
  DelayedCall(kArrowDelaySeconds, {kNoOwner, [] {
                                     ArrowHelper::Handle_To_UI_Only(
                                         Kind::View, BoardView<Kind>::kSendArrowId,
                                         ArrowSetting::DelayedTimeSetting(kArrowSeconds));
                                   }});
}

}  // namespace

// One flag for each kind of board, shared by its views. It is returned by reference so that an
// item cell can set it without holding the board.
template <class Kind>
bool& BoardView<Kind>::isItemSkip() {
  static bool skipped = false;
  return skipped;
}

template <class Kind>
bool BoardView<Kind>::OnBgClick() {
  return !GuideRuns();
}

template <class Kind>
void BoardView<Kind>::InitUI() {
  OnInitComponent();
  OnInitLang();
  SetOnClick(btnBuyVip, {this, &BoardView::OnClickBuyVip});
}

template <class Kind>
void BoardView<Kind>::OnInitComponent() {
  _scroller = Find("OrderRoot")->template GetOrAdd<BoardScrollerView<Kind>>();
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
  // The boat's countdown under the taken order, which a tap speeds up; not the board's frame, which
  // holds all of the board and which the beach market hides while its order waits.
  _bgbtn = Find<Button>("OrderTakeRoot/Bg");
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
  // Registers the Send button under the id that ShowSendArrow later hands to the arrow.
  UIDataBinder::DynamicBindProxy(kSendArrowId, gameobject, _orderTake_Btn->GetNode());
  // The fields set here stay empty on the pier, so code that uses them has to sit under the same
  // test. The branches written with if constexpr are also left out of the other kind's build,
  // which lets them call functions that only one of the two data types has.
  if constexpr (kBeach) {
    _sliderText = Find<Text>("SliderText");
    _taskSlider = Find<Slider>("taskSlider");
    _rewardAllText = Find<Text>("RewardAllText");
    _rewardTip = Find<Button>("RewardTip");
    _timerText = TimerComponent::Spawn(Find("TimerText"));
    // The beach market's cooldown is written to the same label that shows the refresh time on the
    // pier.
    _itemCDTimeText = _orderDel_TimeValue;
    _CountText = Find<Text>("StartBtn/Count");
    _startBtn = Find<Button>("StartBtn");
    _pointsTarget = Find("icon (1)");
    _skinListViewCallBtn->SetActive(false);
  }
}

template <class Kind>
void BoardView<Kind>::OnInitLang() {
  SetContent(_titleLang, Game::Localize(kBeach ? "beach_market_title" : "10058"));
  SetContent(_orderDel_TimeLang, Game::Localize("10060"));
}

template <class Kind>
void BoardView<Kind>::onOpen(const Payload& arg) {
  // The view and the flag outlive one opening. Without the reset, a past jump to an item's source
  // would still count when this opening ends.
  isItemSkip() = false;
  UnlockUtil::RefreshNewFlag(UnlockConst::UnlockID::OrderBuilding);
  Injected<ILimitTimeActivityImp>()->RefreshScoreCdTime(ActivityType::BoatChampion, 0);
  _orderTake_ConsumablesRoot->SetActive(true);
  _scroller->SetParent(Ref<BaseUIView>(this));
  SetOnClick(_closeBtn, {this, &BoardView::OnCloseBtnClicked});
  SetOnClick(_orderDel_Btn, {this, &BoardView::OnClickRefresh});
  // During these guides the Send, ship and delete buttons get their handlers one second later than
  // the others. The callback is owned by the view, unlike the arrow's.
  if (GuideWaitsForBoard()) {
    DelayedCall(1, {this, [this] { BindButtons(); }});
  } else {
    BindButtons();
  }
  SetOnClick(_huizhang, {this, &BoardView::OnAddSpeedClicked});
  SetOnClickWithAudio(_bgbtn, {this, &BoardView::OnClickSpeedUp}, kClickSound);
  _orders->IsCanReceiveStatus().onChanged.Add({this, &BoardView::OnCanReceiveStatusChanged});
  _orders->AllOrders().onAdded.Add({this, &BoardView::OnOrderDataAdd});
  _orders->AllOrders().onReplaced.Add({this, &BoardView::OnOrderDataReplace});
  // The value is copied here and again at each refresh event. RefreshRightInfo reads the copy, so
  // a change in the order data reaches the panel only through those events.
  _isOrderTaskInteractable = _orders->IsOrderTaskInteractable;
  setSendOrderBtnEnable(!_isOrderTaskInteractable);
  // The list has to be filled before SetDefaultChoose below, as the scroller ignores a selection
  // while it has no orders.
  RefreshOrderDates();
  // The callback goes into the context that the cells were given when they were made, so it can be
  // set after the list is drawn. The scroller drops that context at each close, which is why this
  // is repeated at each opening.
  _scroller->OnCellClicked({this, &BoardView::OnCellBtnClicked});
  SetDefaultChoose();
  DispatchEventDelay(LocalMessageType::CC_GUIDE_ORDER_VIEW_Open, {}, {}, {}, 0.5f);
  RedManager::Instance().SetRedCallBack(RedConst::order_monthcard_rednum,
                                        {this, &BoardView::OnChangeOrderNumRedNum});
  _orderDel_Btn->interactable = true;
  // Comes after the default choice, because SendShows asks whether the Send button is active, and
  // that depends on whether the chosen order is waiting.
  if (!GuideRuns()) ShowFirstArrow();
  if constexpr (kBeach) {
    _orderDel_Btn->GetNode()->SetActive(false);
    OnReSetRefreshTimer();
    // The lambda drops the task that OnDelBtnClicked returns; nothing here waits for the server's
    // answer.
    SetOnClick(_startBtn, {this, [this] { OnDelBtnClicked(); }});
    BindEvent(LocalMessageType::EVENT_BEACHMARKET_REFRESH_BTN);
    BindEvent(LocalMessageType::EVENT_BEACHMARKET_REFRESH_REWARD);
  } else {
    BindEvent(LocalMessageType::EVENT_ORDER_REFRESH_BTN);
    InitSkinButton(arg);
  }
  BindEvent(LocalMessageType::ITEM_CHANGED);
}

// The skins of the order building, or with an argument those of the big ship.
template <class Kind>
void BoardView<Kind>::InitSkinButton(const Payload& arg) {
  const auto skins = _skinListViewCallBtn ? _skinListViewCallBtn->Get<SkinListViewCallBtn>()
                                          : Handle<SkinListViewCallBtn>();
  if (!skins) return;
  skins->InitCallBtn(arg.HasValue() ? SkinUseType::BigShip : SkinUseType::Building, transform,
                     OrderEvent::ShipBuildId, "");
}

template <class Kind>
void BoardView<Kind>::BindButtons() {
  SetOnClick(_orderTake_Btn, {this, &BoardView::OnTakeBtnClicked});
  SetOnClick(_xShip, {this, &BoardView::OnAddSpeedClicked});
  SetOnClick(_deleteOrder_Btn, {this, &BoardView::OnDeletOrderClicked});
}

template <class Kind>
void BoardView<Kind>::ShowFirstArrow() {
  const Handle<UIDataBinder> binder = gameobject->Get<UIDataBinder>();
  // The caller has checked that no guide runs, so buttons and images bound for guides are made to
  // take clicks again, including those that a guide had locked. Bound entries whose node is gone
  // are skipped.
  for (const Binder& bound : binder ? binder->Binders() : std::vector<Binder>{}) {
    if (!bound.mObj) continue;
    if (const auto button = bound.mObj->Get<Button>()) button->interactable = true;
    if (const auto image = bound.mObj->Get<Image>()) image->raycastTarget = true;
  }
  // A full warehouse with an order ready to send goes first, and its hand is marked as shown. The
  // first-send mark is then left untouched, so that hand can still come at a later opening. At
  // most one of the two is started here.
  if (_orders->GetCanCompletedOrderCount() >= 1 && WareHouseSpace::WareHouseIsFull({}, false) &&
      !Tip::GetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_Order)) {
    ShowSendArrow<Kind>();
    Tip::SetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_Order);
  } else if (SendShows() &&
             Game::Storage()->UserLoad<bool>("first_order_send_arrow_prompt", true)) {
    Game::Storage()->UserSave("first_order_send_arrow_prompt", false);
    ShowSendArrow<Kind>();
  }
}

// The first send's hand waits for a board whose chosen order shows its Send: before the beach
// market's slots open, or while the chosen order waits for the next one, it pointed at empty space
// and was then never shown again.
template <class Kind>
bool BoardView<Kind>::SendShows() const {
  return _orderTake_Btn->GetNode()->ActiveInTree();
}

template <class Kind>
void BoardView<Kind>::handleEvent(const EventObject& eventObject) {
  BasePopup::handleEvent(eventObject);
  if (eventObject.Is(LocalMessageType::EVENT_ORDER_REFRESH_BTN) ||
      eventObject.Is(LocalMessageType::EVENT_BEACHMARKET_REFRESH_BTN)) {
    _isOrderTaskInteractable = _orders->IsOrderTaskInteractable;
    setSendOrderBtnEnable(!_isOrderTaskInteractable);
  } else if (eventObject.Is(LocalMessageType::EVENT_BEACHMARKET_REFRESH_REWARD)) {
    RefreshRewardState();
  } else if (eventObject.Is(LocalMessageType::ITEM_CHANGED)) {
    // A changed stock redraws the needed counts. It can also move the choice, since
    // SetDefaultChoose prefers the first completed order to the one last selected.
    SetDefaultChoose();
  }
}

template <class Kind>
void BoardView<Kind>::RefreshOrderDates() {
  std::vector<Ref<Record>> list;
  for (const auto& [id, order] : _orders->AllOrders().entries()) list.push_back(order);
  if (GuideRuns()) {
    // The guide's order trades places with the first one, which is not a shift: a list of 5, 3, 1
    // becomes 1, 3, 5. If the order is absent the list stays as it is.
    const auto first =
        std::ranges::find_if(list, [](const auto& order) { return order->Id() == kGuideOrderId; });
    if (first != list.end()) std::iter_swap(list.begin(), first);
  }
  // Locked slots are added last, after the swap, so they do not move the positions of the real
  // orders.
  InsertNextUnlockOrder(list);
  _scroller->SetData(std::move(list));
  BindCells();
  if constexpr (kBeach) RefreshRewardState();
}

// Each board shows the slots that its own next unlock level opens: counted from the pier's
// table, the beach market showed a slot locked until an era that opened none of its own.
template <class Kind>
void BoardView<Kind>::InsertNextUnlockOrder(std::vector<Ref<Record>>& list) const {
  // Relies on the rows coming in rising order of unlock level. At level 5 with rows for 3, 5, 8, 8
  // and 12, the first two are skipped, both 8s are counted and the 12 ends the loop, so two locked
  // slots for level 8 are added. Past the last unlock level the count stays 0 and nothing is
  // added.
  const int level = Injected<IUserDataModule>()->GetSelfUser()->Level;
  int nextLevel = 0;
  int count = 0;
  for (const auto& row : Kind::Row::All()) {
    if (row->UnlockLevel <= level) continue;
    if (nextLevel != 0 && row->UnlockLevel > nextLevel) break;
    nextLevel = row->UnlockLevel;
    ++count;
  }
  for (int slot = 0; slot < count; ++slot) list.push_back(MakeRef<BoardOrder<Kind>>(nextLevel));
}

template <class Kind>
void BoardView<Kind>::BindCells() {
  // Guide ids start at 1 and count only the cells that are active, so a hidden cell leaves no gap.
  // The cell with index 0 is bound a second time, under its own fixed id.
  int position = 0;
  for (const auto& cell : _scroller->Cells()) {
    if (!cell->GetNode()->ActiveInTree()) continue;
    UIDataBinder::DynamicBindProxy(++position, gameobject, cell->GetNode());
    if (cell->Index() == 0)
      UIDataBinder::DynamicBindProxy(_firstGridItemIndex, gameobject, cell->GetNode());
  }
}

template <class Kind>
void BoardView<Kind>::SetDefaultChoose() {
  const auto& orders = _orders->AllOrders().entries();
  // With no orders there is nothing to choose, and the panel keeps what it showed.
  if (orders.empty()) return;
  int index = _orders->LastSelectIndex;
  int id = _orders->LastOrderId;
  // A completed order overrides the remembered choice, index and id together. With none completed
  // the last choice stands, and an id of 0, meaning no choice yet, falls back to the first entry.
  if (const Ref<Record> completed = _orders->GetFirstCompletedOrder()) {
    index = PositionOf(_orders->AllOrders(), completed->Id());
    id = completed->Id();
  }
  if (id == 0) id = orders.begin()->first;
  OnCellBtnClicked(index, id);
}

template <class Kind>
void BoardView<Kind>::OnCellBtnClicked(int index, int orderId) {
  // While a guide runs its order is the board's, and it stands first among the cells.
  if (GuideRuns()) {
    index = 0;
    orderId = kGuideOrderId;
  }
  _scroller->SelectCell(index);
  _orders->LastSelectIndex = index;
  _orders->LastOrderId = orderId;
  // The choice has already been stored at this point. For an id without an order, the panel and
  // _orderNow stay with the order shown before.
  const Ref<Record>* order = _orders->AllOrders().entries().Find(orderId);
  if (!order) return;
  RefreshRightInfo(*order);
  _orderNow = *order;
}

template <class Kind>
void BoardView<Kind>::OnOrderDataAdd(int orderId, Ref<Record>) {
  SelectByKey(orderId);
}

template <class Kind>
void BoardView<Kind>::OnOrderDataReplace(int orderId, Ref<Record>, Ref<Record>) {
  SelectByKey(orderId);
}

template <class Kind>
void BoardView<Kind>::SelectByKey(int orderId) {
  // The list is drawn anew before the selection. SelectCell does nothing when the index is
  // unchanged, so without this step an order replaced in the selected slot would keep its old
  // cell.
  RefreshOrderDates();
  OnCellBtnClicked(PositionOf(_orders->AllOrders(), orderId), orderId);
  NoteSendComesInItsPlace();
}

// The panel has turned to an order that came just now, as the beach market's next order comes in
// the place of the one sent: the second click of a double click on Send, meant for the order that
// went, reaches nothing, where it sent the newcomer unseen or asked its missing goods.
template <class Kind>
void BoardView<Kind>::NoteSendComesInItsPlace() {
  PointerDispatcher& pointer = PointerDispatcher::Current();
  const Rect send = ScreenRect(_orderTake_Btn->GetNode());
  pointer.NoteGoneFromUnder(send);
  pointer.NoteComeInItsPlace(send);
}

template <class Kind>
void BoardView<Kind>::OnCanReceiveStatusChanged(std::pair<bool, Ref<Record>> status) {
  if (status.first) RefreshRightInfo(_orderNow);
}

template <class Kind>
void BoardView<Kind>::RefreshRightInfo(Ref<Record> order) {
  // Both are reset before the null test, so the goods missing from the former order are never
  // offered for the next one. The time marks when this order came on show, and OnCloseBtnClicked
  // measures from it.
  _needPresent = {};
  _needPresentTime = TimeUtil::GetNowTimeStamp();
  if (!order) return;
  // The former order's cells are released first; otherwise the new ones would be added beside
  // them.
  for (const auto& cell : _allOrderConsumables) ReleaseItem(cell->GetNode());
  _allOrderConsumables.clear();
  const bool waiting = order->IsWaitRefreshing();
  _orderTakeRoot->SetActive(!waiting);
  _orderDelRoot->SetActive(waiting);
  _orderDel_Btn->interactable = true;
  if constexpr (kBeach) {
    // A slot without a table row is priced at 0 instead of failing.
    const auto slot = BeachMarket_Data::Get(order->Id());
    Game::Data().ExpendDiscount->currencyDiamondDiscount(_CountText, slot ? slot->SpeedUp : 0);
  }
  // A waiting order has no needs or rewards to draw, so the method ends here. The talk timer must
  // be stopped as well, or it would bring the bubble back over the waiting panel.
  if (waiting) {
    UpdateRefreshInfo();
    StopTalk();
    btnBuyVip->GetNode()->SetActive(false);
    imgVip->SetActive(false);
    if (kBeach) _bgbtn->GetNode()->SetActive(false);
    return;
  }
  const bool quick = _orders->IsQuicklyDeliver();
  // On the pier with the order card on sale, the offer image shows until quick delivery is active,
  // when the crowns take its place. The ship button shows in both cases. The beach market shows
  // none of these.
  const bool vipShown = !kBeach && VipOnSale();
  btnBuyVip->GetNode()->SetActive(vipShown && !_orders->IsPayOrderBuff());
  imageCrown_1->SetActive(!kBeach && quick);
  imageCrown_2->SetActive(!kBeach && quick);
  imgVip->SetActive(vipShown && !quick);
  _xShip->GetNode()->SetActive(vipShown || (!kBeach && quick));
  _orderRedFrame->SetActive(false);
  setSendOrderBtnEnable(_orders->IsLock());
  if (!_orders->IsLock() && !_isOrderTaskInteractable) setSendOrderBtnEnable(true);
  ShowTitle(order);
  // An ad order asks for no goods: its cells are not created, the row is hidden, and the list of
  // missing goods stays empty.
  if (!order->AdOrder()) ShowNeededItems(order);
  _adRoot->SetActive(!kBeach && order->AdOrder());
  _orderTake_ConsumablesRoot->SetActive(!order->AdOrder());
  ShowDelivery(_orders->IsLock());
  ShowRewards(order);
  // Starts the talk cycle with the bubble hidden, so the first message comes after a pause.
  PopTalk(false);
}

template <class Kind>
void BoardView<Kind>::ShowTitle(const Ref<Record>& order) {
  if constexpr (kBeach) {
    // Without a title row the text of the order before stays; the same goes for the picture when
    // the avatar's row is absent.
    if (const auto title = BeachMarket_Title::Get(order->TitleId()))
      SetContent(_orderTake_Title, Game::Localize(title->Title));
    // The elves ask in the player's own name.
    const auto self = Injected<IUserDataModule>()->GetSelfUser();
    if (const auto avatar = AccountHeadIcon_event::Get(self->Icon))
      LoadSprite(_orderTake_Icon, avatar->ImageUrl);
  } else if (const auto title = Order_Title::Get(order->TitleId())) {
    LoadSprite(_orderTake_Icon, title->ImageUrl);
    SetContent(_orderTake_Title, Game::Localize(title->Title));
  }
}

template <class Kind>
void BoardView<Kind>::ShowNeededItems(const Ref<Record>& order) {
  if constexpr (kBeach) {
    if (const auto row = _orderTake_ConsumablesRoot->Get<LinearLayout>())
      row->gap = order->Consumables().size() == 2 ? kTwoItemsGap : kItemsGap;
  }
  const std::string cellTemplate =
      std::string("Prefab/UI/Order/") + (kBeach ? "BeachMarketItem" : "OrderItem");
  int position = 0;
  for (const auto& [item, count] : order->Consumables()) {
    const auto cell = AddItem<BoardItemView<Kind>>(cellTemplate, _orderTake_ConsumablesRoot);
    cell->Init(item, count);
    _allOrderConsumables.push_back(cell);
    // The needed items get consecutive guide ids from DYNAMIC_GUIDE_START, in the order in which
    // the order lists them.
    UIDataBinder::DynamicBindProxy(DYNAMIC_GUIDE_START + position++, gameobject, cell->GetNode());
    // Collects what is still missing for the gift offered at closing. With 5 needed and 3 held, 2
    // are noted; an item held in full is left out.
    if (cell->NeedNum() > 0 && !_needPresent.items.contains(item))
      _needPresent.items.Add(item, cell->NeedNum());
  }
}

template <class Kind>
void BoardView<Kind>::ShowRewards(const Ref<Record>& order) {
  if constexpr (!kBeach) {
    // An order that pays goods in place of coins and stars shows them, not what the order picked
    // before it paid.
    const bool currencies = !order->RewardCurrencies().empty();
    _currency2Img->GetNode()->SetActive(currencies);
    _currency2Tex->GetNode()->SetActive(currencies);
    // Goods use the first reward slot alone, so the second slot is hidden above and the loop over
    // currencies is not reached.
    if (!currencies) {
      const auto [item, count] = order->RewardItem();
      LoadSprite(_currency1Img, item);
      SetContent(_currency1Tex, count);
      return;
    }
  }
  for (const auto& [key, amount] : order->RewardCurrencies()) {
    if constexpr (kBeach) {
      // The points go to the second slot and another positive key to the first, with its icon.
      // Both currencies of a beach order can thus come in either order.
      if (key == kPoints) {
        SetContent(_currency2Tex, amount);
      } else if (key >= 1) {
        LoadSprite(_currency1Img, key);
        SetContent(_currency1Tex, amount);
      }
    } else if (key == CurrencyType::Ex) {
      LoadSprite(_currency2Img, CurrencyType::Ex);
      SetContent(_currency2Tex, amount);
    } else if (key == CurrencyType::Co) {
      LoadSprite(_currency1Img, CurrencyType::Co);
      int coins = amount;
      // The treasure's effect comes as text. The value for no effect has to be ruled out first,
      // because std::stoi throws on text that is not a number.
      const std::string treasure =
          Game::DataItem()->GetTreasureEffect(TreasureType::ADDEARING, "13");
      if (treasure != IItemDataModule::kNoTreasureEffect) coins += std::stoi(treasure);
      // The bonus is what OrderCoins adds on top of the coins and the treasure. With 100 coins and
      // a treasure of 20 the base is 120; if OrderCoins then gives 132, the label reads 120 +12.
      // Without a gain it is the plain 120.
      const int bonus = OrderCoins(coins) - coins;
      SetContent(_currency1Tex, bonus >= 1 ? Format("{0}<color=#57ab77> +{1}</color>", coins, bonus)
                                           : std::to_string(coins));
    }
  }
}

template <class Kind>
void BoardView<Kind>::UpdateRefreshInfo() {
  SetContent(txtRefreshBtnDesc, _orders->GetRefreshButtonDesc());
  if constexpr (kBeach) {
    nodeNoVipDesc->SetActive(false);
    txtVipDesc->GetNode()->SetActive(false);
    return;
  }
  const bool quick = _orders->IsQuicklyDeliver();
  // The two hints exclude each other: the text for quick delivery shows exactly when the one for
  // players without it is hidden.
  nodeNoVipDesc->SetActive(!quick);
  txtVipDesc->GetNode()->SetActive(quick);
  if (quick) SetContent(txtVipDesc, Game::Localize("xiaochuan_vipdingdanshuaxin"));
  // Quick delivery refreshes the order as the hint says; without the order card on sale or held
  // the button would lead nowhere.
  _orderDel_Btn->GetNode()->SetActive(!quick && (VipOnSale() || _orders->HasOrderVip()));
}

// On the pier, true greys both the button and its label. On the beach market the flag changes only
// the outline, and true gives blue.
template <class Kind>
void BoardView<Kind>::setSendOrderBtnEnable(bool grey) {
  // A reply may come once the board is closed and its copy freed; the button is drawn again as the
  // board opens.
  if (!IsOpen()) return;
  if constexpr (kBeach) {
    // The beach market's button is never grey, and its label is blue while the boat is home.
    SetOutLineColor(_completedBtnText, grey ? kBlueOutline : kGreyOutline);
  } else {
    SetGray(_orderTake_Btn, grey);
    SetOutLineColor(_completedBtnText, grey ? kGreyOutline : kBlueOutline);
  }
}

template <class Kind>
void BoardView<Kind>::OnUpdate(float, float) {
  UpdateOrderState();
  if constexpr (kBeach) ToTimeShowForSecond(_itemCDTimeText, _orders->ItemCDTime());
}

template <class Kind>
void BoardView<Kind>::UpdateOrderState() {
  // Comes first so that the buttons follow the order's state even when the method returns early
  // below.
  UpdateOrderButtons();
  if constexpr (kBeach) {
    if (!_orderNow) return Log::Error(getName() + " UpdateOrderState: _orderNow is null");
  } else if (_orderNow && _orderNow->IsWaitRefreshing()) {
    // A waiting pier order needs only its countdown. The beach market does not stop here, as its
    // countdown is written by OnUpdate.
    ToTimeShowForSecond(_orderDel_TimeValue, _orderNow->GetRefreshTimerSecond());
    return;
  }
  const bool out = _orders->IsLock();
  ShowDelivery(out);
  // The fill images are updated only while the boat is out; at other times ShowDelivery has hidden
  // their parents.
  if (out) {
    _orderTask_CountDownIconRoot->SetFillAmount(_orders->GetDeliverFillAmount());
    imgPro->SetFillAmount(_orders->GetDeliverFillAmount());
  }
  if (_shipEffect) _shipEffect->speed = out ? kShipBusySpeed : kShipIdleSpeed;
  // True while the boat is home, which on this board means the blue outline.
  if (kBeach) setSendOrderBtnEnable(!out);
  SetContent(txtDeliverState, _orders->GetDeliverStateDesc());
  imageAdIcon->SetActive(_orderNow && !out && _orderNow->AdOrder());
}

// The delivery's countdown shows while the boat is out. The boat leaves once a send's answer has
// come, after the new order that the answer brings has been drawn: on the beach market, which
// stays open, the next order's Send stood there with no word of the wait.
template <class Kind>
void BoardView<Kind>::ShowDelivery(bool out) {
  _orderTask_CountDownIconRoot->GetNode()->Parent()->SetActive(out);
  imgPro->GetNode()->Parent()->SetActive(out);
}

// An order on its way to the server, to be filled or deleted, can be neither sent nor deleted
// until the answer. The send button stays open while its own send is under way, to say so. The
// buttons change only with the order's state, so that a guide's lock on them holds.
template <class Kind>
void BoardView<Kind>::UpdateOrderButtons() {
  // Without a chosen order, id 0 is asked about.
  const int selected = _orderNow ? _orderNow->Id() : 0;
  ShowOrderButtons({_orders->IsDeleting(selected), _orders->IsEnding(selected)});
}

template <class Kind>
void BoardView<Kind>::ShowOrderButtons(std::pair<bool, bool> ending) {
  if (ending == _shownEnding) return;
  // Remembered so that the next call with the same pair returns at once. The first value, from
  // IsDeleting, blocks Send; the second, from IsEnding, blocks Delete.
  _shownEnding = ending;
  _orderTake_Btn->interactable = !ending.first;
  _deleteOrder_Btn->interactable = !ending.second;
}

template <class Kind>
void BoardView<Kind>::PopTalk(bool isShow) {
  // The pending timer is removed and its id zeroed before another is set, so repeated calls from
  // RefreshRightInfo leave one cycle running, not several. On the beach market or with quick
  // delivery the cycle ends here.
  RemoveOneTimer(std::exchange(_timerTalk, 0));
  if (kBeach || _orders->IsQuicklyDeliver()) return nodeTalk->SetActive(false);
  nodeTalk->SetActive(isShow);
  if (isShow) SetContent(txtTalk, _orders->GetPopMessage());
  const float delay = isShow ? Random::Range(2.0f, 5.0f) : Random::Range(2.0f, 10.0f);
  // Each run books the opposite one. The bubble stays for 2 to 5 seconds, then is away for 2 to
  // 10, until StopTalk or the test above breaks the chain.
  _timerTalk = RegTimerOneWithSecond(delay, {this, [this, isShow] { PopTalk(!isShow); }});
}

template <class Kind>
void BoardView<Kind>::StopTalk() {
  RemoveOneTimer(std::exchange(_timerTalk, 0));
  nodeTalk->SetActive(false);
}

template <class Kind>
void BoardView<Kind>::OnChangeOrderNumRedNum(const RedNode& node) {
  // The red-dot manager can call this while the view has no game object, and there is nothing to
  // draw then.
  if (!gameobject) return;
  _orderRedNumObj->SetActive(node.pointNum > 0);
  SetContent(_orderRedNumTxt, node.pointNum);
}

template <class Kind>
void BoardView<Kind>::RefreshRewardState() {
  if constexpr (kBeach) {
    const int points = _orders->CurPoint();
    const int most = _orders->MaxPoint();
    SetContent(_rewardAllText, points);
    SetContent(_sliderText, Format("{0}/{1}", points, most));
    // The cast keeps the fraction: 30 of 120 points gives 0.25, where whole-number division would
    // give 0. A maximum of 0 sets the slider to 0 rather than dividing by it.
    if (_taskSlider)
      _taskSlider->SetValueSilently(most > 0 ? static_cast<float>(points) / most : 0);
    OnReSetRefreshTimer();
  }
}

template <class Kind>
void BoardView<Kind>::OnReSetRefreshTimer() {
  if constexpr (kBeach) {
    const int64_t seconds = _orders->GetRefreshTimeSecond();
    // With no time left the timer that is already set is kept.
    if (seconds <= 0) return;
    // The old timer is closed first, since this runs at opening and again at each reward refresh
    // and would otherwise pile up timers.
    Timer::CloseOneTimer(_timer);
    // The callback belongs to the data module and holds it, not the view, so the refresh does not
    // depend on the board being open.
    const Ref<BeachMarketDataModule> beach = _orders;
    _timer = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                           {beach, [beach] { beach->TryRefreshOrderElves(); }});
    _timerText->SwitchTimer(_timer);
  }
}

template <class Kind>
void BoardView<Kind>::OnOpenAnimationOver() {
  BasePopup::OnOpenAnimationOver();
  if constexpr (kBeach) {
    const auto stage = BeachMarket_NeedValue::Get(_orders->CurLevel());
    // A level without a row has no reward to show, so the box gets no tip.
    if (!stage) return;
    const Handle<Node> box = _rewardTip->GetNode();
    TipControlExtension::TipBox(box, TipDirection::Down, "ui_levelup_Reward",
                                CoverToMultassetsT(stage->Reward));
    // The stage's reward shows by itself, as if the box had been tapped.
    DelayedCall(kRewardTipDelaySeconds,
                {this, [box] {
                   // The tip control is looked up when the delay ends, and the box is tested again
                   // because the node may be gone by then.
                   if (const auto tip = box ? box->Get<TipControl>() : nullptr) tip->FunClick();
                 }});
  }
}

template <class Kind>
bool BoardView<Kind>::VipOnSale() const {
  return _orders->IsOrderVipAvailable();
}

template <class Kind>
void BoardView<Kind>::OnAddSpeedClicked() {
  PlayUISound(kClickSound);
  // A player who has already paid for the card is not sent to the shop.
  if (kBeach || _orders->IsPayOrderBuff()) return;
  GoToVipBuy();
}

template <class Kind>
void BoardView<Kind>::GoToVipBuy() {
  if (kBeach) return;
  CloseView();
  OpenView("OperatingCenterView", kOperatingShopVip);
}

template <class Kind>
void BoardView<Kind>::OnClickBuyVip() {
  if constexpr (kBeach) {
    if (_orderNow)
      Game::Sdk()->ViewButtonClick(getName(), "order_vip_购买vip按钮",
                                   std::to_string(_orderNow->Id()));
  } else {
    Game::Sdk()->ViewButtonClick(getName(), "order_vip_购买VIP按钮", "");
    GoToVipBuy();
  }
}

template <class Kind>
void BoardView<Kind>::OnClickSpeedUp() {
  const std::string selected = _orderNow && !kBeach ? std::to_string(_orderNow->Id()) : "";
  Game::Sdk()->ViewButtonClick(getName(), "OnClickSpeedUp_加速按钮", selected);
  // Leads to the shop only if the card is on sale and not yet held; otherwise the tap is just
  // reported.
  if (!kBeach && !_orders->HasOrderVip() && VipOnSale()) GoToVipBuy();
}

template <class Kind>
void BoardView<Kind>::OnClickRefresh() {
  Game::Sdk()->ViewButtonClick(getName(), "OnClickRefresh_刷新按钮", "");
  if (!kBeach && !_orders->HasOrderVip()) GoToVipBuy();
}

template <class Kind>
void BoardView<Kind>::OnDeletOrderClicked() {
  for (const auto& cell : _scroller->Cells()) {
    if (cell && cell->IsBig()) {
      cell->OnClickDelete();
      // Brings the buttons in line at once instead of at the next update. The loop stops at the
      // first cell that is big, so one order at most is deleted by a click.
      return UpdateOrderButtons();
    }
  }
}

template <class Kind>
Task<> BoardView<Kind>::OnDelBtnClicked() {
  if constexpr (kBeach) {
    const auto slot = BeachMarket_Data::Get(_orders->LastOrderId);
    const int price = slot ? slot->SpeedUp : 0;
    // The price is checked before the request, so a player short of diamonds gets the tip without
    // a call to the order data.
    if (!IsEnough(AssetsEntry::OfCurrency(CurrencyType::Di, price))) {
      Tip::T(Game::Localize(kNoDiamonds));
      co_return;
    }
    PlayUISound(kClickSound);
    _orderDel_Btn->interactable = false;
    if (!_orderNow) co_return;
    // The id is copied because _orderNow may change or be cleared by onClose while the answer is
    // awaited.
    const int orderId = _orderNow->Id();
    const auto [restored, id] = co_await _orders->TryRestoreOrderElves(orderId, true);
    // No order after the wait means that the view was closed meanwhile, so neither the tip nor the
    // report follows.
    if (!_orderNow) co_return;
    if (!restored) Tip::T(Game::Localize(kNoDiamonds));
    Game::Sdk()->ViewButtonClick(getName(), "DelBtn_订单加速刷新取消", std::to_string(orderId));
  } else {
    if (!_orderNow) co_return;
    PlayUISound(kClickSound);
    // Stops a second request while the first is under way. RefreshRightInfo turns the button on
    // again when it next draws an order.
    _orderDel_Btn->interactable = false;
    // This reference keeps the order alive across the wait, so its price can still be read for the
    // tip after onClose has cleared _orderNow.
    const Ref<Record> order = _orderNow;
    const auto [restored, orderId] = co_await _orders->TryRestoreOrder(order->Id(), true);
    if (_orderNow && !restored)
      Tip::CommonDiamondTip(order->Data()->SpeedUp, {kNoOwner, [] { CloseView("OrderView"); }});
    Game::Sdk()->ViewButtonClick(getName(), "DelBtn_删除按钮", "");
  }
}

template <class Kind>
void BoardView<Kind>::OnCloseBtnClicked() {
  // The gift is offered only if the order was on show for more than 2 seconds: drawn at 100, a
  // close at 102 offers nothing and one at 103 does. Closing by another way skips this.
  if (_needPresentTime > 0 && TimeUtil::GetNowTimeStamp() - _needPresentTime > kPresentAfterSeconds)
    Injected<IShopMallDataModule>()->OpenNewPresentGift(_needPresent);
  Broadcast(LocalMessageType::CC_GUIDE_ORDER_VIEW_Close);
  CloseView(Kind::View);
}

template <class Kind>
void BoardView<Kind>::onClose() {
  BasePopup::onClose();
  // The handlers are removed by owner. If they stayed, the next onOpen would add a second set, and
  // each change of an order would be handled twice.
  _orders->IsCanReceiveStatus().onChanged.RemoveAll(Owner(this));
  _orders->AllOrders().onAdded.RemoveAll(Owner(this));
  _orders->AllOrders().onReplaced.RemoveAll(Owner(this));
  _scroller->Dispose();
  _allOrderConsumables.clear();
  _orderNow = nullptr;
  // The view is kept for its next opening, which starts with the buttons on.
  ShowOrderButtons({false, false});
  RedManager::Instance().RemoveCallBack(RedConst::order_monthcard_rednum);
  // A jump to an item's source also closes the board, and the arrow view is then left open.
  if (!GuideRuns() && !isItemSkip()) CloseView("WorkNodeView_ArrowGuide2");
  if constexpr (kBeach) {
    _orders->_isCloseBeachMarket = true;
    _orders->PlayAnimalByOrderState();
  }
}

// The method bodies are in this file, so another kind of board needs its own line here in order to
// link.
template class BoardView<PierOrders>;
template class BoardView<BeachOrders>;

}  // namespace thornvale
