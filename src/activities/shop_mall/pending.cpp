#include "activities/shop_mall/shop_mall_rows.h"

namespace thornvale {

ShopMallRows ShopMallCfg::GetByPageType(int, int) const { return {}; }
Ref<ShopMall_Data> ShopMallNetHelper::filterItemToShow(const ShopMallRows&) { return nullptr; }
Ref<ShopMall_Data> ShopMallNetHelper::PrevCfg(const Ref<ShopMall_Data>&) { return nullptr; }
ShopMallCardModel::ShopMallCardModel(int) {}

}  // namespace thornvale
