/*
 * Connects the scraps modules and views to the rest of the client. RegisterScraps fills the class
 * registry, then hands callbacks to the HUD buttons, the calendar, the analytics, the region
 * follow-ups, the festival item and the test view. The callbacks look up the pass when they are
 * called, not at registration, so they act on whatever pass exists then. They reach it in two
 * steps where needed: the limit-time service gives the activity, and the activity's giftGroupId is
 * the key under which ScrapsBattlePassDataModule keeps the record.
 */
#include "activities/festival/building/views/festival_activity_item.h"
#include "activities/limit_time_activity.h"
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
#include "core/game.h"
#include "core/game_app.h"
#include "devtools/views/test_view.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/hud_layer_buttons.h"
#include "protos/activity_records.h"
#include "sdk/sdk_service_impl.h"
#include "tables/Instance.h"
#include "tables/ScrapsPaper.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "world/regions/farm_net_helper.h"

namespace thornvale {
namespace {

constexpr int kDuplicateInstanceType = 3;

// A Scraps activity wins where both kinds run; CopyBp is asked for only when the first lookup
// finds nothing. Null when the service is absent or neither activity exists.
Ref<ActivityInfo> RunningScrapsPass() {
  const auto activities = GameApp::Resolve<ILimitTimeActivityImp>();
  if (!activities) return nullptr;
  if (auto scraps = activities->GetActivityInfo(ActivityType::Scraps, 0)) return scraps;
  return activities->GetActivityInfo(ActivityType::CopyBp, 0);
}

// The score of the running scraps pass, for the analytics; 0 wherever a lookup finds nothing.
int RunningPassScore() {
  const Ref<ActivityInfo> pass = RunningScrapsPass();
  if (!pass || !pass->activityDataInfo) return 0;
  // The gift group doubles as an Instance_Data id. For group 7, row 7 must have the duplicate
  // type, and the scraps config of that row's MainInstance must have a nonzero BpGroupId. The
  // score then comes from the pass keyed 7; BpGroupId serves as a gate, not as the key.
  const int group = pass->activityDataInfo->giftGroupId;
  const auto island = Instance_Data::Get(group);
  if (!island || island->InstanceType != kDuplicateInstanceType) return 0;
  const auto config = ScrapsPaper_Config::Get(island->MainInstance);
  if (!config || config->BpGroupId == 0) return 0;
  // Asked last because GetData logs an error for a key without a pass; the checks above turn away
  // groups that have none configured.
  const auto data = GameApp::Resolve<ScrapsBattlePassDataModule>()->GetData(group);
  return data ? data->curScore() : 0;
}

// The code of a region's openUIs that greets the player with the island's pass.
constexpr int kPassFollowUp = 3;

// After a region of the island opens, its pass greets the player while its activity runs, if
// its view may pop up now.
void QueueThePass(int mainInstance, int) {
  // Looked up under the main instance handed in, whereas the score lookup above asks with 0.
  const auto pass = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::CopyBp,
                                                                               mainInstance);
  // IsPopup gets no row here, which marks the call as one after a region rather than at the entry
  // into the game. The view goes into the game's sequence instead of being opened on the spot, and
  // it receives the group id as its argument.
  if (Injected<ScrapsBattlePassDataModule>()->IsPopup() && pass &&
      pass->GetActivityState() == ActivityState::Starting)
    Game::Sequence()->Insert(
        ShowUIFormChunkSetting("ScrapsBattlePassView", pass->activityDataInfo->giftGroupId));
}

// The pass of the island the player is on; none, with an error logged, where none runs.
Ref<ScrapsBattlePassData> PassOfTheIsland() {
  return Injected<ScrapsBattlePassDataModule>()->GetData(0);
}

// Finished once the pass has nothing paid left to take.
bool PassFinished(int group) {
  const auto pass = Injected<ScrapsBattlePassDataModule>()->GetData(group);
  // With no record there is nothing to judge, so the pass counts as unfinished.
  if (!pass) return false;
  // A claimed final reward settles the matter, even if some levels are still untaken.
  if (pass->isGetFinalReward) return true;
  const auto& rows = ScrapsPaper_BpData::All();
  // The last row is read below, and back() on an empty table would be undefined.
  if (rows.empty()) return false;
  const int passId = pass->configData ? pass->configData->ID : 0;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    // One untaken paid level in this range is enough to keep the pass unfinished. Rows of other
    // passes are skipped by their Gid.
    if (rows[i]->Gid == passId && !pass->IsPaidTaken(rows[i]->ID)) return false;
  }
  return !(pass->isPay && pass->curScore() >= rows.back()->AllExperience);
}

void OpenPass(int group) { OpenView("ScrapsBattlePassView", group); }

// Each button acts on the current island's pass and does nothing where there is none. The methods
// called check for developer mode themselves, so the buttons carry no check of their own.
void AddTestButtons() {
  TestView::AddFeatureButton("testScrapsPass", [] {
    if (const auto pass = PassOfTheIsland()) pass->InitTestData(pass->groupId);
  });
  TestView::AddFeatureButton("testScrapsUpLev", [] {
    if (const auto pass = PassOfTheIsland()) pass->TestUpLev();
  });
  TestView::AddFeatureButton("testScrapsPay", [] {
    if (const auto pass = PassOfTheIsland()) pass->TestPay();
  });
}

}  // namespace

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
                              // A button that carries no CopyBpIcon has nothing to release and is
                              // left as it is.
                              if (const auto pass = button->Get<CopyBpIcon>()) pass->Dispose();
                            },
                        .setUpOnlyWhenTakenAtHome = true,
                        .onlyHiddenAtHomeForDevelopers = true});
  AddScrapsToTheCalendar();
  // The function itself is handed over, not its result, because the score moves with the player's
  // stock of points.
  SDKServiceImpl::SetPaperScore(RunningPassScore);
  FarmNetHelper::AddActivityFollowUp(kPassFollowUp, QueueThePass);
  AddTestButtons();
  FestivalActivityItem::SetPass(PassFinished, OpenPass);
  ActivityCalenderModule::AddOpener(ActivityType::Scraps,
                                    [] { Injected<IScrapsDataImpl>()->OpenView(0); });
}

}  // namespace thornvale
