/*
 * Connects the battle pass to the features that show it, lead to it or ask about it.
 * RegisterBattlePass adds the classes and then hands the HUD, the skips, the ship orders, the
 * Scura board, the SDK service and the calendar small functions to call later. Those functions
 * resolve the data module at each call and keep no state of their own, so they follow the pass as
 * it starts, changes and ends. PassRuns is the common test of whether there is a pass to show.
 */
#include "activities/activity_kinds.h"
#include "activities/battle_pass/battle_pass_data_module.h"
#include "activities/battle_pass/battle_pass_ids.h"
#include "activities/battle_pass/views/battle_pass_pay_reward_view.h"
#include "activities/battle_pass/views/battle_pass_view.h"
#include "activities/battle_pass/views/rebate_view_vi_bg.h"
#include "activities/limit_time_activity.h"
#include "activities/scura/scura_pass.h"
#include "buildings/red/red_const.h"
#include "core/class_registry.h"
#include "core/game_app.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "hud/hud_entries.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "navigation/task_skips.h"
#include "orders/ship/views/ship_order_item.h"
#include "protos/activity_records.h"
#include "sdk/sdk_service_impl.h"
#include "services/guide/guide_service.h"
#include "tables/BattlePass.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kView[] = "BattlePassView";
constexpr int kPassType = 26;

// IsOpen ignores its argument, so the type passed here does not affect the answer.
bool PassRuns() { return Injected<BattlePassDataModule>()->IsOpen(kPassType); }

void UpdateBattlePass(HudGiftAndActivityView&, const Handle<Node>& button) {
  if (!HudEntries::ShowEntry(button, PassRuns())) {
    // A pass can end while its view is open, so the view is closed together with its entry.
    if (Game::UI()->IsOpened(kView)) BaseUIView::CloseView(kView);
    return;
  }
  HudEntries::LoadIcon(button, "activityIcon", Injected<BattlePassDataModule>()->CurrentIcon());
}

// The pass's entry counts down once its dot is set.
void CountDownPass(const Handle<Node>& button) {
  HudEntries::CountDown(
      button, Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::BattlePass, 0));
}

int PassRed(const std::string&) { return Injected<BattlePassDataModule>()->GetRed(); }

// The HUD button does nothing while a guide is under way. OpenPassPage, used by the other
// entrances, has no such test.
void OpenPass() {
  if (!Game::Guide()->HasGoingGuide()) OpenView(kView);
}

void OpenPassPage() { OpenView(kView); }

// Tells the caller whether the view was asked to open; a pass that is closed or has no diamonds to
// claim gives false and opens nothing.
bool OpenPassWithDiamonds() {
  if (!PassRuns() || !Injected<BattlePassDataModule>()->IsHaveDiamondReward()) return false;
  OpenView(kView);
  return true;
}

Ref<BattlePassData> PassData() { return Injected<BattlePassDataModule>()->GetData(); }

// Takes the getter as a member pointer, so that the test for a missing pass is written once for
// the three keys. Without data the key is empty.
std::string KeyOfPass(std::string (BattlePassData::*key)() const) {
  const auto data = PassData();
  return data ? ((*data).*key)() : "";
}

// The Scura board's orders pay the pass's points, and its button leads to the pass.
ScuraPass::Hooks PassBesideTheScuraBoard() {
  // Each hook fetches the data again when called. A captured Ref would go on showing an object
  // that the module has since dropped or replaced.
  return {.held = [] { return bool(PassData()); },
          .nameKey = [] { return KeyOfPass(&BattlePassData::GetBPNameKey); },
          .iconKey = [] { return KeyOfPass(&BattlePassData::GetBPIconKey); },
          .scoreIconKey = [] { return KeyOfPass(&BattlePassData::GetBPScoreIconKey); },
          .red = [] { return Injected<BattlePassDataModule>()->GetRed(); },
          .dropPoints =
              [](int count, Vec2 origin) {
                // DropScore does not use its first argument, so the 0 carries no meaning.
                Injected<BattlePassDataModule>()->DropScore(0, count, origin, PosType::Screen);
              },
          .open = OpenPassPage};
}

// The board's kinds of task that the pass is for.
constexpr int kAccountPassTask = 33;
constexpr int kScuraPassButtonTask = 38;
constexpr int kScuraPassTask = 53;

// Returns true in both cases: when the pass is closed, the tip is the answer to the tap.
bool ToPassFromAccountBoard(int) {
  if (PassRuns())
    OpenView(kView);
  else
    Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  return true;
}

// Points at the HUD button and leaves the opening to the player. The name must match the button
// given to HudEntries below.
bool PointAtPassButton(int) { return skip_moves::PointAtHudButton("battlePassBtn"); }

// The activities name the pass by its group's row.
std::string PassNameKey(const protos::ActivityInfo& record) {
  // A group without a row in the table gives an empty name, not an error.
  const auto row = BattlePass_Config::Get(record.giftGroupId);
  return row ? row->name : std::string();
}

