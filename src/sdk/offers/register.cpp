/*
 * Enters the offers' data module, their timed views and their confirm popups in the registry,
 * together with the ad data module and the ad-watching popup.
 */
#include "core/class_registry.h"
#include "sdk/ads/ad_data_module.h"
#include "sdk/ads/views/common_watch_ad_pop.h"
#include "sdk/offers/main_purch_data_module.h"
#include "sdk/offers/views/main_purch_view.h"

namespace thornvale {

void RegisterSdkOffers(ClassRegistry& registry) {
  registry.Add<MainPurchDataModule>();
  registry.Add<MainPurchView>();
  registry.Add<MainPurchConfirmView>();
  registry.Add<MainDmView>();
  registry.Add<MainDmConfirmView>();
  registry.Add<CommonWatchADPop>();
  registry.Add<ADDataModule>();
}

}  // namespace thornvale
