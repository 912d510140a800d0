// Where a task's go-to takes the player: a building on the map, the farm store, a view.
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "config/farm_store_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/log.h"
#include "farm/store/skip_farm_store_data.h"
#include "guide/arrow_helper.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "tables/Farm.h"
#include "tables/FarmStore.h"
#include "tables/MainTask.h"
#include "tasks/handlers/task_kinds.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale::task_goto {
namespace {

constexpr int kOrderBoard = 822101;
constexpr int kFireBuilding = 43050242;
constexpr int kIslandBoat = 43080012;
constexpr int kShipOrder = 823001;
constexpr int kShipOrderOld = 823101;
constexpr int kEraBuilding = 800101;
constexpr char kFeaturesView[] = "FeaturesView";
constexpr int kBuildButton = -5;
constexpr float kArrowSeconds = 4;

bool IsPlaced(int cid) { return ArrowHelper::GetCellPosByBuildingId(cid) != Vec3i(); }

bool ArrowAtBuilding(int cid, const ArrowSetting& setting) {
  return ArrowHelper::Handle_To_Ground_Only(cid, setting, true, false);
}

bool OpenStoreOn(int cid) {
  const Ref<FarmStore_Level> row = FarmStoreCfg::Instance().GetfarmStoreByCid(cid);
  if (!row) return false;
  OpenView("FarmStoreView", SkipFarmStoreData(row->tab, cid, row));
  return true;
}

Ref<BuildingData> OwnBuilding(int cid) {
  return Injected<IBuildingDataModule>()->GetBuildingByCid(cid, false);
}

// A camera glide to the building's middle, and the building arrow there.
void GlideToBuilding(const BuildingData& building) {
  const Vec3 centre = BuildingUtils::GetBuildingCenterWorldPos(building.Cell(), building.cid);
  CameraController::Instance()->SmoothMove(
      centre, 0.5f, {kNoOwner, [centre] {
                       ArrowHelper::Handle_To_Ground_Only(centre, ArrowSetting::BuildingSetting(0),
                                                          std::nullopt, false);
                     }});
}

}  // namespace

bool ToBuilding(int cid, bool toStore) { return Skip::Helper()->SkipToBuilding(cid, toStore); }

bool Planting(KindTaskHandler&, int id) {
  Skip::Helper()->SkipFarmWithItemId(id, false);
  return true;
}

bool GetItem(KindTaskHandler& handler, int id) {
  if (Skip::Helper()->SkipWithItemId(id, true, false, false)) return true;
  handler.FixBuildingCheckError();
  return false;
}

bool ProcessedGoods(KindTaskHandler&, int id) {
  Skip::Helper()->SkipWithItemId(id, true, true, false);
  return true;
}

bool BuildBuilding(KindTaskHandler&, int id) {
  if (!OpenStoreOn(id))
    ArrowHelper::Handle_To_UI_Only(kFeaturesView, kBuildButton,
                                   ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  return true;
}

bool Order(KindTaskHandler&, int) {
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) {
    Tip::TL("lxb_tiaozhuan_03");
    return false;
  }
  ArrowAtBuilding(kOrderBoard, ArrowSetting::BuildingSetting(0));
  return true;
}

// A building that should stand on the map: a ruin to repair, or one to upgrade.
bool StandingBuilding(KindTaskHandler& handler, int id) {
  const bool upgrade = handler.Kind() == TaskType::BuildingUpgrade;
  if (IsPlaced(id)) {
    const ArrowSetting setting = upgrade ? ArrowSetting::DelayedTimeSetting(kArrowSeconds)
                                         : ArrowSetting::BuildingSetting(0);
    if (ArrowAtBuilding(id, setting)) return true;
    handler.FixBuildingCheckError();
    return false;
  }
  if (handler.Kind() == TaskType::Ruin && OpenStoreOn(id)) return true;
  handler.FixBuildingCheckError();
  return handler.Kind() == TaskType::BuildGiftType;
}

