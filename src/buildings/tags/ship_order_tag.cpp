/*
 * Shows the button for three seconds and then hides the entity; a click asks ShipOrderDataModule
 * to receive the item.
 */
#include "buildings/tags/ship_order_tag.h"

#include "core/game.h"
#include "engine/base/clock.h"
#include "engine/widgets/button.h"
#include "orders/ship/ship_order_data_module.h"
#include "services/guide/guide_service.h"
#include "util/widget_extensions.h"

namespace thornvale {

void ShipOrderUnReceiveTagLogic::OnShow(const Ref<ShipOrderUnReceiveTagData>& data) {
  constexpr float kShowSeconds = 3;
  ViewBindEntityLogic::OnShow(data);
  SetOnClick(Find<Button>("TagParent/normalBg"),
             [] { Injected<ShipOrderDataModule>()->TryReceiveItem(); });
  _showTagTime.Start(kShowSeconds);
}

void ShipOrderUnReceiveTagLogic::OnUpdate(float, float) {
  // The count stands still while a guide is going, and the time that was left runs on afterwards.
  if (Game::Guide()->HasGoingGuide()) return;
  if (_showTagTime.RunsOut(GetNode(), Clock::DeltaTime(), {"TagParent/normalBg"})) HideEntity();
}

}  // namespace thornvale
