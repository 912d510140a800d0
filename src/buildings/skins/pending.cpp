#include "buildings/skins/building_book_view.h"
#include "buildings/skins/building_skin_module.h"
#include "core/class_registry.h"

namespace thornvale {

void BuildingSkinModule::CameraToSkinBuilding(int, const std::string&, SkinUseType) {}
bool BuildingSkinModule::isBuyPurchaseId(int) const { return false; }
void BuildingBookView::OpenBook(int) {}

void RegisterPendingBuildingsSkins(ClassRegistry& registry) {
  registry.AddNeutral<BuildingSkinModule>();
}

}  // namespace thornvale
