#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/gifts/activity_gift_module.h"
#include "activities/gifts/gold_props_gift_data.h"
#include "activities/gifts/new_present.h"
#include "core/class_registry.h"

namespace thornvale {

bool ActivityGiftModule::BuyGoldItem() const { return false; }
void ActivityGiftModule::CheckSkinGiftActivity(int) {}
void ActivityGiftModule::CheckGoldBrickGiftActivity(AssetsType, int) {}
void ActivityGiftModule::ResetSkipGroupData() {}
void ActivityGiftModule::ReqPurchaseIds() {}
bool ActivityGiftDuplicateModule::IsOpen(int) const { return false; }
bool ActivityGiftDuplicateModule::ThreeAndOneIsNotBuyFinish() const { return false; }
std::vector<Ref<ShopMall_DuplicateActivity>> ActivityGiftDuplicateModule::ScreenAvtiveGiftData() {
  return {};
}
Ref<GoldPropsGiftInfo> GoldPropsGiftData::GetMatchGift(const ExpendInfo&) const { return nullptr; }
void GoldPropsGiftData::ReqTriggerGift(const Ref<GoldPropsGiftInfo>&) {}
void SaveNewPresent(int) {}

void RegisterPendingGifts(ClassRegistry& registry) { registry.AddNeutral<ActivityGiftModule>(); }

}  // namespace thornvale
