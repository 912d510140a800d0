/*
 * Registers the classes of the ship order and connects the lighthouse to taps and red tips. A tap
 * runs through a chain of checks, from the unlock to the ship's movement, and then takes one
 * branch: waiting gifts, a reset of the orders, or the board.
 */
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "orders/ship/ship_order_boat_view.h"
#include "orders/ship/ship_order_building_view.h"
#include "orders/ship/ship_order_data_module.h"
#include "orders/ship/ship_order_red_views.h"
#include "orders/ship/ship_order_unreceive_item_view.h"
#include "orders/ship/views/ship_order_grid_item.h"
#include "orders/ship/views/ship_order_item.h"
#include "orders/ship/views/ship_order_reward_view.h"
#include "orders/ship/views/ship_order_view.h"
#include "orders/ship/views/ship_vip_view.h"
#include "services/guide/guide_service.h"
#include "tables/Ground.h"
#include "tables/Guide2.h"

namespace thornvale {
namespace {

// The guide's step that leads to the ship's board itself.
constexpr int kShipGuideStep = 500078;

// The lighthouse takes the gifts that wait, else asks for new orders, else shows its board.
void OpenLighthouse(Handle<BuildingEvent> building, const Ground_tile&) {
  if (!IsOpenElseTag(UnlockConst::UnlockID::ShipOrder, building, 300)) return;
  const Ref<ShipOrderDataModule> ship = Injected<ShipOrderDataModule>();
  // Past the unlock check both the module and the building's own component are required, so a
  // missing one throws instead of ending the tap silently.
  if (!ship) throw std::runtime_error("Ship order module is invalid.");
  const Handle<ShipOrderBuildingView> harbour = building->Get<ShipOrderBuildingView>();
  if (!harbour) throw std::runtime_error("Ship Order Event is null.");
  // Taps are dropped while the ship is coming or leaving, so neither gifts nor orders are touched
  // halfway through its move.
  if (harbour->IsInAnimation()) return;
  // Gifts come before the test for orders. With two gifts waiting and no order aboard, this tap
  // calls TryReceiveItem and does not go on to TryResetOrder.
  if (!ship->unReceiveGifts.empty()) {
    ship->TryReceiveItem();
  } else if (!ship->ExistShipOrder()) {
    ship->TryResetOrder();
  } else if (const auto step = Game::Guide()->GetCurRunningGuideData();
             !Game::Guide()->HasGoingGuide() || !step || step->ID != kShipGuideStep) {
    // Reached when no guide is going, the guide has no current step, or its step is another one. A
    // running guide at step 500078 makes the tap queue nothing.
    QueueView("ShipOrderView");
  }
}

}  // namespace

void RegisterShip(ClassRegistry& registry) {
  registry.Add<ShipOrderDataModule>(3);
  registry.Add<ShipOrderBuildingView>();
  registry.Add<ShipOrderBoatView>();
  registry.Add<ShipOrderRedTipView>();
  registry.Add<ShipOrderRedReceiveView>();
  registry.Add<ShipOrderUnReceiveItemView>();
  registry.Add<ShipOrderView>();
  registry.Add<ShipOrderView_ItemScript>();
  registry.Add<ShipOrderView_GridItemScript>();
  registry.Add<ShipOrderRewardView>();
  registry.Add<ShipOrderRewardItem>();
  registry.Add<ShipVipView>();
  // One handler serves the whole lighthouse, since the ship passes its own taps on to the
  // building.
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::ShipOrder, OpenLighthouse,
                               BuildingTaps::Feedback::First);
  // The ship's data module has the source of this one.
  BuildingRedTips::Instance().Add(
      BuildingRedTips::Behaviour::ShipOrder,
      {{nullptr, RedConst::farm_Ship_Order, &FarmBuildingRedTip::InitLightHouse}});
}

}  // namespace thornvale
