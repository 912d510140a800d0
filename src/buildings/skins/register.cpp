/*
 * Enters the skin module, its views and their item and button components in the class registry,
 * one line for each class.
 */
#include "buildings/skins/building_skin_module.h"
#include "buildings/skins/skin_list_view_call_btn.h"
#include "buildings/skins/views/build_skin_shop_item.h"
#include "buildings/skins/views/building_book_view.h"
#include "buildings/skins/views/building_skin_main_view.h"
#include "buildings/skins/views/buy_skin_view.h"
#include "buildings/skins/views/skin_flow_light.h"
#include "buildings/skins/views/skin_hand_book.h"
#include "buildings/skins/views/skin_list_view.h"
#include "buildings/skins/views/skin_pop_up.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterBuildingsSkins(ClassRegistry& registry) {
  // SkinListViewCallBtn gets this module through Injected, for its keys and for the camera move.
  // Registering reads no tables: the module fills its lists later, in OnLoginCallBack.
  registry.Add<BuildingSkinModule>();
  registry.Add<SkinListViewCallBtn>();
  registry.Add<BuildingBookView>();
  registry.Add<BuildingSkinMainView>();
  registry.Add<SkinHandBook>();
  registry.Add<SkinHandBookDetail>();
  registry.Add<ToggleButton>();
  registry.Add<BuildSkinShopItem>();
  registry.Add<BuySkinView>();
  registry.Add<BuyMulitySkinView>();
  registry.Add<SkinPopUp>();
  registry.Add<SkinMulityPopUp>();
  registry.Add<SkinListView>();
  registry.Add<BuildingSkinListView>();
  registry.Add<SkinItem>();
  registry.Add<SkinFlowLight>();
  registry.Add<BuySkinItem>();
  registry.Add<SkinPopItem>();
}

}  // namespace thornvale
