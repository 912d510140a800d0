#pragma once

#include <vector>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "orders/order_analytics.h"
#include "orders/order_data_module.h"
#include "ui/layer_bases.h"

namespace engine {
class Skeleton;
}

namespace thornvale {

class OrderItemView;
class RedNode;
class OrderScrollerView;

// What a send keeps of its order until the server answers.
struct SentOrder {
  int id = 0;
  std::vector<OrderReward> rewardCurrencies;
  OrderItem rewardItem;
  OrderRecord record;
  Vec2 from;  // The selected cell's place on the screen.
};

// The order board: the slots on the left, the selected order on the right with its needs, rewards
// and buttons, and the boat, which hurries while it is out.
class OrderView : public BasePopup {
 public:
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
  void handleEvent(const EventObject& eventObject) override;

 private:
  void OnInitComponent();
  void OnInitLang();
  void BindButtons();
  void ShowFirstArrow();
  void SetDefaultChoose();
  void OnCellBtnClicked(int index, int orderId);
  void RefreshOrderDates();
  void InsertNextUnlockOrder(std::vector<Ref<IOrderData>>& list) const;
  void BindCells();
  void RefreshRightInfo(Ref<IOrderData> order);
  void ShowNeededItems(const Ref<IOrderData>& order);
  void ShowRewards(const Ref<IOrderData>& order);
  void UpdateRefreshInfo(const Ref<IOrderData>& order);
  void UpdateOrderState();
  void setSendOrderBtnEnable(bool grey);
  void OnCanReceiveStatusChanged(ReceiveStatus status);
  void OnOrderDataAdd(int orderId, Ref<IOrderData> order);
  void OnOrderDataReplace(int orderId, Ref<IOrderData> old, Ref<IOrderData> order);
  void SelectByKey(int orderId);
  void PopTalk(bool isShow);
  void StopTalk();
  void OnChangeOrderNumRedNum(const RedNode& node);
  void OnCloseBtnClicked();
  void OnDeletOrderClicked();
  void OnAddSpeedClicked();
  void OnClickBuyVip();
  void OnClickSpeedUp();
  void OnClickRefresh();
  Task<> OnDelBtnClicked();
  void GoToVipBuy();
  bool VipOnSale() const;

  // The send sequence, in order_view_send.cpp.
  void OnTakeBtnClicked();
  void SendAdOrder(Ref<IOrderData> order);
  void BuyMissingThenSend(Ref<IOrderData> order);
  Task<> SendOrder(Ref<IOrderData> order, bool isAd);
  void FlyRewards(const SentOrder& order);
  void EndSend();

  Injected<OrderDataModule> _orders;
  bool _isOrderTaskInteractable = true;
  Ref<IOrderData> _orderNow;
  std::vector<Handle<OrderItemView>> _allOrderConsumables;
  int _timerTalk = 0;
  PresentNeedItems _needPresent;
  int64_t _needPresentTime = -1;

  Handle<OrderScrollerView> _scroller;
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
};

}  // namespace thornvale
