#pragma once

#include <string>

#include "core/event_object.h"
#include "engine/scene/node.h"
#include "orders/feed_order.h"

namespace thornvale {

// Over a house: the food that it asks for, which a tap hands over, or briefly why it wants none.
class Red_FeedOrder : public Component {
 public:
  PeoplehouseBuildFState State() const { return _state; }
  void SetData(const std::string& sid);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetHungerState();
  void SetFullstate();
  void SetIdlestate();
  void SetEatstate();
  // The face of a note that goes after a while: its label, emptied.
  Handle<Node> ShowNote();
  void RefreshItemTxt();
  void OnItemsChanged(const EventObject& event);
  void OnBtnClick();

  Injected<IFeedOrderImp> _feedOrderImp;
  PeoplehouseBuildFState _state = PeoplehouseBuildFState::Eatstate;
  std::string _sid;
  Ref<FeedOrderData> _orderData;
};

}  // namespace thornvale
