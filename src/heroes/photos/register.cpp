#include "core/class_registry.h"
#include "heroes/jounery_photos_module.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "heroes/photos/red_data_module.h"

namespace thornvale {

void RegisterPhotos(ClassRegistry& registry) {
  registry.Add<RedDataModule>();
  registry.Add<JouneryPhotosModule>();
  registry.Add<JouneryPhotosShopDataModule, JouneryPhotosShopDataModuleImpl>();
  registry.Add<HeroPhotosShopDataModule, IHeroPhotosShopData>();
}

}  // namespace thornvale
