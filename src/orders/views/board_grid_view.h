/*
 * Declares the cell as a template over the kind of board, so both boards share the same state and
 * differ by kBeach and by the types that Kind supplies. The calls go in the order Initialize,
 * UpdateContent, then ScaleChanged as the selection moves, and Dispose when the record is let go.
 */
#pragma once

#include "engine/anim/tween.h"
#include "orders/board_order.h"
#include "ui/base_item.h"

namespace engine {
class AboveSiblings;
}

namespace thornvale {

struct OrderContext;
struct PierOrders;
struct BeachOrders;

// One slot of a delivery board: its rewards, quality, lock, countdown and completed mark. The
// selected cell stands larger and tilted.
template <class Kind>
class BoardGridView : public BaseItem {
 public:
  using Record = IBoardOrder<Kind>;
  // A compile-time constant, so if constexpr can drop the other board's branch; comparing the
  // types needs no more than their forward declarations.
  static constexpr bool kBeach = std::is_same_v<Kind, BeachOrders>;

  void Initialize(int index, Ref<OrderContext> context);
  void UpdateContent(Ref<Record> itemData);
  void ScaleChanged(bool isBig);
  void OnClickDelete();
  void Dispose();

  int Index() const { return _index; }
  bool IsBig() const { return _isBig; }
  int Time() const { return _time; }

 private:
  void OnInitComponent();
  void ShowRewards();
  void CachePositions();
  void UpdateView();
  void OnOrderStatusChanged(typename Kind::Status status);
  void OnUpdate();
  void OnBtnClicked();
  void SetTime(int seconds);
  void Update() override;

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
  Handle<Node> _itemBgImage;
  Handle<Node> _nodeCompleted;
  Handle<AboveSiblings> _aboveNeighbours;
  Ref<Record> _orderData;
  // Set when a waiting record is shown and cleared by Dispose; without it Update does nothing.
  bool _counting = false;
  Ref<Sequence> _sequence;
  bool _isBig = false;
  // The seconds last written to the countdown text, which SetTime compares with the new value.
  int _time = 0;
  typename Kind::Status _orderStatus = Kind::Status::Wip;
};

using OrderGridView = BoardGridView<PierOrders>;
using BeachMarketGridView = BoardGridView<BeachOrders>;

// The coins of an order with the order-coin buff's bonus.
int OrderCoins(int coins);

}  // namespace thornvale
