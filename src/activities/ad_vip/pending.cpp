#include "activities/ad_vip/ad_vip.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingAdVip : RefCounted, IADVIPImp {
  bool isADVIP() const override { return false; }
  bool isCanShowADVIP() const override { return false; }
  bool isHaveVipEntrance() const override { return false; }
};

}  // namespace

void RegisterPendingAdVip(ClassRegistry& registry) {
  registry.AddNeutral<PendingAdVip, IADVIPImp>();
}

}  // namespace thornvale
