#include "orders/ship/ship_order_red_views.h"

#include "engine/widgets/text.h"
#include "orders/ship/ship_order_data_module.h"
#include "util/text_extensions.h"

namespace thornvale {
namespace {

constexpr size_t kManyGifts = 3;

}  // namespace

void ShipOrderRedTipView::Update() {
  TimeShow(static_cast<int>(Injected<ShipOrderDataModule>()->GetRemainSecond()));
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
