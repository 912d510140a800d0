#include "orders/ship/ship_order_red_views.h"

#include "engine/widgets/text.h"
#include "orders/ship/ship_order_data_module.h"
#include "util/node_extensions.h"
#include "util/text_extensions.h"

namespace thornvale {
namespace {

constexpr size_t kManyGifts = 3;

}  // namespace

void ShipOrderRedTipView::OnEnable() { Refresh(); }

void ShipOrderRedTipView::Update() { Refresh(); }

// Before the ship order opens there is no ship on its way to count down: the bubble stays away
// then, where it showed a clock with nothing beside it.
void ShipOrderRedTipView::Refresh() {
  const int seconds = static_cast<int>(Injected<ShipOrderDataModule>()->GetRemainSecond());
  SelfSetActive(GetNode()->Find("bgImage"), seconds > 0);
  TimeShow(seconds);
}

void ShipOrderRedTipView::TimeShow(int seconds) {
  if (seconds == _timeShow) return;
  _timeShow = seconds;
  if (!_surPlusTime) _surPlusTime = GetNode()->Find<Text>("bgImage/SurplusTime");
  if (_surPlusTime) ToTimeShowForSecond(_surPlusTime, seconds, false);
}

void ShipOrderRedReceiveView::OnEnable() {
  const Handle<Node> node = GetNode();
  if (node->ChildCount() < 2) return;
  node->Child(0)->SetActive(false);
  node->Child(1)->SetActive(false);
  const bool many = Injected<ShipOrderDataModule>()->unReceiveGifts.size() >= kManyGifts;
  node->Child(many ? 1 : 0)->SetActive(true);
}

}  // namespace thornvale