bool BuildRoad(KindTaskHandler&, int) {
  ArrowHelper::Handle_To_UI_Only("hud_main", -1);
  return true;
}

bool ClickBuilding(KindTaskHandler& handler, int id) {
  if (ToBuilding(id, false)) return true;
  handler.FixBuildingCheckError();
  return false;
}

bool PopulationHouse(KindTaskHandler&, int) { return Skip::Helper()->SkipToPopulationHouseRuin(); }

bool Feed(KindTaskHandler&, int id) {
  for (const Ref<Farm_FarmData>& row : Farm_FarmData::All()) {
    if (row->ProductGoodId != id) continue;
    ArrowAtBuilding(row->FarmId, ArrowSetting::DelayedTimeSetting(kArrowSeconds));
    return true;
  }
  return false;
}

bool ShipOrder(KindTaskHandler&, int) {
  Ref<BuildingData> building = OwnBuilding(kShipOrder);
  if (!building) building = OwnBuilding(kShipOrderOld);
  if (!building) {
    Tip::TL("tip_no_channel_get");
    return false;
  }
  GlideToBuilding(*building);
  return true;
}

bool OffersCurrencyGoTo(const KindTaskHandler& handler) {
  const Ref<MainTask_Data> row = handler.Row();
  return row && TryParseInt(row->TargetId) == static_cast<int>(CurrencyType::Co);
}

// Coins come from the order board: the arrow there when it stands, else its store.
bool CurrencyAdd(KindTaskHandler&, int id) {
  if (id != static_cast<int>(CurrencyType::Co)) return false;
  if (IsPlaced(kOrderBoard)) {
    ArrowAtBuilding(kOrderBoard, ArrowSetting::BuildingSetting(0));
    return true;
  }
  return OpenStoreOn(kOrderBoard);
}

bool EraBuilding(KindTaskHandler&, int) { return ToBuilding(kEraBuilding, false); }

bool FireBuilding(KindTaskHandler&, int) {
  ArrowAtBuilding(kFireBuilding, ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  return true;
}

bool IslandBoat(KindTaskHandler&, int) {
  ArrowAtBuilding(kIslandBoat, ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  return true;
}

bool Nowhere(KindTaskHandler&, int) { return false; }

// The row's UIKey: a view key, and maybe "_" and one argument.
bool ViewKey(KindTaskHandler& handler, int) {
  const Ref<MainTask_Data> row = handler.Row();
  if (!row) return false;
  const bool recheck = handler.Kind() == TaskType::OpenFrame;
  const auto fail = [&] {
    if (recheck) handler.FixBuildingCheckError();
    return false;
  };
  try {
    const std::string key = Trim(row->UIKey);
    if (key.empty()) {
      Log::Warning("{0}.GotoTip(): TaskId:{1}, UIKey is null or empty!", EnumName(handler.Kind()),
                   row->id);
      return fail();
    }
    const std::vector<std::string> parts = Split(key, '_');
    if (parts.front().empty()) return fail();
    const auto ui = Game::UI();
    if (parts.size() == 1) {
      if (!ui->IsOpened(parts[0])) OpenView(parts[0]);
      return true;
    }
    const std::optional<int> bind = TryParseInt(parts[1]);
    if (!bind) {
      OpenView(parts[0], parts[1]);
      return true;
    }
    if (!ui->IsOpened(parts[0])) OpenView(parts[0]);
    ArrowHelper::Handle_To_UI_Only(parts[0], *bind,
                                   ArrowSetting::DelayedTimeSetting(kArrowSeconds));
    return true;
  } catch (const std::exception& error) {
    Log::Warning("{0}.GotoTip() taskId:{1} error:{2}", EnumName(handler.Kind()), row->id,
                 error.what());
    return fail();
  }
}

bool HudArrow(KindTaskHandler&, int) {
  ArrowHelper::Handle_To_UI_Only(kFeaturesView, 1000,
                                 ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  return true;
}

}  // namespace thornvale::task_goto
