/*
 * Hooks the Christmas event into the rest of the game: its classes, the building's tap and red
 * tip, the calendar opener and the wording of its scrolling notices. RegisterChristmas hands over
 * functions that run later, on a tap or a query. The tap handler then weighs the event's end time,
 * the building's upgrade row and the server record to pick a tip or a window.
 */
#include "activities/festival/christmas/views/christmas_cars.h"
#include "activities/festival/christmas/views/christmas_reward_view.h"
#include "activities/festival/christmas/views/christmas_view.h"
#include "activities/festival/christmas_data_module.h"
#include "activities/festival/festival_notices.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "tables/BuildUpdate.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

int ChristmasBuildingRed(const std::string&) {
  return Injected<ChristmasDataModule>()->GetActivityEndTime() > 0;
}

// An end time of 0 or less gives only a tip, whatever the building's level. A finished building
// skips the request made here, since both windows ask for a missing record themselves when they
// open.
void OpenChristmas(Handle<BuildingEvent> building, const Ground_tile&) {
  const BuildingModel& model = *building->model;
  const Injected<ChristmasDataModule> christmas;
  // A row whose NextId is 0 has no further level.
  const bool finished = BuildUpdate_data::Get(model.UpgradeRowId())->NextId == 0;
  if (christmas->GetActivityEndTime() <= 0) {
    Tip::T(Game::Localize(finished ? "christmas_piaozi_manji" : "christmas_piaozi_qitadengji"));
  } else if (!finished && !christmas->HasFestivalSeverData()) {
    christmas->TryRequestFestivalData([] { OpenView("ChristmasView"); });
  } else {
    // The && binds before the ?:, so the reward window needs both a finished building and a big
    // reward ready to collect.
    OpenView(finished && christmas->IsCanGetBigReward() ? "ChristmasRewardView" : "ChristmasView");
  }
}

}  // namespace

void RegisterChristmas(ClassRegistry& registry) {
  registry.Add<ChristmasDataModule>(-1);
  registry.Add<ChristmasView>();
  registry.Add<ChristmasView_CardItem>();
  registry.Add<ChristmasView_GiftBox>();
  registry.Add<ChristmasCars>();
  registry.Add<ChristmasTipView>();
  registry.Add<ChristmasRewardView>();
  registry.Add<ChristmasRewardView_Item>();
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::ChristmasBuilding, OpenChristmas);
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::ChristmasBuilding,
                                  {{ChristmasBuildingRed, RedConst::christmas_building,
                                    &FarmBuildingRedTip::InitChristmasInstanceRedNode, true}});
  ActivityCalenderModule::AddOpener(ActivityType::Christmas,
                                    [] { ActivityCalenderModule::OpenIfBuilt("ChristmasView"); });
  NoticeScrollDataModuleImpl::AddPlayerWording(ActivityType::Christmas, FestivalNoticeWording);
}

}  // namespace thornvale
