#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/gifts/gold_props_gift_data.h"

namespace thornvale {

bool ActivityGiftDuplicateModule::IsOpen(int) const { return false; }
bool ActivityGiftDuplicateModule::ThreeAndOneIsNotBuyFinish() const { return false; }
std::vector<Ref<ShopMall_DuplicateActivity>> ActivityGiftDuplicateModule::ScreenAvtiveGiftData() {
  return {};
}
std::vector<int> ActivityGiftDuplicateModule::GiftPackBiologyIsOpenList() const { return {}; }
Ref<GoldPropsGiftInfo> GoldPropsGiftData::GetMatchGift(const ExpendInfo&) const { return nullptr; }
void GoldPropsGiftData::ReqTriggerGift(const Ref<GoldPropsGiftInfo>&) {}

}  // namespace thornvale
