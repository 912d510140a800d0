/*
 * Connects the rebate to the rest of the game: its classes, the HUD strip entry, the calendar and
 * the offers made when a currency runs short. The helpers keep no state and fetch the data module
 * anew at each call, so they follow its latest record. Score growth takes a longer path: the
 * module broadcasts it, the strip entry's reaction receives it, and the flight starts here once
 * the entry has been moved.
 */
#include "activities/limit_time_activity.h"
#include "activities/operating/rebate_data_module.h"
#include "activities/rebate/views/rabate_icon.h"
#include "activities/rebate/views/rebate_view.h"
#include "buildings/red/red_const.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "hud/hud_entries.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "services/guide/guide_service.h"
#include "tables/OperatingCenter.h"
#include "tables/RebatePitcher.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/shortage_offers.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kEntry[] = "shuiguanBtn";
constexpr char kColumn[] = "DuplicateActivityContent";
constexpr int kScoreItem = 52047999;
constexpr Vec2 kScoreFlightFrame{25, 45};
constexpr float kScoreFlightLeft = 2;

// Having a config is not enough, as the activity must also be running. When the hub row is
// missing, zero is passed and IsOpen accepts whichever of the three rebates is running.
std::optional<RebateDataModule::Config> RunningRebate() {
  const auto rebate = Injected<RebateDataModule>();
  const auto config = rebate->ConfigData();
  if (!config) return {};
  const auto row = OperatingCenter_Data::Get(config->ActivityType);
  return rebate->IsOpen(row ? row->Params : 0) ? config : std::nullopt;
}

bool RebateRuns() { return RunningRebate().has_value(); }

void UpdateRebate(HudGiftAndActivityView&, const Handle<Node>& button) {
  const auto config = RunningRebate();
  // The config is dereferenced below without another check, which relies on ShowEntry returning
  // false when told that the entry is not open.
  if (!HudEntries::ShowEntry(button, config.has_value())) {
    Injected<RebateDataModule>()->CloseView();
    return;
  }
  HudEntries::LoadIcon(button, "TemplateActivityIcon", config->enterIcon);
  HudEntries::CountDown(button, Injected<ILimitTimeActivityImp>()->ActivityTimeID(
                                    static_cast<ActivityType>(config->ActivityType), 0));
}

int RebateRed(const std::string&) { return Injected<RebateDataModule>()->GetRed(""); }

void OpenRebate() {
  // While a guide is under way a tap on the entry does nothing, so the view cannot cover the
  // guide's steps.
  if (!Game::Guide()->HasGoingGuide()) Injected<RebateDataModule>()->OpenView(false, {});
}

// The score flies from just left of the rebate's entry, brought to the top of the column, to it.
void ShuiGuanFlyRebateScore(HudGiftAndActivityView& strip, int itemCound) {
  const int count = itemCound;
  const Handle<Node> button = strip.Find(kEntry);
  const Handle<Node> column = strip.Find(kColumn);
  if (!button || !column) return;
  // Moving the entry changes where it stands, so its position is read later, in the delayed call,
  // and not here.
  button->SetParent(column);
  button->SetAsFirstSibling();
  DelayedCall(
      1, {&strip, [&strip, count] {
            // The entry is looked up again because it may have gone during the delay.
            const Handle<Node> target = strip.Find(kEntry);
            if (!target) return;
            const Vec3 at = target->Position();
            DropSetting drop(AssetsType::PetSanctuaryScore, kScoreItem, count);
            // The start lies two units left of the end point before CheckPos adjusts it: an entry
            // at x 10 gives a start at x 8.
            drop.From(Vec2(UIUtil::CheckPos(at - Vec3(kScoreFlightLeft, 0, 0), kScoreFlightFrame)),
                      PosType::Screen);
            drop.flyEndPos = Vec2(at);
            drop.jumpDirection = TipDirection::Up;
            DropHelper::Drop(drop, {});
          }});
}

// The calendar shows the rebate's top step: the first row with the greatest threshold gives its
// currency and amount.
void RebateRewards(const IActivityCalender& calendar, const protos::ActivityInfo&,
                   std::vector<AssetsEntry>& into) {
  Ref<RebatePitcher_data> best;
  for (const auto& row : RebatePitcher_data::All()) {
    // The strict comparison keeps the earlier row on a tie: thresholds 50, 80, 80 pick the second
    // row. Rows of all groups compete and the activity passed in is not consulted, so the three
    // rebate kinds show the same reward.
    if (!best || row->HigherValue > best->HigherValue) best = row;
  }
  if (!best) return;
  const auto config = RebatePitcher_config::Get(best->GroupId);
  if (!config) return;
  calendar.MergeAllAssets(into, {{AssetsType::Currency, config->Currency, best->HigherValue}});
}

}  // namespace

void RegisterRebate(ClassRegistry& registry) {
  registry.Add<RebateDataModule>();
  registry.Add<RebateView>();
  registry.Add<RabateIcon>();

  // The rebate is offered as a source of this currency only while a full step waits to be claimed;
  // a half-filled one would not help the player.
  ShortageOffers::Instance().AddWay(
      CurrencyType::Vi, EnergyWayRank::kRebate,
      [] { return Injected<RebateDataModule>()->IsReceive(); },
      [] { Injected<RebateDataModule>()->OpenView(false, {}); });
  using enum CConst::SpecialType;
  // The red dot, the running check and the update all read the same module, so a change to IsOpen
  // or GetRed shows up here as well.
  HudEntries::Add({.rank = 10,
                   .button = kEntry,
                   .redPath = RedConst::Main_Ui_Rebate_Center,
                   .red = RebateRed,
                   .runs = RebateRuns,
                   .update = UpdateRebate,
                   .open = OpenRebate,
                   .reactions = {{LocalMessageType::ShuiGuan_FlyRebateScore,
                                  [](HudGiftAndActivityView& strip, const EventObject& event) {
                                    ShuiGuanFlyRebateScore(strip, event.Data<int>());
                                  }}},
                   .flightsHere = {RebateVi, RebateCo, RebateDm, RebateScore}});
  // The calendar opens the view directly, without the guide check that the strip entry makes.
  for (const ActivityType type :
       {ActivityType::Rebate1, ActivityType::Rebate2, ActivityType::Rebate3}) {
    ActivityCalenderModule::AddOpener(type,
                                      [] { Injected<RebateDataModule>()->OpenView(false, {}); });
    CalendarEntries::AddKind(type, {.rewards = RebateRewards});
  }
}

}  // namespace thornvale
