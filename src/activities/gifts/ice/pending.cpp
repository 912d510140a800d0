/*
 * Registers neutral ice gift classes with fixed answers: nothing to collect in the three-day gift,
 * and the older gift closed.
 */
#include "activities/gifts/ice/ice_gift.h"
#include "activities/gifts/ice/ice_gift_new.h"
#include "activities/gifts/ice/ice_gift_new_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

// A program can link this definition or the one in ice_gift_new_data_module.cpp, but not both.
bool IceGiftNewDataModule::IsBuy() const { return false; }

namespace {

struct PendingIceGift : RefCounted, IIceGiftNewImp {
  bool IsReveive() const override { return false; }
};

struct ClosedIceGift : RefCounted, IIceGiftImp {
  bool IsClose() const override { return true; }
};

}  // namespace

void RegisterPendingIceGift(ClassRegistry& registry) {
  registry.AddNeutral<PendingIceGift, IIceGiftNewImp>();
  registry.AddNeutral<ClosedIceGift, IIceGiftImp>();
  registry.AddNeutral<IceGiftNewDataModule>();
}

}  // namespace thornvale
