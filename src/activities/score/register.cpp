#include "activities/score/adorable_pet_sanctuary_data_module.h"
#include "activities/score/currency_to_score_data_module.h"
#include "activities/score/elf_temple_data_module.h"
#include "activities/score/integral_activity_data_module.h"
#include "activities/score/views/adorable_pet_sanctuary_view.h"
#include "activities/score/views/currency_to_score_icon.h"
#include "activities/score/views/currency_to_score_view.h"
#include "activities/score/views/integral_activity_view.h"
#include "activities/score/views/score_ladder_icons.h"
#include "core/class_registry.h"
#include "hud/calendar/activity_calender_module.h"

namespace thornvale {

void RegisterScore(ClassRegistry& registry) {
  registry.Add<ElfTempleDataModule>();
  registry.Add<AdorablePetSanctuaryDataModule>();
  registry.Add<ElfTempleView>();
  registry.Add<AdorablePetSanctuaryView>();
  registry.Add<ElfTempleRewardItem>();
  registry.Add<ElfTempleTaskItem>();
  registry.Add<IntegralActivityDataModule>();
  registry.Add<CurrencyToScoreDataModule>();
  registry.Add<CurrencyToScoreView>();
  registry.Add<CurrencyToScoreView_GiftItem>();
  registry.Add<CurrencyToScoreView_RewardItem>();
  registry.Add<IntegralActivityView>();
  registry.Add<IntegralActivityItem>();
  registry.Add<ElfTempleIcon>();
  registry.Add<CurrencyToScoreIcon>();
  registry.Add<FeaturesAdorablePetSanctuaryBtn>();
  registry.Add<FeaturesAdorablePetSanctuaryBtn2>();
  ActivityCalenderModule::AddOpener(
      ActivityType::ElfTemple, [] { Injected<ElfTempleDataModule>()->OpenView(false, false); });
  ActivityCalenderModule::AddOpener(ActivityType::CurrencyToScore, [] {
    Injected<CurrencyToScoreDataModule>()->OpenView(false, {});
  });
  ActivityCalenderModule::AddOpener(ActivityType::AdorablePetSanctuary, [] {
    Injected<AdorablePetSanctuaryDataModule>()->OpenView(false, false);
  });
}

}  // namespace thornvale
