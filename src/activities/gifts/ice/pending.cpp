#include "activities/gifts/ice/ice_gift_new.h"
#include "activities/gifts/ice/ice_gift_new_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool IceGiftNewDataModule::IsBuy() const { return false; }

namespace {

struct PendingIceGift : RefCounted, IIceGiftNewImp {
  bool IsReveive() const override { return false; }
};

}  // namespace

void RegisterPendingIceGift(ClassRegistry& registry) {
  registry.AddNeutral<PendingIceGift, IIceGiftNewImp>();
  registry.AddNeutral<IceGiftNewDataModule>();
}

}  // namespace thornvale
