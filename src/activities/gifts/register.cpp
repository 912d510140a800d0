/*
 * Enters the gift modules, their views and the items of those views in the class registry, then
 * hooks the gifts into two places outside it. It holds no state of its own; a new gift class that
 * is to be created through the registry needs its line here.
 */
#include "activities/gifts/activity_gift_module.h"
#include "activities/gifts/energy_ways.h"
#include "activities/gifts/face_gift_idle_check.h"
#include "activities/gifts/gold_props_gift_data.h"
#include "activities/gifts/views/activity_gift_icon.h"
#include "activities/gifts/views/activity_gift_new_present.h"
#include "activities/gifts/views/activity_gift_view.h"
#include "activities/gifts/views/gold_exclusive_gift_icon.h"
#include "activities/gifts/views/gold_props_gift_view.h"
#include "activities/gifts/views/limit_act_view.h"
#include "activities/gifts/views/new_present_view.h"
#include "activities/gifts/views/vi_supply_view.h"
#include "core/class_registry.h"
#include "core/data_manager.h"
#include "sdk/ads/vi_supply_data_module.h"
#include "ui/common/shortage_offers.h"

namespace thornvale {

void RegisterGifts(ClassRegistry& registry) {
  registry.Add<ActivityGiftModule>();
  registry.Add<FaceGiftIdleCheck>();
  registry.Add<ActivityGiftView>();
  registry.Add<ActivityGiftDrog>();
  registry.Add<ActivityGiftItem>();
  registry.Add<ActivityGiftDotItem>();
  registry.Add<ActivityGift_NewPresent>();
  registry.Add<ActivityGiftIcon>();
  registry.Add<NewPresentView>();
  registry.Add<GoldPropsGiftDataModuleImpl>();
  registry.Add<GoldPropsGiftView>();
  registry.Add<GoldExclusiveGiftIcon>();
  registry.Add<LimitActView>();
  registry.Add<GiftItem>();
  registry.Add<ViSupplyDataModule>();
  registry.Add<ViSupplyView>();
  registry.Add<ViSupplyView_Item>();
  registry.Add<NewPresentItem>();

  // These two calls write to shared objects and not to the registry passed in: the energy ways
  // join the single ShortageOffers instance, and the data module is handed to DataManager with its
  // own rank.
  AddGiftEnergyWays(ShortageOffers::Instance());
  DataManager::Builds<GoldPropsGiftData>(DataModuleRank::kGoldPropsGift);
}

}  // namespace thornvale
