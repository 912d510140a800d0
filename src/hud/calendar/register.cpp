/*
 * Connects the calendar to the game: its module and view go into the class registry, and its
 * building gets a tap handler and a red-tip check. Both building callbacks ask CalendarOpen first,
 * so they start at the same player level. The pause that silences the red tip lives in user
 * storage, where ActivityCalendarView writes it each time it opens.
 */
#include "buildings/building_data_module.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/views/activity_calendar_view.h"
#include "player/user_data_module.h"
#include "ui/ui_service.h"
#include "world/regions/region_data_module.h"

namespace thornvale {
namespace {

// Marks that no pause is stored, and is also the default when the player has never opened the
// calendar.
constexpr int kNoCalendarPause = -1;
constexpr int kCalendarLevel = 3;

bool CalendarOpen() { return Injected<IUserDataModule>()->GetSelfUser()->Level >= kCalendarLevel; }

// The calendar's building calls until the player pauses it, once its ground is open. Before the
// calendar's level it stays quiet: neither its tap nor the calendar, which asks the server for
// nothing yet, would answer the call.
int ActivityCenterRed(const std::string&) {
  if (!CalendarOpen()) return 0;
  const Vec3i cell =
      BuildingDataModule()->GetCellPosByCid(static_cast<int>(CConst::BuildingIds::ActivityCenter));
  if (!Injected<IRegionDataModule>()->IsUnlockRegion(cell)) return 0;
  const auto storage = Game::Storage();
  const int pausedUntil = storage->UserLoad(StorageTag::ActivityCalendar, kNoCalendarPause);
  if (pausedUntil == kNoCalendarPause) return 1;
  // The pause includes its last second: stored as 1000, it still holds at 1000 and ends at 1001.
  if (pausedUntil >= TimeUtil::GetNowTimeStamp()) return 0;
  // Clearing the expired pause lets later checks return 1 without comparing times.
  storage->UserSave(StorageTag::ActivityCalendar, kNoCalendarPause);
  return 1;
}

void OpenCalendar(Handle<BuildingEvent>, const Ground_tile&) {
  if (CalendarOpen()) OpenView("ActivityCalendarView");
}

}  // namespace

void RegisterActivityCalendar(ClassRegistry& registry) {
  registry.Add<ActivityCalenderModule, IActivityCalender>();
  registry.Add<ActivityCalendarView>();
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::ActivityCenter, OpenCalendar,
                               BuildingTaps::Feedback::First);
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::ActivityCenter,
                                  {{ActivityCenterRed, RedConst::farm_activitycenter,
                                    &FarmBuildingRedTip::InitActivityCenterRedNode}});
}

}  // namespace thornvale
