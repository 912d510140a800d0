/*
 * Registers the festival's data module, views and items, and ties its tower to taps and red marks.
 * A tap finds the tower's group, checks that its activity runs, requests the record if it is not
 * held yet, and opens the festival view only if the record names this very tower. The red mark
 * reads the same records but never requests them.
 */
#include "activities/activity_info.h"
#include "activities/festival/building/festival_activity_data_impl.h"
#include "activities/festival/building/views/festival_activity_gift_view.h"
#include "activities/festival/building/views/festival_activity_item.h"
#include "activities/festival/building/views/festival_activity_reward_bar.h"
#include "activities/festival/building/views/festival_activity_view.h"
#include "activities/festival/festival_activity_data_module.h"
#include "activities/limit_time_activity.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "core/time_util.h"
#include "protos/activity_records.h"
#include "tables/FestivalActivity.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The tower calls while the festival that stands it there runs.
int ValentineBuildingRed(const std::string& sid) {
  const auto festival = Injected<IFestivalActivityDataModule>()->GetFestivalBeanBySid(sid);
  // Closing a festival can clear its record's sid, so a building with an empty sid could match
  // that record; the extra check keeps it unmarked.
  if (!festival || sid.empty() || festival->curSid != sid) return 0;
  const auto activity =
      Injected<ILimitTimeActivityImp>()->GetActivityInfoForThemeByGroundId(festival->groupId);
  // The comparison becomes the count: 1 before the end time, 0 from then on. Both times are in
  // milliseconds.
  return activity && activity->activityDataInfo->endTime > TimeUtil::GetNowTimeStampMillisecond();
}

// A festival's record lets go of its tower when the festival closes, and the tower stands on until
// a later run of the group; its table row still names the group then.
int FestivalGroupOfTower(const BuildingModel& model) {
  const auto& rows = FestivalActivity_Config_Stage::All();
  // The first row wins if several share the building id; 0 means that none has it.
  const auto row = std::ranges::find(rows, model.cid, &FestivalActivity_Config_Stage::BuildingId);
  return row == rows.end() ? 0 : (*row)->GroupId;
}

void OpenFestivalOfTower(Handle<BuildingEvent> building, const Ground_tile&) {
  const BuildingModel& model = *building->model;
  const std::string& sid = model.sid;
  const Injected<IFestivalActivityDataModule> festivals;
  const auto own = festivals->GetFestivalBeanBySid(sid);
  // The record comes first because it names the group holding the tower now; the table serves a
  // tower whose sid no record carries.
  const int towerGroup = own ? own->groupId : FestivalGroupOfTower(model);
  if (towerGroup == 0) return Log::Error("get Festival Bean  sid  is null{0}", sid);
  const auto activity =
      Injected<ILimitTimeActivityImp>()->GetActivityInfoForThemeByGroundId(towerGroup);
  if (!activity || activity->GetActivityState() != ActivityState::Starting)
    return Tip::T(Game::Localize("qingrenjieguanbi_1"));

  const int group = activity->activityDataInfo->tbGroupId;
  // The sid is copied into the lambda, since the building it belongs to may be gone when the reply
  // comes.
  const auto openIfCurrent = [sid, group] {
    const auto current = Injected<IFestivalActivityDataModule>()->FestivalBean(group);
    // A tower whose sid differs from the record's opens nothing.
    if (current && current->curSid == sid) OpenView("FestivalActivityView", sid);
  };
  if (festivals->FestivalBean(group)) return openIfCurrent();
  // While the festival is locked this sends nothing, and the view does not open.
  festivals->RequestFestivalData({kNoOwner, openIfCurrent});
}

}  // namespace

void RegisterFestivalBuilding(ClassRegistry& registry) {
  registry.Add<FestivalActivityDataImpl, IFestivalActivityDataModule>(-1);
  registry.Add<FestivalActivityView>();
  registry.Add<FestivalActivityTips>();
  registry.Add<FestivalActivityItem>();
  registry.Add<FestivalActivityRewardBar>();
  registry.Add<FestivalActivityGiftView>();
  registry.Add<FestivalActivityGiftItem>();
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::ValentineBuilding, OpenFestivalOfTower);
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::ValentineBuilding,
                                  {{ValentineBuildingRed, RedConst::valentine_building,
                                    &FarmBuildingRedTip::InitValentineInstanceRedNode, true}});
}

}  // namespace thornvale
