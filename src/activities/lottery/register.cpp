/*
 * Ties the lottery into the rest of the game: the registry gets its data module and two views, and
 * the HUD button, the calendar and the scrolling notice get callbacks. The callbacks keep no state
 * of their own; they ask the injected lottery interface at the time of the call, so the entry
 * follows the module's current answers.
 */
#include "activities/limit_time_activity.h"
#include "activities/lottery/lottery_ticket_data_module.h"
#include "activities/lottery/views/lottery_ticket_share_view.h"
#include "activities/lottery/views/lottery_ticket_view.h"
#include "buildings/red/red_const.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "hud/hud_entries.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "protos/activity_records.h"
#include "protos/lottery_ticket.h"
#include "protos/player_records.h"
#include "tables/BroadcastConfig.h"
#include "tables/LotteryTicket.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

bool LotteryRuns() { return Injected<ILotteryTicketDataImpl>()->IsRunning(0); }

// The dot is on or off, not a number: a red count of 5 still yields 1, and a lottery that is not
// running yields 0 before the count is asked for.
int LotteryRed(const std::string&) {
  return LotteryRuns() && Injected<ILotteryTicketDataImpl>()->GetRed("", 0) > 0 ? 1 : 0;
}

void UpdateLotteryTicket(HudGiftAndActivityView&, const Handle<Node>& button) {
  // A hidden button needs no icon or countdown, so the update stops here when the lottery does not
  // run.
  if (!HudEntries::ShowEntry(button, LotteryRuns())) return;
  HudEntries::LoadIcon(button, "ActivityIcon", Injected<ILotteryTicketDataImpl>()->EnterIcon(0));
  // Without an activity record there is no timer to bind, and the button keeps its icon without a
  // new countdown.
  if (const auto activity =
          Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::LotteryTicket, 0)) {
    HudEntries::CountDown(button, activity->ActivityData().timerID);
  }
}

void OpenLottery() {
  // Until a board has come there is nothing to draw, so a tap before then does nothing.
  if (Injected<ILotteryTicketDataImpl>()->GetTicketBean(0)) OpenView("LotteryTicketView");
}

// The calendar shows every prize of the draw's board.
void LotteryRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                    std::vector<AssetsEntry>& into) {
  // The activity's gift group picks the grid rows whose GroupId matches, and their Assets_ column
  // supplies the entries.
  CalendarEntries::AddGroupRows(calendar, into, info.giftGroupId, &LotteryTicket_Grid::GroupId,
                                &LotteryTicket_Grid::Assets_);
}

// The banner tells of a player's prize under the title of the board that runs.
std::optional<std::string> LotteryNoticeWording(const protos::UserBroadcastBean& bean,
                                                const BroadcastConfig_Data& row) {
  const auto ticket = Injected<ILotteryTicketDataImpl>()->GetTicketBean(0);
  // With no board, or no table row for its group, the notice is still worded, with the player's
  // name and an empty title.
  const auto lottery = ticket ? LotteryTicket_Data::Get(ticket->groupId) : nullptr;
  return NoticeScrollDataModuleImpl::Word(
      row, {bean.name, lottery ? Game::Localize(lottery->titleDesc) : ""});
}

}  // namespace

void RegisterLottery(ClassRegistry& registry) {
  registry.Add<LotteryTicketDataModule, ILotteryTicketDataImpl>();
  registry.Add<LotteryTicketShareView>();
  registry.Add<LotteryTicketView>();
  HudEntries::Add({.rank = 50,
                   .button = "LotteryTicketBtn",
                   .redPath = RedConst::Main_Ui_LotteryTicket_Center,
                   .red = LotteryRed,
                   .runs = LotteryRuns,
                   .update = UpdateLotteryTicket,
                   .refreshAfterDot = true,
                   .open = OpenLottery,
                   .addsToTemplateTap = true,
                   .refreshOn = {LocalMessageType::ACTIVITY_LotteryTicket_REMOVE}});
  CalendarEntries::AddKind(ActivityType::LotteryTicket, {.rewards = LotteryRewards});
  ActivityCalenderModule::AddOpener(ActivityType::LotteryTicket, [] {
    ActivityCalenderModule::OpenIfBuilt("LotteryTicketView");
  });
  NoticeScrollDataModuleImpl::AddPlayerWording(ActivityType::LotteryTicket, LotteryNoticeWording);
}

}  // namespace thornvale
