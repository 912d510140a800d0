/*
 * Puts a name plate over a building for a limited time, with one plate at a time. ShowBuildingTag
 * packs the building into a data object and keeps the serial id of the new entity, which
 * HideBuildingTag later uses up. OnShow decides whether the plate stays: a special building or one
 * without a name hides it at once. After that the countdown in OnUpdate or one of the subscribed
 * events ends it.
 */
#include "buildings/tags/building_tag.h"

#include "buildings/building_event.h"
#include "buildings/tags/tag_tools.h"
#include "config/tile_cfg.h"
#include "core/singleton.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "services/entities/entity_util_keys.h"
#include "util/world_util.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

constexpr float kShowSeconds = 20;
constexpr float kWorldScale = 0.01f;

constinit RunLocal<int> s_buildingTagSerialId;

// The special ids that the features hand over.
struct SpecialBuildings : Singleton<SpecialBuildings> {
  std::set<int> cids;
};

}  // namespace

void BuildingTagLogic::ShowBuildingTag(const std::string& buildingSid, int buildingCid,
                                       const Handle<BuildingEvent>& buildingEvent) {
  // The old plate goes first, because the single id slot is overwritten below and would no longer
  // lead to it.
  HideBuildingTag();
  const auto data = MakeRef<BuildingTagData>();
  data->BuildingSid = buildingSid;
  data->BuildingCid = buildingCid;
  data->BuildingEvent = buildingEvent;
  *s_buildingTagSerialId = ShowEntity<BuildingTagLogic>(EntityUtilKeys::KeyBuildingTag, data);
}

void BuildingTagLogic::AddSpecialBuilding(int cid) {
  SpecialBuildings::Instance().cids.insert(cid);
}

// The buildings of the game's list of special ids, and those of the features, open something of
// their own instead.
bool BuildingTagLogic::IsSpecialBuilding(int cid) {
  return IsDefined(static_cast<CConst::BuildingIds>(cid)) ||
         SpecialBuildings::Instance().cids.contains(cid);
}

void BuildingTagLogic::HideBuildingTag() {
  // The slot is zeroed as it is read, so a second call passes 0 and not the id of a plate already
  // put away.
  TagTools::HideIfShown(std::exchange(*s_buildingTagSerialId, 0));
}

void BuildingTagLogic::OnShow(const Ref<BuildingTagData>& data) {
  // The special buildings open something of their own.
  if (IsSpecialBuilding(data->BuildingCid)) return HideEntity();
  const std::string name = TileCfg::Instance().GetName(data->BuildingCid);
  if (name.empty()) return HideEntity();
  Find<Text>("backGround/Text")->SetText(name);
  _showTime = kShowSeconds;
  GetNode()->SetPosition(WorldUtil::CellPos2WorldPos(data->BuildingEvent->GetModel()->cellPos));
  GetNode()->SetLocalScale(kWorldScale);
  RebuildLayout(Find("backGround"));
}

void BuildingTagLogic::OnUpdate(float elapseSeconds, float) {
  // The time is tested before it is reduced, so the plate goes on the update after it ran out.
  if (_showTime <= 0 || !Data()->BuildingEvent) return HideEntity();
  _showTime -= elapseSeconds;
}

void BuildingTagLogic::SubscribeEvent(EventSystem& events) {
  const EventHandler hide{this, &BuildingTagLogic::HideEntity};
  events.Listen(LocalMessageType::OnMapTapEvent, hide, WorldController::Instance());
  events.Listen(LocalMessageType::OnMainCamaraMove, hide);
  events.Listen(LocalMessageType::OnRemoveBuildingLock, hide);
}

}  // namespace thornvale
