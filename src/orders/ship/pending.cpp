/*
 * Gives neutral answers for part of the ship order: its actions do nothing, no order exists and
 * the red count is 0, with the data module registered through AddNeutral.
 */
#include "core/class_registry.h"
#include "orders/ship/ship_order_building_view.h"
#include "orders/ship/ship_order_data_module.h"
#include "orders/ship/ship_order_red_views.h"

namespace thornvale {

void ShipOrderDataModule::TryReceiveItem() {}
void ShipOrderBuildingView::isWorkSpine(bool) {}

void ShipOrderBuildingView::Init() {}

bool ShipOrderDataModule::ExistShipOrder() const { return false; }

void ShipOrderDataModule::TryResetOrder() {}

int ShipOrderDataModule::GetFeatureRedCount() const { return 0; }

void RegisterPendingShip(ClassRegistry& registry) { registry.AddNeutral<ShipOrderDataModule>(); }

}  // namespace thornvale
