#include "activities/ad_vip/ad_vip.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingAdVip : RefCounted, IADVIPImp {
  bool isADVIP() const override { return false; }
  bool isCanShowADVIP() const override { return false; }
  bool isHaveVipEntrance() const override { return false; }
  bool isShowADVIP(const AdData&) override { return false; }
  void CountShowAd() override {}
  void ResetAdSuccessCount() override {}
  // The caps that hold while the card's own settings are not read.
  int showADMax_Day() const override { return 12; }
  int showADMax_Hour() const override { return 6; }
  int showADHour_Hour() const override { return 1; }
};

}  // namespace

void RegisterPendingAdVip(ClassRegistry& registry) {
  registry.AddNeutral<PendingAdVip, IADVIPImp>();
}

}  // namespace thornvale
