/*
 * Declares the board's cell, which is set up by Initialize, filled by UpdateContent and emptied by
 * Dispose, in that order, and can then be filled again.
 */
#pragma once

#include "engine/anim/tween.h"
#include "orders/order_data.h"
#include "ui/base_item.h"

namespace thornvale {

struct OrderContext;

// One slot of the order board: its rewards, quality, lock, countdown and completed mark. The
// selected cell stands larger and tilted.
class OrderGridView : public BaseItem {
 public:
  void Initialize(int index, Ref<OrderContext> context);
  void UpdateContent(Ref<IOrderData> itemData);
  void ScaleChanged(bool isBig);
  void OnClickDelete();
  void Dispose();

  int Index() const { return _index; }
  bool IsBig() const { return _isBig; }
  Ref<IOrderData> Order() const { return _orderData; }

 private:
  void OnInitComponent();
  void ShowRewards();
  void UpdateView();
  void OnOrderStatusChanged(OrderStatus status);
  void OnUpdate();
  void OnBtnClicked();
  void SetTime(int seconds);
  void Update() override;

  // Shared with the other cells: it holds the selected index, the tap callback and the cached
  // positions.
  Ref<OrderContext> _context;
  int _index = 0;
  Handle<Button> _btn;
  Handle<Text> _currency1Text, _currency2Text;
  Handle<Image> _currency1Image, _currency2Image;
  Handle<Image> _itemImage;
  Handle<Text> _itemCountText;
  Handle<Node> _frame;
  Handle<Node> _lockRoot;
  Handle<Text> _lockLevel;
  Handle<Text> _delTex;
  Handle<Node> _delRoot;
  Handle<Node> _adIcon;
  Handle<Node> _takeRoot;
  Handle<Node> _tagRoot;
  Handle<Text> _tagCount;
  Handle<Node> _nodeCompleted;
  // Null until an unlocked order is shown and again after Dispose; taps and deletes are ignored
  // while it is null.
  Ref<IOrderData> _orderData;
  // Set for a waiting order; Update does nothing without it.
  bool _counting = false;
  Ref<Sequence> _sequence;
  bool _isBig = false;
  // The seconds last written, kept to skip equal values.
  int _time = 0;
  // The status last reported by the subscription, back to Wip on Dispose.
  OrderStatus _orderStatus = OrderStatus::Wip;
};

}  // namespace thornvale
