#pragma once

namespace thornvale {

// The tag over a business shop.
class BuildBusinessShopTagLogic {
 public:
  static void HidenAllBuildBusinessShopTag();
};

}  // namespace thornvale
