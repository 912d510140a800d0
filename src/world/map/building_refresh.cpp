// Drawing the buildings from their records, picking one up, tapping one, and the drags of seeds and
// sickles over the crop plots.
#include "buildings/building_arrow_up.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_feeds.h"
#include "buildings/building_manager.h"
#include "buildings/building_total_data.h"
#include "buildings/building_utils.h"
#include "buildings/tags/building_limited_time_tag.h"
#include "buildings/tags/building_tip_tag.h"
#include "buildings/unveiling/building_dispose.h"
#include "buildings/unveiling/building_tweens.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "devtools/is_gm.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "edit/views/panel_edit_one_building.h"
#include "farm/crops/crop_batches.h"
#include "farm/crops/farm_event.h"
#include "farm/crops/plant_data_module.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "launch/request_data.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/BuildingGift.h"
#include "tables/BuildingLock.h"
#include "tables/Crop.h"
#include "tables/Ground.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

// The full refresh passes over records marked idle, except those of this id, which it draws like
// the rest.
constexpr int kIdleButShown = 835101;
constexpr char kLoadingText[] = "Loading_Building";
// Placing the buildings moves the loading bar from 0.85 to 0.95: with half of the records done it
// stands at 0.85 + 0.1 * 0.5 = 0.9.
constexpr float kBarFrom = 0.85f;
constexpr float kBarSpan = 0.1f;
// Buildings placed between two frames.
constexpr int kPerFrame = 500;
// Batch sizes of the refresh that takes a flag. With 100 real buildings, none of them fences, it
// waits after the 40th and the 80th, and the last 20 go without a wait.
constexpr int kRealPerFrame = 40;
constexpr int kSimulatedPerFrame = 5;
// A collect group is a kind of lock that is opened piece by piece.
constexpr int kCollectLockType = 1;

Ref<Ground_tile> RowOf(int cid) { return TileCfg::Instance().GetCfgDataById(cid); }

void ShowBuildingProgress(float progress) {
  LoaderBarUI::SendDownloadParam(kBarFrom + kBarSpan * progress, kLoadingText, 0);
}

void LetUnveilingCollect() {
  if (BuildingDisposeContext::IsShenlingdao() && BuildingTweens::current())
    BuildingTweens::current()->SetBuildings();
}

// Finds the building by its sid, so the record has to be drawn before this is called. A record
// whose building is not found, or that has no limited-time data, gets no tags.
void ShowLimitedTimeTags(const BuildingData& record) {
  const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(record.sid);
  if (!building) return;
  const Ref<BuildingLimitedTimeData> limited = BuildingDataModule()->GetLimitedTimeData(record.sid);
  if (!limited) return;
  const Handle<Node> object = building->GetNode();
  BuildingLimitedTimeTagLogic_Duplicate::ShowBuildingLimitedTag(object, record.sid, limited,
                                                                building, true);
  BuildingTipTagLogic_Duplicate::ShowBuildingLimitedTag(object, record.sid, limited, building,
                                                        true);
}

}  // namespace

Task<> World::InternalRefreshBuilding() {
  // The records are copied because the coroutine sleeps between batches, and a change to the
  // module's map in that time could break a walk over the map itself.
  std::vector<Ref<BuildingData>> records;
  for (const auto& [sid, record] : BuildingDataModule()->GetAllBuildingDates())
    records.push_back(record);
  const size_t total = records.size();
  // An island without buildings must still lock its locked ground again.
  if (total == 0) {
    _freeMapFlag = false;
    co_return;
  }
  int placed = 0;
  // index counts each record looked at, placed only those drawn. The first moves the bar and the
  // second decides when to wait: with 100 idle records ahead of 1100 drawn ones, the first wait
  // comes at index 600 and shows 600 / 1200.
  size_t index = 0;
  for (const Ref<BuildingData>& record : records) {
    ++index;
    if (record->isIdle && record->cid != kIdleButShown) continue;
    const Ref<Ground_tile> row = RowOf(record->cid);
    if (!row) continue;
    SetBuildingTile(record, false);
    InitCollectDatas(row, record);
    if (++placed % kPerFrame == 0) {
      co_await NextFrame();
      ShowBuildingProgress(static_cast<float>(index) / static_cast<float>(total));
    }
  }
  // The groups are complete only after the loop. PlayCloseSpine asks whether all entries of a
  // group have ended, and half a group could give a different answer.
  LetUnveilingCollect();
  PlayCloseSpine();
  // While the flag is up CheckPos lets locked cells through, so it comes down only when the last
  // record is done.
  _freeMapFlag = false;
}