// The calendar names the pass by its group's row and shows every reward of its levels.
CalendarEntries::Texts PassNameAndIcon(const protos::ActivityInfo& info,
                                       const Ref<LimitTimeActivity_LimitTime>&) {
  // Without a row for the group there is no pair to give, and nullopt says so.
  if (const auto row = BattlePass_Config::Get(info.giftGroupId))
    return std::pair{row->name, row->Icon};
  return std::nullopt;
}

CalendarEntries::Texts PassTitleAndDesc(const protos::ActivityInfo& info,
                                        const Ref<LimitTimeActivity_LimitTime>&) {
  if (const auto row = BattlePass_Config::Get(info.giftGroupId))
    return std::pair{row->name, row->TipDesc};
  return std::nullopt;
}

void PassCalendarRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                         std::vector<AssetsEntry>& into) {
  // The same group number selects the level rows by their Gid and the config by its key. The level
  // rewards go in first, then the small and final rewards, which the config holds and the level
  // rows do not. If the config is missing, the list keeps the level rewards alone.
  const int group = info.giftGroupId;
  CalendarEntries::AddGroupRows(calendar, into, group, &BattlePass_Data::Gid,
                                &BattlePass_Data::RewardItems);
  if (const auto config = BattlePass_Config::Get(group)) {
    // Merged into the same list as the level rewards, through the calendar's own MergeAllAssets.
    calendar.MergeAllAssets(into, CovertToMultAssets(config->smallReward));
    calendar.MergeAllAssets(into, CovertToMultAssets(config->finalRewardItems));
  }
}

}  // namespace

void RegisterBattlePass(ClassRegistry& registry) {
  for (const auto& [type, name] : BattlePassIds::kEvents) AddLocalMessageName(type, name);
  registry.Add<BattlePassDataModule>();
  registry.Add<BattlePassView>();
  registry.Add<BattlePassPayRewardView>();
  registry.Add<BattlePassView_PassPortItem>();
  registry.Add<BattlePassView_PassPortStartItem>();
  registry.Add<BattlePassView_PassPortEndItem>();
  registry.Add<RebateView_ViBg>();
  registry.Add<ScrapsRebateView_ViBg>();
  // The entry redraws on the remove event, on which the data module also clears its data. The type
  // in flightsHere is the one that DropScore passes to ActivityStripDropTarget, so the two have to
  // stay the same.
  HudEntries::Add({.rank = 20,
                   .button = "battlePassBtn",
                   .redPath = RedConst::Main_Ui_BattlePass_Center,
                   .red = PassRed,
                   .runs = PassRuns,
                   .update = UpdateBattlePass,
                   .dotSet = CountDownPass,
                   .open = OpenPass,
                   .follows = ActivityType::BattlePass,
                   .refreshOn = {LocalMessageType::ACTIVITY_BattlePass_REMOVE},
                   .flightsHere = {CConst::SpecialType::BattlePass}});
  // The two skips differ in their conditions: the diamond prize opens the pass when a reward in
  // diamonds waits, while the promotion gets PassRuns as a separate test beside its opener.
  SkipHelper::AddDiamondPrize(OpenPassWithDiamonds);
  SkipHelper::SetPromotionPass(PassRuns, OpenPassPage);
  // The account board's task opens the view itself, while both tasks of the Scura board point at
  // the HUD button.
  TaskSkips::Instance().Add(SkipBoard::Account, kAccountPassTask, ToPassFromAccountBoard);
  TaskSkips::Instance().Add(SkipBoard::Scura, kScuraPassButtonTask, PointAtPassButton);
  TaskSkips::Instance().Add(SkipBoard::Scura, kScuraPassTask, PointAtPassButton);
  ShipOrderView_ItemScript::SetTicketSource(PassRuns, OpenPassPage);
  // The hooks are built now but resolve the module when they are called, so registration needs no
  // pass data.
  ScuraPass::Set(PassBesideTheScuraBoard());
  SDKServiceImpl::SetPassScore([] {
    // The module itself is tested here as well as its data, so a score asked for without either is
    // 0.
    const auto pass = GameApp::Resolve<BattlePassDataModule>();
    const Ref<BattlePassData> data = pass ? pass->GetData() : nullptr;
    return data ? data->curScore : 0;
  });
  // The end event named here is the one that makes the data module drop its data and the HUD entry
  // redraw, and the red path is the one RefreshRed refreshes. A change to either must be made in
  // all these places.
  ActivityKinds::Add(ActivityType::BattlePass,
                     {.nameKey = PassNameKey,
                      .endEvent = LocalMessageType::ACTIVITY_BattlePass_REMOVE,
                      .redPath = RedConst::Main_Ui_BattlePass_Center});
  CalendarEntries::AddKind(ActivityType::BattlePass, {.rowNameAndIcon = PassNameAndIcon,
                                                      .titleAndDesc = PassTitleAndDesc,
                                                      .rewards = PassCalendarRewards});
  // The calendar opens the pass through OpenIfBuilt, not through OpenView as the other entrances
  // do.
  ActivityCalenderModule::AddOpener(ActivityType::BattlePass,
                                    [] { ActivityCalenderModule::OpenIfBuilt(kView); });
}

}  // namespace thornvale
