#include "buildings/tags/building_tag.h"

#include "buildings/building_event.h"
#include "buildings/tags/tag_tools.h"
#include "config/tile_cfg.h"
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

bool IsExpendBuilding(int cid) {
  // No default, so that the compiler tells of a special building that is missing here.
  switch (static_cast<CConst::BuildingIds>(cid)) {
    using enum CConst::BuildingIds;
      // clang-format off
    case Incubator: case Farm_Plant: case Farm_HuaFeiChang:
    case Farm_GuoJiangWu: case Farm_ShaLaWu: case Farm_KuaiCanDian:
    case Farm_XiCanWu: case Farm_CaFeiWu: case Farm_DanGaoDian:
    case Farm_WuqiGongFang: case Farm_GongYiZuoFang: case Farm_GongYiZuoFang2:
    case Farm_MuGongWu: case Farm_CaiFengDian: case Farm_ShiqiGongFang:
    case Farm_YueqiGongFang: case Farm_JiajuGongfang: case Farm_ShenShengShuWu:
    case Farm_Ronglu: case Farm_COW: case Farm_LingShiDian:
    case Famr_ZhiTangFang: case Farm_FengNiaoDanWu: case Farm_MailBuilding:
    case Farm: case Farm_YangJuan: case Farm_NiuPeng:
    case Farm_NiuPengNew: case RuinFarmFire: case RuinFarm:
    case WAREHOUSE: case PaidWareHouse: case IQMail:
    case PhotoAlbum: case IronMineHole: case SilverMineHole:
    case GoldMineHole: case GrandpaCottage: case Pier:
    case PierBase: case Grass: case TreeStump:
    case ExploreBuilding: case AIRPORT: case Mine:
    case Null: case MergeGame: case Bridge:
    case LightHouse: case BrokenLightHouse: case ActivityCenter:
    case PaidWarehouseBase: case TurnTable:
    case Market: case Dyehouse: case ElvesBeggingPier:
    case ElvesBeggingPierBase: case SpecialMiWuHua: case Mail:
    case ChangeName: case VacantDoor: case UnRepairBridge:
    case MagicPotBuilding: case GetHeroBuilding: case Farm_ViBuild:
    case GenieWish:
      // clang-format on
      return true;
  }
  return false;
}

}  // namespace

void BuildingTagLogic::ShowBuildingTag(const std::string& buildingSid, int buildingCid,
                                       const Handle<BuildingEvent>& buildingEvent) {
  HideBuildingTag();
  const auto data = MakeRef<BuildingTagData>();
  data->BuildingSid = buildingSid;
  data->BuildingCid = buildingCid;
  data->BuildingEvent = buildingEvent;
  *s_buildingTagSerialId = ShowEntity<BuildingTagLogic>(EntityUtilKeys::KeyBuildingTag, data);
}

void BuildingTagLogic::HideBuildingTag() {
  TagTools::HideIfShown(std::exchange(*s_buildingTagSerialId, 0));
}

void BuildingTagLogic::OnShow(const Ref<BuildingTagData>& data) {
  // The special buildings open something of their own.
  if (IsExpendBuilding(data->BuildingCid)) return HideEntity();
  const std::string name = TileCfg::Instance().GetName(data->BuildingCid);
  if (name.empty()) return HideEntity();
  Find<Text>("backGround/Text")->SetText(name);
  _showTime = kShowSeconds;
  GetNode()->SetPosition(WorldUtil::CellPos2WorldPos(data->BuildingEvent->GetModel()->cellPos));
  GetNode()->SetLocalScale(kWorldScale);
  RebuildLayout(Find("backGround"));
}

void BuildingTagLogic::OnUpdate(float elapseSeconds, float) {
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