Task<> World::InternalRefreshBuilding(bool realBuilding) {
  // Another city's scene takes the real buildings only. Past this check, the pass for simulated
  // ones also takes _freeMapFlag down, even when it finds no records, while a real pass leaves the
  // flag alone.
  if (Utility::IsOtherCityScene() && !realBuilding) co_return;
  const std::vector<Ref<BuildingData>> records =
      BuildingDataModule()->GetAllBuildingDates(!realBuilding);
  if (records.empty()) {
    if (!realBuilding) _freeMapFlag = false;
    co_return;
  }
  const int perFrame = realBuilding ? kRealPerFrame : kSimulatedPerFrame;
  int placed = 0;
  for (const Ref<BuildingData>& record : records) {
    const Ref<Ground_tile> row = RowOf(record->cid);
    if (!row) continue;
    SetBuildingTile(record, false);
    // Fences are drawn but not counted, so they neither bring on a wait nor move the bar. Of 100
    // real records with 20 fences the count ends at 80 and the bar at 0.85 + 0.1 * 0.8 = 0.93.
    if (TileCfg::Instance().IsFence(row->ID)) continue;
    if (++placed % perFrame == 0) co_await NextFrame();
    if (realBuilding)
      ShowBuildingProgress(static_cast<float>(placed) / static_cast<float>(records.size()));
  }
  if (!realBuilding) _freeMapFlag = false;
}

void World::UpdateBuildingFromData(const std::vector<std::string>& listSid) {
  for (const std::string& sid : listSid) {
    if (const Ref<BuildingData> record = BuildingDataModule()->GetBuilding(sid))
      SetBuildingTile(record, false);
  }
}

void World::UpdateBuildingFromData(Rect rect, bool isJump) {
  for (const Ref<BuildingData>& record : BuildingDataModule()->GetBuildingInRect(rect))
    SetBuildingTile(record, isJump);
}

// Clears by the record's present x and y, so this suits a building that changes where it stands.
// If the record had already moved, the cells cleared would be the new ones.
void World::ChangeBuildingTile(Ref<BuildingData> data) {
  OnRecoveryBuilding(Vec3i(data->x, data->y, 0), true);
  SetBuildingTile(data, false);
}

void World::ClearAndUpdateBuilding(Rect rect, bool isJump) {
  ClearRectBuilding(rect);
  UpdateBuildingFromData(rect, isJump);
}

// Also what comes with new buildings: their groups and tags, the data of gifts and monsters, and
// the satisfaction that they bring.
void World::ClearAndUpdateBuilding(const Cells& v3List, bool isJump) {
  // Clearing comes first, since it goes by the cells and would otherwise take away what the loop
  // below draws.
  ClearRectBuilding(v3List);
  const std::vector<Ref<BuildingData>> records = BuildingDataModule()->GetBuildingInRect(v3List);
  int satisfaction = 0;
  bool giftFound = false;
  for (const Ref<BuildingData>& record : records) {
    SetBuildingTile(record, isJump);
    giftFound = giftFound || BuildingGift_MainCity::Get(record->cid);
    if (const Ref<Ground_tile> row = RowOf(record->cid)) {
      satisfaction += row->Satisfaction;
      InitCollectDatas(row, record);
    }
    ShowLimitedTimeTags(*record);
  }
  PlayCloseSpine();
  BuildingFeeds::Instance().RequestForAny(records);
  if (giftFound)
    RequestData::RequestGiftBuildingInfo(GameApp::Resolve<IInstanceDataModule>()->InstanceId());
  // The satisfaction is summed and dropped once: buildings worth 5, 0 and 10 give a single drop of
  // 15, and a sum of zero gives none.
  if (satisfaction > 0) {
    DropHelper::Drop(DropSetting(CurrencyType::Satisfaction, satisfaction, false), {});
  }
  if (BuildingDisposeContext::IsShenlingdao() && BuildingTweens::current())
    BuildingTweens::current()->SetBuildings(records);
}

