#include "activities/festival/christmas_data_module.h"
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

int ChristmasDataModule::GetActivityEndTime() const { return 0; }

void ChristmasDataModule::TryRequestFestivalData(Callback<> callback) { callback(); }

bool ChristmasDataModule::IsCanGetBigReward() const { return false; }

bool ChristmasDataModule::HasFestivalSeverData() const { return false; }

void RegisterPendingFestivals(ClassRegistry& registry) {
  registry.AddNeutral<PendingElfGift, IElfGiftDataModule>();
  registry.AddNeutral<ChristmasDataModule>();
}

}  // namespace thornvale
