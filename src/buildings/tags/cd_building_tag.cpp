/*
 * Shows the time left on a building's cooldown for three seconds, rewriting the text at each
 * update, and keeps one entity id so that showing the tag for another building first hides the
 * previous one.
 */
#include "buildings/tags/cd_building_tag.h"

#include "buildings/building_event.h"
#include "buildings/tags/tag_tools.h"
#include "buildings/timed_building_data.h"
#include "engine/widgets/text.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr float kShowSeconds = 3;

constinit RunLocal<int> s_OnlyEntityID;

}  // namespace

void CDBuildingTagLogic::ShowCDBuildingTag(const Ref<CDBuildingData>& cdtagdata,
                                           const Handle<BuildingEvent>& buildingEvent,
                                           const std::string& resPath) {
  const auto shown = TagTools::Shown<CDBuildingTagLogic>(*s_OnlyEntityID);
  // Asking again for the same building neither replaces the tag nor restarts its three seconds.
  if (shown && shown->Data()->BuildingEvent == buildingEvent) return;
  // This has to read the old id before the new one overwrites it below.
  HideBuildingTag();
  const auto data = MakeRef<CDBuildingTagData>(buildingEvent->GetNode(), ViewLayer::Tags);
  data->CDbuildingData = cdtagdata;
  data->BuildingEvent = buildingEvent;
  *s_OnlyEntityID = ShowEntity<CDBuildingTagLogic>(resPath, data);
}

void CDBuildingTagLogic::HideBuildingTag() { TagTools::HideIfShown(*s_OnlyEntityID); }

void CDBuildingTagLogic::OnShow(const Ref<CDBuildingTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  showTagTime = kShowSeconds;
  ShowCountdown();
}

void CDBuildingTagLogic::OnUpdate(float elapseSeconds, float) {
  showTagTime -= elapseSeconds;
  // At 0.5 seconds an update, the sixth brings 3 down to 0 and hides the tag.
  if (showTagTime <= 0) return HideEntity();
  ShowCountdown();
}

void CDBuildingTagLogic::ShowCountdown() {
  Find<Text>("TimeTagParent/CountDownTime")
      ->SetText(ToTimeShowForSecond(Data()->CDbuildingData->countdownTime()));
}

}  // namespace thornvale