// Puts a record into the group of each of its tags, for PlayCloseSpine to judge. Tags 3, 0 and 7
// give entries in groups 3 and 7, each an object of its own. A record stays out if its sid
// contains '-', or if its lock is of another type or has no collect data.
void World::InitCollectDatas(TileRow groundTile, Ref<BuildingData> data) {
  const std::vector<int> tags = WorldUtility::GetTags(groundTile);
  if (tags.empty() || data->sid.find('-') != std::string::npos) return;
  const Ref<BuildingLock_tile> lock = BuildingLock_tile::Get(data->cid);
  if (!lock || lock->type != kCollectLockType || lock->collectData.empty()) return;
  CollectBuildings& groups = BuildingDataModule()->GetCollectBuildDatas();
  for (const int tag : tags) {
    if (tag == 0) continue;
    groups[tag].push_back(MakeRef<BuildingTotalData>(data, groundTile, lock));
  }
}

// The buildings answer at once and may change the groups, so the walk is over a copy.
void World::PlayCloseSpine() {
  const CollectBuildings groups = BuildingDataModule()->GetCollectBuildDatas();
  for (const auto& [tag, group] : groups) {
    // Settled before the group's first event goes out, because the copy shares its entries with
    // the module and a listener could change isEnd midway. One open entry among three makes all
    // three get the stop event.
    const bool ended = std::ranges::all_of(group, [](const auto& entry) { return entry->isEnd; });
    for (const Ref<BuildingTotalData>& entry : group) {
      Game::Event().Dispatch(ended ? LocalMessageType::CollectMultiPlayCloseSpine
                                   : LocalMessageType::CollectMultiPlayStopSpine,
                             entry);
    }
  }
}

void World::RecoverUnLockBuildingByBuildingType(int buildingType) {
  // The origins are gathered first and recovered in one call, so that the records are not changed
  // while they are being walked.
  Cells origins;
  for (const auto& [sid, record] : BuildingDataModule()->GetAllBuildingDates()) {
    const Ref<Ground_tile> row = RowOf(record->cid);
    const Vec3i origin(record->x, record->y, 0);
    const int packed = _buildingPos.Get(origin.x, origin.y);
    if (row && row->buildingType == buildingType && packed > 0 && !IsLockTile(origin, false) &&
        BuildingManager::GroundDataCanMove(origin) &&
        BuildingUtils::GetBuildingModelByCellpos(WorldUtil::Int2Pos(packed)))
      origins.push_back(origin);
  }
  OnRecoveryBuilding(origins, false);
}

void World::OnEditBuilding(Vec3 worldPos) {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(worldPos);
  if (!HasBuilding(cell)) return;
  // The packed value holds both the origin and the turn flag. It is read here and handed on,
  // because PickUp needs it to take the building off its cells.
  const int packed = _buildingPos.Get(cell.x, cell.y);
  const Vec3i origin = WorldUtil::Int2Pos(packed);
  const int tileId = GetTileId(Layer::Building, origin);
  if (tileId < 1) return;
  const Handle<BuildingEvent> building = GetBuildingEvent(cell);
  const Ref<BuildingModel> model = building ? building->model : nullptr;
  if (model && model->sid == CConst::FARM_STORE_SIMUL_SID) return;
  // The lambda keeps copies, since it may run after this method has returned. The model can still
  // be null here, and PickUp then does nothing.
  BuildingArrowUp::ShowArrow2Do(origin, {this, [this, origin, packed, tileId, model] {
                                           PickUp(origin, packed, tileId, model);
                                         }});
}

