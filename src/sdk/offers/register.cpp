#include "core/class_registry.h"
#include "sdk/offers/main_purch_data_module.h"
#include "sdk/offers/main_purch_view.h"

namespace thornvale {

void RegisterSdkOffers(ClassRegistry& registry) {
  registry.Add<MainPurchDataModule>();
  registry.Add<MainPurchView>();
  registry.Add<MainPurchConfirmView>();
}

}  // namespace thornvale
