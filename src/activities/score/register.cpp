/*
 * Announces the score activities to the registry, the HUD and the calendar. RegisterScore first
 * adds the modules, views, items and icons as classes, then hands over the callbacks for the pet
 * sanctuary's button, the calendar's openers and its entries. The helpers before it are such
 * callbacks: they keep no state and work from the activity record they are given, with its gift
 * group as the key into the tables.
 */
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
#include "hud/calendar/calendar_entries.h"
#include "hud/hud_layer_buttons.h"
#include "protos/activity_records.h"
#include "tables/ElvesSanctuary.h"

namespace thornvale {

namespace {

// The calendar names the temple by its group's row and shows the rewards of its levels, and the
// exchange of currencies for scores both its scores' items and its rewards.
CalendarEntries::Texts TempleNameAndIcon(const protos::ActivityInfo& info,
                                         const Ref<LimitTimeActivity_LimitTime>&) {
  // The gift group's id doubles as the key of the config row; a group without a row gives no texts
  // at all rather than a pair of empty ones.
  if (const auto row = ElvesSanctuary_Config::Get(info.giftGroupId)) {
    return std::pair{row->name, row->ActivityIcon};
  }
  return std::nullopt;
}

CalendarEntries::Texts TempleTitleAndDesc(const protos::ActivityInfo& info,
                                          const Ref<LimitTimeActivity_LimitTime>&) {
  if (const auto row = ElvesSanctuary_Config::Get(info.giftGroupId)) {
    return std::pair{row->name, row->Tip2};
  }
  return std::nullopt;
}

void TempleRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                   std::vector<AssetsEntry>& into) {
  // The two member pointers tell the shared helper which column to match with the gift group and
  // which one holds the rewards.
  CalendarEntries::AddGroupRows(calendar, into, info.giftGroupId, &ElvesSanctuary_Data::Gid,
                                &ElvesSanctuary_Data::RewardItemTeam);
}

void ExchangeRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                     std::vector<AssetsEntry>& into) {
  CalendarEntries::AddScoreLadderRows<ElvesSanctuary_ScoreData, ElvesSanctuary_ScoreReward>(
      calendar, into, info.giftGroupId);
}

}  // namespace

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
  // Only the islands' copy of the sanctuary's button has a gate; the home's has none.
  HudLayerButtons::Add(
      {.rank = 40,
       .button = "AdorablePetSanctuaryViewBtn",
       .gate =
           [](const Handle<Node>& button, bool open) {
             // A button node that doesn't carry this component is passed over, so the gate then
             // changes nothing.
             if (const auto pets = button->Get<FeaturesAdorablePetSanctuaryBtn2>())
               pets->isOpenBool = open;
           },
       .initialize = HudLayerButtons::InitializesWithTheLayer<FeaturesAdorablePetSanctuaryBtn>});
  // The first false opens the view at once instead of through the sequence line; the second is the
  // payload handed to the view. The module is looked up when the opener runs, not at registration,
  // and its OpenView does nothing while the activity is closed.
  ActivityCalenderModule::AddOpener(
      ActivityType::ElfTemple, [] { Injected<ElfTempleDataModule>()->OpenView(false, false); });
  ActivityCalenderModule::AddOpener(ActivityType::CurrencyToScore, [] {
    Injected<CurrencyToScoreDataModule>()->OpenView(false, {});
  });
  ActivityCalenderModule::AddOpener(ActivityType::AdorablePetSanctuary, [] {
    Injected<AdorablePetSanctuaryDataModule>()->OpenView(false, false);
  });
  CalendarEntries::AddKind(ActivityType::ElfTemple, {.rowNameAndIcon = TempleNameAndIcon,
                                                     .titleAndDesc = TempleTitleAndDesc,
                                                     .rewards = TempleRewards});
  // Just the rewards are set, so the name, icon, title and description callbacks keep their
  // default values.
  CalendarEntries::AddKind(ActivityType::CurrencyToScore, {.rewards = ExchangeRewards});
}

}  // namespace thornvale
