/*
 * Answers for the warehouse card with the feature switched off: the page is closed, no red dot
 * shows, the card has no days, and opening a gift does nothing.
 */
#include "activities/warehouse_card/ware_house_free_dom.h"
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

int WareHouseFreeDomDataModule::CountDownDays() const { return 0; }
bool WareHouseFreeDomDataModule::IsOpen() const { return false; }
bool WareHouseFreeDomDataModule::HaveRed(int) const { return false; }
bool WareHouseFreeDomDataModule::IsMax() const { return false; }
// Zero means no capacity here, not an unlimited one; IsMax tells of a lifted limit, and it is
// false too.
int WareHouseFreeDomDataModule::GetWareHouseLimit() const { return 0; }
int WareHouseFreeDomDataModule::GetFreeNum() const { return 0; }

namespace {

struct PendingWarehouseGifts : RefCounted, IWareHouseFreeDomImpl {
  void OpenWareHouseGiftView(int) override {}
};

}  // namespace

void RegisterPendingWarehouseCard(ClassRegistry& registry) {
  registry.AddNeutral<PendingWarehouseGifts, IWareHouseFreeDomImpl>();
  registry.AddNeutral<WareHouseFreeDomDataModule>();
}

}  // namespace thornvale
