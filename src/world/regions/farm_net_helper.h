#pragma once

namespace thornvale {

// The requests that open regions and clear ruins.
class FarmNetHelper {
 public:
  static void DisposeUnlockRegionList();
  static void RegionalTriggerPigGift();
};

}  // namespace thornvale
