/*
 * Adds the shop's data modules and views to the class registry, then hooks the shop into two
 * features outside it. Both hooks are callbacks that run later, on a shortage of energy or a tap
 * on a building, so the modules they inject are looked up at that time and not during
 * registration.
 */
#include "activities/shop_mall/ship_vip_module.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "activities/shop_mall/shop_mall_data_module_impl.h"
#include "activities/shop_mall/views/shop_mall_cards.h"
#include "activities/shop_mall/views/shop_mall_goods_views.h"
#include "activities/shop_mall/views/shop_mall_view.h"
#include "activities/shop_mall/views/shop_mall_widgets.h"
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "tables/Ground.h"
#include "ui/common/shortage_offers.h"
#include "ui/ui_service.h"

namespace thornvale {

void RegisterShopMallShipVip(ClassRegistry& registry) {
  registry.Add<ShipVipModule, IShipVipData>();
  registry.Add<ShopMallDataModuleImpl, IShopMallDataModule>();
  registry.Add<ShopMallView>();
  registry.Add<ShopMallSmallCardView>();
  registry.Add<ShopMallPreferCardView>();
  registry.Add<ShopMallElfCardView>();
  registry.Add<ShopMallBuyView>();
  registry.Add<ShopMallGetView>();
  registry.Add<CurrencyGD>();
  registry.Add<UnLockScrollDrop>();

  // The popup flag is saved before the view opens, so code that runs on opening already finds it
  // set.
  ShortageOffers::Instance().AddWay(CurrencyType::Vi, EnergyWayRank::kShop, nullptr, [] {
    Game::Storage()->UserSave(StorageTag::IsPhysicalPowerPopup, true);
    OpenView("ShopMallView", ShopMallPage::kEnergyOffer);
  });
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::BusinessShop,
                               [](Handle<BuildingEvent> building, const Ground_tile&) {
                                 // The 0 selects the gift of the tapped building alone; a nonzero
                                 // value would open the operating center instead.
                                 Injected<IShopMallDataModule>()->OpenInstanceGiftByClick(
                                     building->GetTabGroundTitle()->ID, 0);
                               });
}

}  // namespace thornvale
