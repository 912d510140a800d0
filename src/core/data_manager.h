#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "util/assets_entry.h"

namespace thornvale {

class ExpendDiscountData;
class GoldPropsGiftData;
class ProsperityData;
class ProsperityFundData;

// Four modules that live outside the container, and lookups that span several features.
class DataManager : public Singleton<DataManager> {
 public:
  DataManager();

  // Whether the beginner guide still runs on the device alone.
  static bool IsLocalMode();
  // Of an item or a currency; 0 and empty for any other kind.
  static int GetPropCount(AssetsType assetsType, int id);
  static std::string GetPropIcon(AssetsType assetsType, int id);
  // The numbers of a common setting, parted by "|"; what is no number is skipped.
  static std::vector<int> GetConfigIntList(const std::string& key);
  static std::vector<float> GetConfigFloatList(int id);

  const Ref<ProsperityData> Prosperity;
  const Ref<ProsperityFundData> ProsperityFund;
  const Ref<ExpendDiscountData> ExpendDiscount;
  const Ref<GoldPropsGiftData> GoldPropsGift;
  // The state of the limited task that a guide waits on; 0 once a repair has moved it on.
  int LimitTaskState = 0;
};

}  // namespace thornvale
