#pragma once

#include <utility>
#include <vector>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "orders/beach_market_data.h"
#include "orders/board_order.h"
#include "orders/order_analytics.h"
#include "orders/order_data.h"
#include "ui/layer_bases.h"

namespace engine {
class Skeleton;
class Slider;
}  // namespace engine

namespace thornvale {

class RedNode;
class TimerComponent;
template <class Kind>
class BoardItemView;
template <class Kind>
class BoardScrollerView;

// What a send keeps of its order and of the board until the server answers: by then the board may
// be closed and its copy freed.
template <class Kind>
struct SentOrder {
  int id = 0;
  std::vector<typename IBoardOrder<Kind>::Reward> rewardCurrencies;
  std::pair<int, int> rewardItem;
  OrderRecord record;
  // Where the rewards, and the beach market's points, fly from.
  Vec2 from, pointsFrom;
};

// A delivery board's popup: the slots on the left, the selected order on the right with its needs,
// rewards and buttons, and the boat, which hurries while it is out. The pier's board closes once an
// order is sent; the beach market stays open and shows its points and its next refresh.
template <class Kind>
class BoardView : public BasePopup {
 public:
  using Record = IBoardOrder<Kind>;
  using Module = typename Kind::Module;
  static constexpr bool kBeach = std::is_same_v<Kind, BeachOrders>;
  // Widget ids that guides point at: the first needed item, and the first order cell.
  static constexpr int DYNAMIC_GUIDE_START = 2000;
  static constexpr int _firstGridItemIndex = 9;
  static constexpr int kSendArrowId = -4;

  // Set when a needed item sent the player to its source; the guide's arrow then stays.
  static bool& isItemSkip();

  bool OnBgClick() override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnOpenAnimationOver() override;
  void handleEvent(const EventObject& eventObject) override;

 private:
  void OnInitComponent();
  void OnInitLang();
  void BindButtons();
  void InitSkinButton(const Payload& arg);
  void ShowFirstArrow();
  bool SendShows() const;
  void SetDefaultChoose();
  void OnCellBtnClicked(int index, int orderId);
  void RefreshOrderDates();
  void InsertNextUnlockOrder(std::vector<Ref<Record>>& list) const;
  void BindCells();
  void RefreshRightInfo(Ref<Record> order);
  void ShowTitle(const Ref<Record>& order);
  void ShowNeededItems(const Ref<Record>& order);
  void ShowRewards(const Ref<Record>& order);
  void UpdateRefreshInfo();
  void UpdateOrderState();
  void UpdateOrderButtons();
  void ShowOrderButtons(std::pair<bool, bool> ending);
  void setSendOrderBtnEnable(bool grey);
  void ShowDelivery(bool out);
  void OnCanReceiveStatusChanged(std::pair<bool, Ref<Record>> status);
  void OnOrderDataAdd(int orderId, Ref<Record> order);
  void OnOrderDataReplace(int orderId, Ref<Record> old, Ref<Record> order);
  void SelectByKey(int orderId);
  void NoteSendComesInItsPlace();
  void PopTalk(bool isShow);
  void StopTalk();
  void OnChangeOrderNumRedNum(const RedNode& node);
  void RefreshRewardState();
  void OnReSetRefreshTimer();
  void OnCloseBtnClicked();
  void OnDeletOrderClicked();
  void OnAddSpeedClicked();
  void OnClickBuyVip();
  void OnClickSpeedUp();
  void OnClickRefresh();
  Task<> OnDelBtnClicked();
  void GoToVipBuy();
  bool VipOnSale() const;

  // The send sequence, in board_view_send.cpp.
  void OnTakeBtnClicked();
  void SendAdOrder(Ref<Record> order);
  void BuyMissingThenSend(Ref<Record> order);
  Task<> SendOrder(Ref<Record> order, bool isAd);
  Task<bool> Complete(int orderId);
  SentOrder<Kind> Remember(const Record& order) const;
  void FlyRewards(const SentOrder<Kind>& order);
  void CloseAfterSend();
  void EndSend();

  Injected<Module> _orders;
  bool _isOrderTaskInteractable = true;
  Ref<Record> _orderNow;
  std::vector<Handle<BoardItemView<Kind>>> _allOrderConsumables;
  int _timerTalk = 0;
  PresentNeedItems _needPresent;
  int64_t _needPresentTime = -1;
  // Whether the selected order is being deleted, and whether filled or deleted, as its buttons
  // show it.
  std::pair<bool, bool> _shownEnding{false, false};
  // The beach market's countdown to its next refresh; it outlives the view.
  int _timer = 0;

  Handle<BoardScrollerView<Kind>> _scroller;
  Handle<Node> _orderTakeRoot, _orderDelRoot;
  Handle<Text> _orderTake_Title;
  Handle<Image> _orderTake_Icon;
  Handle<Button> _orderTake_Btn, _deleteOrder_Btn;
  Handle<Text> _completedBtnText;
  Handle<Node> _orderTake_ConsumablesRoot;
  Handle<Image> _orderTask_CountDownIconRoot;
  Handle<Text> _orderDel_TimeLang, _orderDel_TimeValue;
  Handle<Button> _orderDel_Btn;
  Handle<Text> _titleLang;
  Handle<Button> _closeBtn;
  Handle<Node> _adRoot;
  Handle<Image> _currency1Img, _currency2Img;
  Handle<Text> _currency1Tex, _currency2Tex;
  Handle<Node> _orderRedFrame;
  Handle<Node> _orderRedNumObj;
  Handle<Text> _orderRedNumTxt;
  Handle<Node> huiZhangPar;
  Handle<Button> _huizhang, _xShip, _bgbtn;
  Handle<Skeleton> _shipEffect;
  Handle<Node> _skinListViewCallBtn;
  Handle<Button> btnBuyVip;
  Handle<Node> imageAdIcon, imageCrown_1, imageCrown_2, imgVip, nodeNoVipDesc;
  Handle<Image> imgPro;
  Handle<Text> txtVipDesc, txtRefreshBtnDesc, txtDeliverState, txtTalk;
  Handle<Node> nodeTalk;
  // The beach market's own.
  Handle<Text> _sliderText, _rewardAllText, _itemCDTimeText, _CountText;
  Handle<Slider> _taskSlider;
  Handle<Button> _rewardTip, _startBtn;
  Handle<TimerComponent> _timerText;
  Handle<Node> _pointsTarget;
};

class OrderView final : public BoardView<PierOrders> {};
class BeachMarketView final : public BoardView<BeachOrders> {};

extern template class BoardView<PierOrders>;
extern template class BoardView<BeachOrders>;

}  // namespace thornvale
