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
#include "hud/hud_layer_buttons.h"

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
  // The pass's button keeps the state it was first given at home, where the other layer holds it.
  HudLayerButtons::Add({.rank = 50,
                        .button = "ScrapsIconBtn",
                        .gate = HudLayerButtons::OpensShowBtn<CopyBpIcon>,
                        .initialize = HudLayerButtons::InitializesWithNoId<CopyBpIcon>,
                        .dispose =
                            [](const Handle<Node>& button) {
                              if (const auto pass = button->Get<CopyBpIcon>()) pass->Dispose();
                            },
                        .setUpOnlyWhenTakenAtHome = true,
                        .onlyHiddenAtHomeForDevelopers = true});
  AddScrapsToTheCalendar();
  ActivityCalenderModule::AddOpener(ActivityType::Scraps,
                                    [] { Injected<IScrapsDataImpl>()->OpenView(0); });
}

}  // namespace thornvale