// Once the arrow has played. The building comes off its cells and waits in the editor's hand.
void World::PickUp(Vec3i origin, int packed, int tileId, Ref<BuildingModel> model) {
  if (!model) return;
  const Ref<Ground_tile> row = RowOf(model->cid);
  if (!row)
    throw std::runtime_error(Format("Recover building '{0}' is not groundData", model->cid));
  const bool turned = WorldUtil::Int2TurnFlag(packed);
  // In the other modes the building is taken off and hidden all the same, but no panel opens and
  // no event is sent.
  const bool normal = EditModeManager::Instance().CurrentMode() == CConst::EditMode::Normal;
  // While the editor cannot open, the building stays where it is.
  if (normal && !panel_editOneBuilding::CanOpen()) return;
  TempBuildingData::Ready();
  RemoveBuilding(origin, row->Row, row->Col, model->isTurn, packed);
  if (normal) {
    panel_editOneBuilding::Open(tileId, model->sid, WorldUtil::CellPos2WorldPos(origin), origin,
                                false, turned);
    Game::Event().Dispatch(LocalMessageType::CC_OnBuildingPutup);
  }
  HideBuilding(origin);
}

// The event carries the building's origin, not the cell under the finger. False means that the
// cell is bare or that a guide holds the tap back, and then no event goes out.
bool World::OnTapBuilding(Vec3 pos) {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(pos);
  if (_buildingPos.Get(cell.x, cell.y) <= 0) return false;
  const Vec3i origin = GetBuildingRealPos(cell);
  if (GuideInterceptTap(GetBuildingId(origin))) return false;
  Game::Event().Dispatch(LocalMessageType::OnBuildingClickEvent, origin);
  return true;
}

// True means that the tap is to be dropped. A guide that names building 1200 stops a tap on 1300
// and lets one on 1200 through; a guide that names none stops nothing, and neither does any guide
// in GM mode.
bool World::GuideInterceptTap(int buildingCid) {
  if (!Game::Guide()->HasGoingGuide() || IsGM::Get()) return false;
  const std::optional<int> allowed = Game::Guide()->GetAvailableBuildingID();
  return allowed && buildingCid != *allowed;
}

// The plot under the finger, unless it lies on locked ground.
Handle<BuildingEvent> World::PlotAt(Vec3 position) {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(position);
  if (IsLockTile(cell, false)) return nullptr;
  const Handle<BuildingEvent> building = GetBuildingEvent(GetBuildingRealPos(cell));
  return building && building->model && building->model->cid == kCropPlotCid ? building : nullptr;
}

// Each plot at most once in one drag.
void World::OnCropPlantEvent(const Payload& ob) {
  const auto [position, crop] = ob.Get<FarmCropPos>();
  const Handle<BuildingEvent> plot = PlotAt(position);
  if (!plot || !crop) return;
  const std::string sid = plot->model->sid;
  if (!TempPlantData::CanPlant(sid) || std::ranges::count(cropSidList, sid) > 0) return;
  const Handle<FarmEvent> farm = plot->GetNode()->Get<FarmEvent>();
  if (!farm || farm->HasCrop()) return;
  // During a guide the plot is reported and stays off the list, so on a later pass CanPlant and
  // HasCrop decide, not the list.
  if (Game::Guide()->HasGoingGuide()) {
    Game::Sdk()->WheateDragLog(static_cast<int>(WheateHandlerEnum::OnDrag), crop->ID);
  } else {
    cropSidList.push_back(sid);
  }
  farm->Plant(crop, false);
}

void World::OnCropReapEvent(Vec3 position) {
  const Handle<BuildingEvent> plot = PlotAt(position);
  if (!plot || !TempReapData::CaReap(plot->model->sid)) return;
  const Handle<FarmEvent> farm = plot->GetNode()->Get<FarmEvent>();
  if (farm && farm->IsRipe()) farm->Reap(false);
}

// Adds to the running sums and does not replace them: 100 followed by -100 leaves needCoin as it
// was.
void World::SetCoinAndDi(int coinValue, int diValue) {
  needCoin += coinValue;
  needDi += diValue;
}

}  // namespace thornvale
