#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

enum class GiftSourceType { CusParam, GiftPackBiology };

// The argument of "ActivityGiftDuplicateView".
struct InstanceGiftParams {
  int InstanceID = 0;
  int BuildCid = 0;
  int Num = 0;
  int Giftid = 0;
  bool HasBuy = false;
  GiftSourceType sourceType = GiftSourceType::CusParam;

  void Fields(auto& visit) {
    visit("InstanceID", InstanceID);
    visit("BuildCid", BuildCid);
    visit("Num", Num);
    visit("Giftid", Giftid);
    visit("HasBuy", HasBuy);
    visit("sourceType", sourceType);
  }
};

// The gift packs that are sold inside island instances.
class ActivityGiftDuplicateModule : public RefCounted {
 public:
  bool IsOpen(int param) const;
  bool ThreeAndOneIsNotBuyFinish() const;
  // The offers of the three-and-one gift's current stage; empty when there is none.
  std::vector<Ref<ShopMall_DuplicateActivity>> ScreenAvtiveGiftData();
  // The purchase rows of the biology gifts that are open now, first the one to offer.
  std::vector<int> GiftPackBiologyIsOpenList() const;
  // Opens, once, the minutes in which a pig gift can be bought.
  void UpDataPigGiftTimer(const std::string& did, int instanceId, int shopMallId,
                          int pigGiftTimeNum);
};

}  // namespace thornvale
