/*
 * Shows a panel on a click and hides it at the next touch message; SetTips must run first, since
 * it supplies the panel and the binding.
 */
#include "ui/common/tips/touch_tips_item.h"

#include "core/local_message_type.h"
#include "util/node_extensions.h"

namespace thornvale {

void TouchTipsItem::TreasurClick() { SelfSetActive(_rewardTipsGo, true); }

void TouchTipsItem::SetTips(Handle<Node> tips) {
  _rewardTipsGo = tips;
  SelfSetActive(_rewardTipsGo, false);
  BindEvent(LocalMessageType::TouchScreen);
}

void TouchTipsItem::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::TouchScreen)) SelfSetActive(_rewardTipsGo, false);
}

}  // namespace thornvale
