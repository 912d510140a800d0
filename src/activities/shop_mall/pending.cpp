#include "activities/shop_mall/shop_mall_data_module.h"
#include "activities/shop_mall/shop_mall_rows.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingShopMall : RefCounted, IShopMallDataModule {
  void OpenInstanceGiftByClick(int, int) override {}
};

}  // namespace

ShopMallRows ShopMallCfg::GetByPageType(int, int) const { return {}; }
Ref<ShopMall_Data> ShopMallNetHelper::filterItemToShow(const ShopMallRows&) { return nullptr; }
Ref<ShopMall_Data> ShopMallNetHelper::PrevCfg(const Ref<ShopMall_Data>&) { return nullptr; }
ShopMallCardModel::ShopMallCardModel(int) {}

void RegisterPendingActivitiesShopMall(ClassRegistry& registry) {
  registry.AddNeutral<PendingShopMall, IShopMallDataModule>();
}

}  // namespace thornvale
