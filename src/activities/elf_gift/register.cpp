#include "activities/elf_gift/elf_gift_data_impl.h"
#include "activities/elf_gift/views/elf_gift_icon.h"
#include "activities/elf_gift/views/elf_gift_view.h"
#include "core/class_registry.h"
#include "hud/calendar/activity_calender_module.h"

namespace thornvale {

void RegisterElfGift(ClassRegistry& registry) {
  registry.Add<ElfGiftDataImpl, IElfGiftDataModule>();
  registry.Add<ElfGiftView>();
  registry.Add<ElfGiftTaskItem>();
  registry.Add<ElfGiftRewardItem>();
  registry.Add<ElfGiftIcon>();
  ActivityCalenderModule::AddOpener(ActivityType::ElfGift,
                                    [] { Injected<IElfGiftDataModule>()->OpenView(false, false); });
}

}  // namespace thornvale
