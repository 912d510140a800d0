#include "buildings/tags/build_business_shop_tag.h"
#include "buildings/tags/tag_shortcuts.h"

namespace thornvale {

EntityLogicType FarmUnLockTagLogicType() {
  return EntityLogicType::Of<DefaultViewBindEntityLogic>();
}
EntityLogicType FarmElfTalkTagLogicType() { return FarmUnLockTagLogicType(); }
EntityLogicType AnimalActionTagLogicType() { return FarmUnLockTagLogicType(); }

void BuildBusinessShopTagLogic::HidenAllBuildBusinessShopTag() {}

}  // namespace thornvale
