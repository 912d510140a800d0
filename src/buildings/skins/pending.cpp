/*
 * Gives the skin calls bodies that do nothing, so their callers run without a camera move, a
 * purchase record or a handbook page.
 */
#include "buildings/skins/building_book_view.h"
#include "buildings/skins/building_skin_module.h"
#include "buildings/skins/skin_list_view_call_btn.h"
#include "core/class_registry.h"

namespace thornvale {

void BuildingSkinModule::CameraToSkinBuilding(int, const std::string&, SkinUseType) {}
// Every offer reads as not bought, even one just passed to AddPurchasedPayId, which stores
// nothing.
bool BuildingSkinModule::isBuyPurchaseId(int) const { return false; }
void BuildingSkinModule::AddPurchasedPayId(int) {}
void BuildingBookView::OpenBook(int) {}
// No skins are sold, so the button stays hidden.
void SkinListViewCallBtn::InitCallBtn(SkinUseType, Handle<Node>, int, const std::string&) {
  GetNode()->SetActive(false);
}

void RegisterPendingBuildingsSkins(ClassRegistry& registry) {
  registry.AddNeutral<BuildingSkinModule>();
  registry.Add<SkinListViewCallBtn>();
}

}  // namespace thornvale
