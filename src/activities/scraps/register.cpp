#include "activities/scraps/scraps_battle_pass.h"
#include "activities/scraps/scraps_calendar.h"
#include "activities/scraps/scraps_data_module.h"
#include "activities/scraps/views/copy_bp_icon.h"
#include "activities/scraps/views/scraps_battle_pass_view.h"
#include "activities/scraps/views/scraps_icon.h"
#include "activities/scraps/views/scraps_icon2.h"
#include "activities/scraps/views/scraps_view.h"
#include "activities/scraps/views/scraps_view_items.h"
#include "core/class_registry.h"
#include "hud/calendar/activity_calender_module.h"

namespace thornvale {

void RegisterScraps(ClassRegistry& registry) {
  registry.Add<ScrapsDataModule, IScrapsDataImpl>();
  registry.Add<ScrapsBattlePassDataModule>();
  registry.Add<ScrapsBattlePassView>();
  registry.Add<ScrapsBattlePassPayRewardView>();
  registry.Add<ScrapsBattlePassView_PassPortItem>();
  registry.Add<ScrapsBattlePassView_PassPortStartItem>();
  registry.Add<ScrapsBattlePassView_PassPortEndItem>();
  registry.Add<ScrapsView>();
  registry.Add<ScrapsViewTip>();
  registry.Add<ScrapsView_GiftItem>();
  registry.Add<ScrapsView_RewardItem>();
  registry.Add<ScrapsIcon>();
  registry.Add<ScrapsIcon2>();
  registry.Add<CopyBpIcon>();
  AddScrapsToTheCalendar();
  ActivityCalenderModule::AddOpener(ActivityType::Scraps,
                                    [] { Injected<IScrapsDataImpl>()->OpenView(0); });
}

}  // namespace thornvale
