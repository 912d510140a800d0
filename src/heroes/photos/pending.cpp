#include "core/class_registry.h"
#include "core/game.h"
#include "heroes/photos/card_pack_tip.h"
#include "heroes/photos/hero_photos_shop_data_module.h"

namespace thornvale {

void JouneryPhotosShop::TipControl::SetTip(const TipData&) {}
void JouneryPhotosShop::TipControl::CloseTip() {}
void HeroPhotosShopDataModule::PlayOpenCardPack(int, bool) {}
void HeroPhotosShopDataModule::RequestPhotoShopData() {}

void HeroPhotosShopDataModule::ShowReward(Ref<protos::PhotoCardPackBean>) {
  Game::Event().Dispatch(LocalMessageType::PlayNextCardPack);
}

void RegisterPendingPhotos(ClassRegistry& registry) {
  registry.AddNeutral<HeroPhotosShopDataModule>();
}

}  // namespace thornvale
