/*
 * Registers a placeholder for the elf gift module that recognises no score or item and opens
 * nothing, so the interface still has an implementation.
 */
#include "activities/festival/elf_gift_data_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingElfGift : RefCounted, IElfGiftDataModule {
  bool IsElfGiftScore(int) const override { return false; }
  bool IsElfGiftItem(int) const override { return false; }
  void OpenView(bool, const Payload&) override {}
};

}  // namespace

void RegisterPendingFestivals(ClassRegistry& registry) {
  registry.AddNeutral<PendingElfGift, IElfGiftDataModule>();
}

}  // namespace thornvale
