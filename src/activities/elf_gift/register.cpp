#include "activities/elf_gift/elf_gift_data_impl.h"
#include "activities/elf_gift/views/elf_gift_icon.h"
#include "activities/elf_gift/views/elf_gift_view.h"
#include "activities/genie_wish/genie_wish_data_module.h"
#include "core/class_registry.h"
#include "hud/calendar/activity_calender_module.h"

namespace thornvale {
namespace {

// Activity 40 is also the genie's wishes, whose bar the calendar shows under their name: without a
// level track of its own the elves' gift would open an empty window, so the bar leads to the
// wishes.
void OpenFromTheCalendar() {
  const auto gift = Injected<IElfGiftDataModule>();
  if (gift->GetCurGroupMaxData().second) return gift->OpenView(false, false);
  Injected<IGenieWishDataModule>()->OpenView(false, false);
}

}  // namespace

void RegisterElfGift(ClassRegistry& registry) {
  registry.Add<ElfGiftDataImpl, IElfGiftDataModule>();
  registry.Add<ElfGiftView>();
  registry.Add<ElfGiftTaskItem>();
  registry.Add<ElfGiftRewardItem>();
  registry.Add<ElfGiftIcon>();
  ActivityCalenderModule::AddOpener(ActivityType::ElfGift, OpenFromTheCalendar);
}

}  // namespace thornvale
