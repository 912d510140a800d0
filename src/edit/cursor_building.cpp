#include "edit/cursor_building.h"

#include <algorithm>
#include <limits>

#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_util.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "config/tile_cfg.h"
#include "core/game.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "devtools/is_gm.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "player/user_data_module.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service_extension.h"
#include "social/visit_data.h"
#include "tables/BuildingBoom.h"
#include "tables/FarmBuff.h"
#include "tables/Ground.h"
#include "tables/Guide2.h"
#include "ui/sequence/sequence_line_service.h"
#include "util/node_extensions.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/objects/boom_utility.h"
#include "world/objects/fence_contrller.h"
#include "world/on_tap_down.h"
#include "world/scenery/map_marks.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kButtonBar[] = "Prefab/Cursor/cursorBuildingBtns";
constexpr char kSimulatedSid[] = "999999";
constexpr float kBarScale = 0.6f;
// Where the copy button stands in the bar at least, and how far above a picture's top its middle.
constexpr float kCopyLowest = 1.6f;
constexpr float kCopyClearance = 0.7f;
constexpr char kPlacingGuide[] = "initguide2_3";
// How far the buttons of a building let go stand inside the screen's edge, in world units, and how
// long the camera takes to bring them there.
constexpr float kButtonRoom = 0.3f;
constexpr float kButtonSlack = 0.1f;
constexpr float kButtonsIntoViewTime = 0.3f;
// How far the building stands from the point that it is moved to, once put on the cell there.
constexpr Vec2 kCellSnap{0.5f, 0.5f};
constexpr char kGuideArrow[] = "Prefab/cursorBuilding/FarmGuideArrow";
constexpr const char* kArrows[] = {
    "arrowLeftButton", "arrowRightButton", "arrowUpButton",
    "arrowDownButton"};  // The buttons' places are in cells of a larger map.

struct Shown {
  Handle<CursorBuilding> simGo;
  int cursorSerialId = 0;
  bool isCursorBuildingGeneral = false;
  bool initTurnFlag = false;
};
constinit RunLocal<Shown> shown;

bool InGuide() { return Game::Guide()->HasGoingGuide(); }

std::string CursorTemplate(const Ground_tile& row, bool turned) {
  const bool swap = turned && row.Row != row.Col;
  return Format("Prefab/Cursor/cursor{0}{1}Building", swap ? row.Col : row.Row,
                swap ? row.Row : row.Col);
}

// A bought building has no sid of its own: it is named by its kind.
// The cursor draws above everything on the island, its orders lifted past those of the map.
constexpr int kLiftedOrder = 30000;
constexpr int kLiftBelow = 1999;

// A figure's renderer goes one step above the picture it stands on.
void LiftAboveTheGround(Handle<Node> node) {
  SetSortLayer(node, "GridTop");
  for (const auto& renderer : node->GetAllInChildren<Renderer>(Include::Inactive)) {
    if (renderer->sortingOrder <= kLiftBelow) renderer->sortingOrder += kLiftedOrder;
    if (renderer->GetNode()->Get<Skeleton>()) ++renderer->sortingOrder;
  }
}

// Kinds whose figure goes on moving in hand; every other hangs still while it is carried.
constexpr int kIdlingInHand[] = {818101, 821101, 834101, 52000133};

bool IdlesInHand(const Ground_tile& row) {
  return row.PlayIdle == 1 || std::ranges::count(kIdlingInHand, row.ID) > 0;
}

std::string KindKey(const Ground_tile& row) {
  return std::to_string(row.same != 0 ? row.same : row.ID);
}

float Tuning(Handle<Node> asset, std::string_view key, float fallback = 1) {
  return asset ? SerializableData::GetFloat(asset, key, fallback) : fallback;
}

bool IsHeldInHand() {
  using enum CConst::EditMode;
  const auto mode = EditModeManager::Instance().CurrentMode();
  return mode == ReadyEdit_OneBuilding || mode == BatchBuilding_OneBuilding || mode == OneBuilding;
}

// Eased by the tuning's curve when it has one.
Ref<Tween> Eased(Ref<Tween> tween, Handle<Node> tuning, std::string_view curve) {
  if (const auto ease = SerializableData::GetCurve(tuning, curve)) tween->SetEase(*ease);
  return tween;
}

// The building squashes a little as it lands.
void PlayLanding(Handle<Node> building) {
  const auto curve =
      Injected<IResourcesService>()->TryLoadAsset<Node>("Prefab/Curve/BuildingFallCure");
  if (!building || !curve) return;
  const Vec3 squash = SerializableData::GetVector(curve, "Anim1", Vec3(1));
  const float back = Tuning(curve, "Anim2Time", 0.15f);
  Eased(TweenScale(building, squash, Tuning(curve, "Anim1Time", 0.1f)), curve, "Anim1Curve")
      ->OnComplete({kNoOwner, [building, back, curve] {
                      Eased(TweenScale(building, 1.0f, back), curve, "Anim2TimeCurve");
                    }});
}

// The tuning's pose at the start or the end of the rise. A tuning without offsets leaves the
// picture on its cells.
RisePose ReadPose(Handle<Node> curve, std::string_view scale, std::string_view offsetY,
                  std::string_view rotation) {
  return {.scale = Tuning(curve, scale),
          .height = Tuning(curve, offsetY, 0),
          .angles = curve ? SerializableData::GetVector(curve, rotation) : Vec3(0)};
}

RisePose Between(const RisePose& from, const RisePose& to, float share) {
  return {.scale = glm::mix(from.scale, to.scale, share),
          .height = glm::mix(from.height, to.height, share),
          .angles = glm::mix(from.angles, to.angles, share)};
}

Handle<Node> Spawned(int serialId) {
  const auto entity = Injected<IEntityService>()->GetEntity(serialId);
  return entity ? entity->GetNode() : Handle<Node>();
}

}  // namespace

Handle<CursorBuilding> CursorBuilding::CreateOne(int cid, const std::string& sid, Vec3 worldPos,
                                                 Vec3i realPos, bool deleteWhenCancel,
                                                 bool isTurnCreateOne, bool isTurn) {
  const auto row = Ground_tile::Get(cid);
  if (!row) throw std::runtime_error(Format("No Ground_tile row for the cursor of {0}", cid));
  shown->cursorSerialId = ShowDefaultEntity(CursorTemplate(*row, isTurn));
  const Handle<Node> object = Spawned(shown->cursorSerialId);
  if (!object) return {};
  // The steps of the line wait while the cursor is shown; a cursor that never appeared holds none.
  if (!InGuide()) Game::Sequence()->InsertPlaceholder("", SequenceLineChunkGroupType::Other);
  const auto cursor = object->GetOrAdd<CursorBuilding>();
  cursor->SetSortOrder(object);
  shown->simGo = cursor;
  cursor->building = object->Find("marker");
  cursor->InitTiles();
  cursor->Init(sid, row, worldPos, realPos, deleteWhenCancel, isTurn, isTurnCreateOne);
  return cursor;
}

bool CursorBuilding::IsCursorBuildingGeneral() { return shown->isCursorBuildingGeneral; }

Handle<CursorBuilding> CursorBuilding::Current() {
  return shown->cursorSerialId > 0 ? shown->simGo : Handle<CursorBuilding>();
}

void CursorBuilding::Recove() {
  if (const auto cursor = Current()) cursor->OnCencelBtnClick();
}

void CursorBuilding::PutBackTheOneInHand() {
  if (const auto cursor = Current()) cursor->PutBack();
}

void CursorBuilding::Remove() {
  if (shown->cursorSerialId <= 0) return;
  // The buttons go also when an answer comes, as the one to a purchase's tick does: a quick second
  // click meant for them would reach what they stood over.
  if (const auto cursor = Current(); cursor && cursor->PointerIsOnTheButtons())
    OnTapDown::NoteGoneFromUnderThePointer();
  Injected<IEntityService>()->HideEntity(std::exchange(shown->cursorSerialId, 0));
  Game::Sequence()->RemovePlaceholder("");
}

void CursorBuilding::Init(const std::string& _sid, Ref<Ground_tile> row, Vec3 pos, Vec3i realPos,
                          bool _deleteWhenCancel, bool isTurn, bool isTurnCreateOne) {
  shown->isCursorBuildingGeneral = true;
  sid = _sid;
  turnFlag = isTurn;
  deleteWhenCancel = _deleteWhenCancel;
  for (const LocalMessageType id :
       {LocalMessageType::OnTouchMoveWhenOneBuildingEdit, LocalMessageType::OnOneBuildingConfirm,
        LocalMessageType::OnOneBuildingCancel, LocalMessageType::OnOneBuildingRemove,
        LocalMessageType::CC_OnTouchMoveWhenOneBuildingEdit, LocalMessageType::FarmStoreCancelBuy,
        LocalMessageType::CC_GUIDE_START_CAMERA}) {
    BindEvent(id);
  }
  cfgData = std::move(row);
  initPos = realPos;
  _lastBeBombEvents.clear();
  _lastBeBuffEvents.clear();
  _buttonsSeenAt.reset();
  // Buildings that take buffs are placed seeing where the buffs of others reach.
  if (!BuffUtil::IsBuffBuilding(cfgData->ID)) BuffUtil::ShowAllBuffBuildingCursor();
  if (!isTurnCreateOne) shown->initTurnFlag = isTurn;
  pos = GuideStartPosition().value_or(pos);
  // A cursor taken again from the pool hangs no higher than its rise makes it.
  lift = 0;
  DropBuilding::UpdatePrefab(pos);
  SetTilePos(pos);
  UpdateCollider2D();
  DoLiftCurveAnim();
  if (const auto marker = building ? building->Get<SpriteRenderer>() : nullptr) {
    marker->SetSprite(ResourceServiceExtension::LoadSprite(WorldUtil::cfgType2ImgPath(cfgData->tp) +
                                                           cfgData->Icon));
  }
  SetTilesState();
  StartColorChange();
}

// A guide step may name the cell where the building starts.
std::optional<Vec3> CursorBuilding::GuideStartPosition() const {
  const auto guide = InGuide() ? Game::Guide()->GetCurRunningGuideData() : nullptr;
  const auto parts = guide ? Split(guide->SpawnBuildingPoint, '|') : std::vector<std::string>{};
  if (parts.size() != 2) return std::nullopt;
  const auto x = TryParseInt(parts[0]);
  const auto y = TryParseInt(parts[1]);
  const auto world = World::Current();
  if (!x || !y || (*x == 0 && *y == 0) || !world) return std::nullopt;
  const Vec3 position = WorldUtil::CellPos2WorldPos({*x, *y, 0});
  if (world->HasBuilding(position)) return std::nullopt;
  CameraController::Instance()->SmoothMove(Vec3i(*x, *y, 0), 0.3f);
  return position;
}

// The building rises as it is taken up: it grows, turns and comes off its cells, and it stays
// risen while it is carried, as each move puts it at the same height above its new cells.
void CursorBuilding::DoLiftCurveAnim() {
  if (!IsHeldInHand()) return;
  const auto curve =
      Injected<IResourcesService>()->TryLoadAsset<Node>("Prefab/Curve/CursorBuildingCurve");
  const RisePose from = ReadPose(curve, "startScale", "startOffsetY", "startRotation");
  const RisePose to = ReadPose(curve, "endScale", "endOffsetY", "endRotation");
  Rise(from);
  if (_rise) _rise->Kill();
  _rise = TweenValue(0.0f, 1.0f, Tuning(curve, "animTimes"),
                     {this, [this, from, to](float share) { Rise(Between(from, to, share)); }});
}

void CursorBuilding::Rise(const RisePose& pose) {
  GetNode()->SetLocalScale(pose.scale);
  GetNode()->SetLocalAngles(pose.angles);
  HangAbove(pose.height);
}

Handle<CursorBuilding> CursorBuilding::ChangeNewBuilding(Vec3 worldPos) {
  if (const auto held = Current()) {
    held->SetTilesState() ? held->OnBuild() : held->OnBuildinBack();
  }
  const auto world = World::Current();
  if (!world) return {};
  const Vec3 centre = world->BuildingTargetPos2CenterPos(worldPos);
  const Vec3i origin = world->GetBuildingRealPos(centre);
  const int kind = world->GetTileId(World::Layer::Building, origin);
  if (kind == -1) return {};
  const bool turned = world->BuildingIsTurn(origin);
  const std::string sid = BuildingUtils::GetSidByCellpos(origin);
  world->OnRecoveryBuilding(centre, true);
  // As a building lifted first: a quick second click is not for what stood behind it.
  OnTapDown::NoteGoneFromUnderThePointer();
  return CreateOne(kind, sid, centre, origin, false, false, turned);
}

bool CursorBuilding::IsCanCancel() const {
  const auto world = World::Current();
  return deleteWhenCancel ||
         (world && world->CheckCanCreateBuild(initPos, WorldUtil::Extent(*cfgData, turnFlag)));
}

// Back on its cell, the building is no longer counted among the stored ones.
void CursorBuilding::OnBuildinBack() {
  if (InGuide()) return;
  const auto world = World::Current();
  if (world && !deleteWhenCancel && world->SetBuildingTile(sid, cfgData, initPos, turnFlag, false))
    TempBuildingData::ReduceFromBox(sid);
  Remove();
}

// A fence carries the piece that joins the fences beside the cell; anything else its own art.
Handle<Node> CursorBuilding::SpawnArt(Vec3i cellPos) const {
  if (TileCfg::Instance().IsFence(cfgData->ID)) {
    const Handle<Node> piece = FenceContrller::Instance().GetPrefabByCellPos(cfgData->ID, cellPos);
    return piece ? Instantiate(piece, GetNode()) : Handle<Node>();
  }
  const std::string key = sid.find(kSimulatedSid) != std::string::npos ? KindKey(*cfgData) : sid;
  return Injected<IResourcesService>()->SpawnAsset(
      BuildingUtils::GetBuildingPath(key, turnFlag, false), GetNode());
}

void CursorBuilding::UpdatePrefab(Vec3i cellPos) {
  // Asked again for the same cell, the picture stays and only takes its orders back.
  if (cellPos == preRefeshCellPos) return SortInHand();
  preRefeshCellPos = cellPos;
  if (!cfgData) return;
  const auto art = SpawnArt(cellPos);
  if (!art) return;
  if (BuildingGo) BuildingGo->Destroy();
  BuildingGo = art;
  BuildingGo->SetLocalPosition({0, 0, 0});
  SetTurn();
  SetBuildingEvent();
  if (building) building->SetActive(false);
  BuildingUtils::HideEffNode(BuildingGo);
  // Neither its figure at work nor its upgrade marker shows while it is carried.
  for (const char* part : {"spineAnim", "Buildspot", "sprite/BuildF"}) {
    if (const auto node = BuildingGo->Find(part)) node->SetActive(false);
  }
  SortInHand();
  StillInHand();
  RaiseCopyButton();
}

// The picture draws from the marker's order up, each renderer keeping its own step above it and a
// figure one more. The steps are those of the template, so that sorting again changes nothing,
// though the cursor itself was lifted again meanwhile.
void CursorBuilding::SortInHand() {
  if (!BuildingGo) return;
  const auto marker = building ? building->Get<SpriteRenderer>() : nullptr;
  const int order = marker ? marker->sortingOrder : kLiftedOrder;
  SetSortLayer(BuildingGo, "GridTop");
  for (const auto& renderer : BuildingGo->GetAllInChildren<Renderer>(Include::Inactive)) {
    Handle<SortingOrderTag> authored = renderer->Get<SortingOrderTag>();
    if (!authored) {
      authored = renderer->GetNode()->Add<SortingOrderTag>();
      authored->sortingOrder = renderer->sortingOrder;
    }
    renderer->sortingOrder = order + authored->sortingOrder;
    if (renderer->GetNode()->Get<Skeleton>()) ++renderer->sortingOrder;
  }
  if (cfgData && IdlesInHand(*cfgData))
    BuildingUtils::TrySetBuilding2TileMapSortingOrder(order + 1, BuildingGo->Find("sprite"));
}

// The designers' copy button stands clear above the picture's top, so that a tall and narrow
// building, as a lamp, shows its head while it is carried.
void CursorBuilding::RaiseCopyButton() const {
  const auto bar = ButtonBar();
  const auto copy = bar ? bar->FindDeep("copyBtn") : Handle<Node>();
  const auto top = BuildingGo ? BuildingGo->FindDeep("MountPoint") : Handle<Node>();
  if (!copy || !top) return;
  const float scale = bar->WorldScale().y;
  if (scale <= 0) return;
  const float clear = (top->Position().y - bar->Position().y) / scale + kCopyClearance;
  const Vec3 at = copy->LocalPosition();
  copy->SetLocalPosition({at.x, std::max(kCopyLowest, clear), at.z});
}

// Its figure stops unless the kind idles in hand, whose picture then draws over it, and its
// diamond sparkle does not show.
void CursorBuilding::StillInHand() {
  if (!IdlesInHand(*cfgData)) {
    if (const auto figure = BuildingGo->GetInChildren<Skeleton>(Include::Inactive))
      figure->SetEnabled(false);
  }
  Handle<Node> sparkle = BuildingGo->Find("EffNode/DiamondBuffEffect");
  if (!sparkle) sparkle = BuildingGo->Find("DiamondBuffEffect");
  if (sparkle) sparkle->SetActive(false);
}

void CursorBuilding::SetTilePos(Vec3 target) {
  const Vec3 pos = WithinReachOfTheCamera(target);
  DropBuilding::SetTilePos(pos);
  const Vec3i cell = WorldUtil::WorldPos2CellPos(pos);
  if (_preCellPos != Vec3i(0) && _preCellPos == cell) return;
  _preCellPos = cell;
  FenceContrller::Instance().UpdateFence(Handle<CursorBuilding>(this), preRefeshCellPos);
  FenceContrller::Instance().UpdateCursorBuilding(Handle<CursorBuilding>(this), pos);
  if (const auto bomb = cfgData ? BuildingBoom_Data::Get(cfgData->ID) : nullptr)
    OnBombSetTilePos(bomb, cell);
  UpdateBuffStatus();
}

// A buff building makes the buildings in its reach glow; any other glows itself where a buff
// would reach it.
void CursorBuilding::UpdateBuffStatus() {
  if (!cfgData) return;
  if (_buffCursors) BuffUtil::RecycleCursor(*std::exchange(_buffCursors, std::nullopt));
  const auto record = BuildingDataModule()->GetBuilding(sid);
  const int level = record ? record->level : 1;
  _buffCursors = BuffUtil::GeneralBindRangeCursor(FarmBuffBindType::Building, cfgData->ID,
                                                  _preCellPos, turnFlag, level);
  if (!BuffUtil::IsBuffBuilding(cfgData->ID)) {
    const bool reached =
        !Injected<IBuffDataModule>()
             ->GetBuildingBuffDates(_preCellPos.x, _preCellPos.y, cfgData->ID, turnFlag)
             .empty();
    reached ? BuffUtil::ShowBrightness(BuildingGo) : BuffUtil::HideBrightness(BuildingGo);
    return;
  }
  const auto rows = BuffUtil::GetAllFarmBuffDates(FarmBuffBindType::Building, cfgData->ID, level);
  if (rows.empty()) return;
  HideBrightness();
  _lastBeBuffEvents.clear();
  for (const auto& row : rows) LightBuffTargets(row);
}

void CursorBuilding::LightBuffTargets(const Ref<FarmBuff_Data>& row) {
  const auto world = World::Current();
  const auto cells = BuffUtil::GetBuildingBindAllPoints(cfgData, row, _preCellPos, turnFlag);
  if (!world || !cells) return;
  for (const Vec3i cell : *cells) {
    const auto target = world->GetBuildingEvent(cell);
    if (!target || !target->model || std::ranges::count(_lastBeBuffEvents, target) > 0) continue;
    const auto& model = *target->model;
    if (!BuffUtil::IsCanUseBuffByBuilding(row, false, model.cellPos.x, model.cellPos.y, model.cid,
                                          model.isTurn, cells))
      continue;
    _lastBeBuffEvents.push_back(target);
    BuffUtil::ShowBrightness(target->GetNode());
  }
}

// Ends the glow of the buildings lit as buff targets, last first.
void CursorBuilding::HideBrightness() {
  for (auto it = _lastBeBuffEvents.rbegin(); it != _lastBeBuffEvents.rend();) {
    try {
      BuffUtil::HideBrightness((*it)->GetNode());
      ++it;
    } catch (const std::exception& e) {
      Log::Debug("{0}.HideBrightness() e={1}", "CursorBuilding", e.what());
      it = std::make_reverse_iterator(_lastBeBuffEvents.erase(std::next(it).base()));
    }
  }
}

// Lifts the orders of the subtree above the map's.
void DropBuilding::SetSortOrder(Handle<Node> tran) { LiftAboveTheGround(tran); }

// A bomb shows which buildings it would blow up where it stands.
void CursorBuilding::OnBombSetTilePos(const Ref<BuildingBoom_Data>& bomb, Vec3i cell) {
  ShowBombLight(false);
  _lastBeBombEvents.clear();
  const auto world = World::Current();
  if (!world) return;
  for (const std::string& target : BoomUtility::GetAroundBuildings(bomb, cell)) {
    const auto record = BuildingDataModule()->GetBuilding(target);
    const auto building = record ? world->GetBuildingEvent(record->Cell()) : nullptr;
    if (!building) continue;
    building->ShowBombLight(true, false);
    _lastBeBombEvents.push_back(building);
  }
}

// A target that is gone, or whose outline fails, leaves the list with a word in the log.
void CursorBuilding::ShowBombLight(bool isShow) {
  const auto outline = [isShow](const Handle<BuildingEvent>& target) {
    try {
      if (!target) throw std::runtime_error("the building is gone");
      target->ShowBombLight(isShow, false);
      return true;
    } catch (const std::exception& error) {
      Log::Debug("{0}.ShowBombLight() isShow={1}, e={2}", "CursorBuilding", isShow, error.what());
      return false;
    }
  };
  for (auto entry = _lastBeBombEvents.rbegin(); entry != _lastBeBombEvents.rend(); ++entry) {
    if (!outline(*entry)) *entry = {};
  }
  std::erase_if(_lastBeBombEvents, [](const auto& building) { return !building; });
}

bool CursorBuilding::CanBuilding() const { return MarkersAreFree(); }

bool CursorBuilding::SetTilesState() {
  const bool free = DropBuilding::SetTilesState();
  ShowRedCellsOverThePicture();
  SetConfirmBtnAble(free);
  for (const char* arrow : kArrows) SetArrowBtnAble(free, arrow);
  return free;
}

// The picture hides most of the footprint beneath it, and with it a cell that refuses the
// building: the red markers draw over the picture, so that the player sees why the tick is grey,
// while the green ones stay beneath it.
void CursorBuilding::ShowRedCellsOverThePicture() {
  const auto marker = building ? building->Get<SpriteRenderer>() : nullptr;
  const int below = marker ? marker->sortingOrder : kLiftedOrder;
  int above = below;
  if (BuildingGo) {
    for (const auto& renderer : BuildingGo->GetAllInChildren<Renderer>(Include::Inactive))
      above = std::max(above, renderer->sortingOrder + 1);
  }
  for (const auto& tile : tiles) {
    const auto renderer = tile->Get<SpriteRenderer>();
    if (renderer) renderer->sortingOrder = renderer->GetSprite() == RedTile() ? above : below;
  }
}

CursorBuilding::Data CursorBuilding::GetCurrentData() const {
  return {sid, currentPos, initPos, deleteWhenCancel, turnFlag};
}

void CursorBuilding::OnBuild() {
  const std::string buildingSid =
      sid.find(kSimulatedSid) != std::string::npos ? KindKey(*cfgData) + sid : sid;
  const auto world = World::Current();
  if (world)
    world->SetBuildingTile(buildingSid, cfgData, WorldUtil::CellPos2WorldPos(AnchorCell()),
                           turnFlag);
  if (!IsGM::Get()) {
    PlayUISound("1017");
    if (world) PlayLanding(world->GetBuildingGameObject(AnchorCell()));
  }
  TempBuildingData::ReduceFromBox(sid);
  Remove();
}

void CursorBuilding::OnCancel() {
  if (!InGuide()) PutBack();
}

void CursorBuilding::PutBack() {
  if (deleteWhenCancel) {
    TempBuildingData::Recovery(sid, initPos, true);
  } else {
    const auto world = World::Current();
    if (!world || !world->CheckCanCreateBuild(initPos, WorldUtil::Extent(*cfgData, turnFlag)))
      return;
    // Out of the box first: drawn back where its record has it, it then leaves nothing to save.
    TempBuildingData::ReduceFromBox(sid);
    world->SetBuildingTile(sid, cfgData, initPos, shown->initTurnFlag, true);
  }
  ShowBombLight(false);
  HideBrightness();
  Remove();
}

void CursorBuilding::OnRemove() {
  if (InGuide()) return;
  TempBuildingData::Recovery(sid, initPos, false);
  ShowBombLight(false);
  Remove();
}

void CursorBuilding::Turn() {
  if (!cfgData || cfgData->Row != cfgData->Col) return;
  turnFlag = !turnFlag;
  SetTurn();
  UpdateCollider2D();
  OnButtonUp();
  UpdateBuffStatus();
}

// A turned building is its art mirrored; its writing stays readable.
void CursorBuilding::SetTurn() {
  if (!BuildingGo) return;
  BuildingGo->SetLocalAngles({0, turnFlag ? 180.0f : 0.0f, 0});
  for (const auto& writing : BuildingGo->GetAllInChildren<WorldText>(Include::Inactive)) {
    const Handle<Node> node = writing->GetNode();
    node->SetAngles({0, 0, 0});
    const Vec3 at = node->LocalPosition();
    node->SetLocalPosition({at.x, at.y, turnFlag ? -std::abs(at.z) : std::abs(at.z)});
  }
}

// The sign of the name-change building carries the island owner's name, the visited one's abroad.
void CursorBuilding::SetBuildingEvent() {
  if (cfgData->ID != static_cast<int>(CConst::BuildingIds::ChangeName) ||
      BuildingGo->ChildCount() == 0)
    return;
  const Handle<Node> sign = BuildingGo->Child(0)->Find("name");
  const auto writing = sign ? sign->Get<WorldText>() : nullptr;
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  if (!writing || !self) return;
  const auto host = VisitedUser();
  writing->SetText(BuildingEvent::GetFormatText((host ? host : self)->Name));
}

void CursorBuilding::OnCencelBtnClick() {
  if (InGuide()) return;
  Game::Event().Dispatch(LocalMessageType::OnEndDragBuildingWhenOneBuildingEdit);
  FenceContrller::Instance().UpdateFence(Handle<CursorBuilding>(this), preRefeshCellPos);
  if (cancelCb) cancelCb();
  preRefeshCellPos = {0, 0, 0};
}

void CursorBuilding::OnButtonTap() {
  Game::Event().Dispatch(LocalMessageType::OnStartDragBuildingWhenOneBuildingEdit);
}

// The guide that first teaches placing moves the building itself.
void CursorBuilding::OnButtonDown(Vec3 targetPos) {
  if (InGuide() && Game::Guide()->HasGuideGroup(kPlacingGuide)) return;
  DropBuilding::OnButtonDown(targetPos);
}

void CursorBuilding::OnButtonUp() {
  if (!InGuide()) Game::Event().Dispatch(LocalMessageType::OnEndDragBuildingWhenOneBuildingEdit);
}

void CursorBuilding::handleEvent(const EventObject& event) {
  switch (event.Type()) {
    case LocalMessageType::OnTouchMoveWhenOneBuildingEdit:
      return SetTilePos(event.Data<Vec3>());
    case LocalMessageType::CC_OnTouchMoveWhenOneBuildingEdit: {
      const auto parts = Split(event.Data<std::string>(), '_');
      if (parts.size() < 2) return;
      return SetTilePos(WorldUtil::CellPos2WorldPos({ParseInt(parts[0]), ParseInt(parts[1]), 0}));
    }
    case LocalMessageType::FarmStoreCancelBuy:
      return OnCencelBtnClick();
    case LocalMessageType::CC_GUIDE_START_CAMERA:
      if (!InGuide()) return;
      if (const auto camera = CameraController::Instance()) camera->CanMoveInGuide = false;
      return Game::Event().Dispatch(LocalMessageType::CC_GUIDE_STOP_CAMERA);
    default:
      return;
  }
}

void CursorBuilding::OnDisable() {
  shown->isCursorBuildingGeneral = false;
  _lastBeBombEvents.clear();
  _preCellPos = {0, 0, 0};
  if (_buffCursors) BuffUtil::RecycleCursor(*std::exchange(_buffCursors, std::nullopt));
  if (cfgData && !BuffUtil::IsBuffBuilding(cfgData->ID)) BuffUtil::HideAllBuffBuildingCursor();
  HideBrightness();
  if (_btnEntitySerialId >= 1)
    Injected<IEntityService>()->HideEntity(std::exchange(_btnEntitySerialId, 0));
  Game::Sequence()->RemovePlaceholder("");
  UnAllBindEvent();
  DropBuilding::OnDisable();
}

// The bar of buttons that rides along with the cursor.
void CursorBuilding::setBtnsAction(CursorButtons buttons) {
  if (_btnEntitySerialId < 1) AddBtnsPrefab(GetNode());
  const auto bar = ButtonBar();
  if (!bar) return;
  Injected<IGestureService>()->UnlockScreen(LockType::OnlyWorld);
  const auto wire = [bar](const char* name, Callback<> action) {
    if (const auto button = bar->FindDeep(name))
      button->GetOrAdd<WorldGameObject>()->SetClickCb(std::move(action));
  };
  const bool isFarmBuilding = buttons.isFarmBuilding;
  wire("confirmBtn", {this, [this, isFarmBuilding, confirm = buttons.confirm] {
                        if (!isFarmBuilding) preRefeshCellPos = {0, 0, 0};
                        if (confirm) confirm();
                        Game::Event().Dispatch(LocalMessageType::CC_GUIDE_CursorBuilding_Confirm);
                      }});
  ShowGuideArrow(bar);
  cancelCb = buttons.cancel;
  wire("recoveBtn", {this, [this] { OnCencelBtnClick(); }});
  if (!InGuide()) wire("turnBtn", buttons.turn);
  const auto store = bar->FindDeep("removeBtn");
  const bool withStore = store && SetRemoveBtnDisplay(store);
  if (withStore) {
    wire("removeBtn", {this, [this, remove = buttons.remove] {
                         if (InGuide()) return;
                         FenceContrller::Instance().UpdateFence(Handle<CursorBuilding>(this),
                                                                preRefeshCellPos);
                         if (remove) remove();
                       }});
  }
  const auto copy = bar->FindDeep("copyBtn");
  if (copy) copy->SetActive(SetCopyBtnDisplay(copy));
  RaiseCopyButton();
  if (copy && IsGM::Get()) {
    wire("copyBtn", {this, [action = buttons.copy] {
                       if (!InGuide() && action) action();
                     }});
  }
  ShowButtonsForGuide(bar, withStore);
  PlaceButtons(withStore || !store);
  SetTilesState();
}

Handle<Node> CursorBuilding::AddBtnsPrefab(Handle<Node> parent) {
  _btnEntitySerialId = ShowDefaultEntity(kButtonBar);
  const auto bar = Spawned(_btnEntitySerialId);
  if (!bar) return {};
  bar->name = btnNodeName;
  bar->SetParent(parent, Keep::Local);
  bar->SetLocalPosition({0, 0, 0});
  bar->SetLocalScale(kBarScale);
  LiftAboveTheGround(bar);
  return bar;
}

// Outside developer mode only decorations may be put into the box from the map.
bool CursorBuilding::SetRemoveBtnDisplay(Handle<Node> removeBtn) const {
  if (IsGM::Get()) return true;
  const bool shown =
      cfgData && cfgData->buildingType == static_cast<int>(CConst::BuildingType::DressType);
  removeBtn->SetActive(shown);
  return shown;
}

bool CursorBuilding::SetCopyBtnDisplay(Handle<Node>) const { return IsGM::Get(); }

// While a guide runs only confirm is offered, and the camera stays where the guide put it.
void CursorBuilding::ShowButtonsForGuide(Handle<Node> bar, bool withStore) {
  const bool guided = InGuide();
  for (const char* name : {"turnBtn", "recoveBtn"}) {
    if (const auto button = bar->FindDeep(name)) button->SetActive(!guided);
  }
  if (const auto store = bar->FindDeep("removeBtn")) store->SetActive(!guided && withStore);
  if (!guided) return;
  if (const auto camera = CameraController::Instance()) camera->CanMoveInGuide = false;
}

// The point just left of the cancel button, in the world.
bool CursorBuilding::GetLeftBtnsPos(Vec3& btnPosX) const {
  btnPosX = {0, 0, 0};
  const auto cancel = GetNode()->Find(std::string(btnNodeName) + "/recoveBtn");
  if (!cancel) return false;
  const Vec3 at = cancel->Position();
  const auto renderer = cancel->Get<SpriteRenderer>();
  const float width = renderer ? renderer->DrawSize().x : 0;
  btnPosX = {at.x - width / 100, at.y, 0};
  return true;
}

Handle<Node> CursorBuilding::FindChildRecursively(Handle<Node> parent, std::string_view childName) {
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const auto child = parent->Child(i);
    if (child->name == childName) return child;
    if (const auto found = FindChildRecursively(child, childName)) return found;
  }
  return {};
}

void CursorBuilding::RemoveChilds(Handle<Node> parent) {
  while (parent->ChildCount() > 0) parent->Child(0)->DestroyNow();
}

// While a guide runs, an arrow on the confirm button shows where to tap.
void CursorBuilding::ShowGuideArrow(Handle<Node> bar) {
  const auto confirm = bar->Find("confirmBtn");
  const auto arrow = confirm ? confirm->Find("FarmGuideArrow") : Handle<Node>();
  if (!InGuide()) {
    if (arrow) arrow->SetActive(false);
    return;
  }
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_STOP_CAMERA);
  if (arrow) return arrow->SetActive(true);
  if (const auto shown = Injected<IResourcesService>()->SpawnAsset(kGuideArrow, confirm))
    shown->name = "FarmGuideArrow";
}

Handle<Node> CursorBuilding::ButtonBar() const { return GetNode()->FindDeep(btnNodeName); }

bool CursorBuilding::PointerIsOnTheButtons() const {
  const auto bar = ButtonBar();
  if (!bar || !bar->ActiveInTree()) return false;
  const auto taker = RegistTapDown::TakerAt(Camera::Main(), Input::PointerPosition());
  return taker && *taker && (*taker)->GetNode()->IsWithin(bar);
}

// Once the building is let go where it stands, its buttons come into view: the finger may leave it
// by the screen's edge, or a place be offered there, with its tick, turn and cancel beyond it. A
// camera that the player moves away afterwards stays where it is taken.
void CursorBuilding::LateUpdate() {
  if (_btnEntitySerialId < 1 || Input::PointerHeld() || InGuide()) return;
  // A glide under way, as the one that follows the finger to the edge, is waited out.
  const auto camera = CameraController::Instance();
  if (!camera || camera->IsGliding() || _buttonsSeenAt == currentPos) return;
  _buttonsSeenAt = currentPos;
  KeepButtonsInView();
}

void CursorBuilding::KeepButtonsInView() {
  const auto camera = CameraController::Instance();
  const std::optional<Rect> buttons = ButtonsBounds();
  if (!camera || !buttons) return;
  const Rect view = camera->GetCameraRange();
  const Vec2 from = view.min() + Vec2(kButtonRoom);
  const Vec2 to = view.max() - Vec2(kButtonRoom);
  // Per axis: how far the buttons stand beyond the room they need on the screen.
  const Vec2 by = glm::min(buttons->min() - from, Vec2(0)) + glm::max(buttons->max() - to, Vec2(0));
  // Buttons that stand nearly as far in as asked need not be taken any farther.
  if (glm::length(by) < kButtonSlack) return;
  camera->SmoothMove(camera->GetNode()->Position() + Vec3(by, 0), kButtonsIntoViewTime);
}

// Where the pictures of the buttons stand in the world; none before the bar is shown.
std::optional<Rect> CursorBuilding::ButtonsBounds() const {
  const auto bar = ButtonBar();
  if (!bar) return {};
  const auto pictures = bar->GetAllInChildren<SpriteRenderer>();
  if (pictures.empty()) return {};
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const auto& picture : pictures) {
    low = glm::min(low, picture->WorldBounds().min());
    high = glm::max(high, picture->WorldBounds().max());
  }
  return Rect::FromMinMax(low, high);
}

// Past the island's edge the camera keeps to its range: a building taken farther out over the sea
// had its tick, turn and cancel where no view could show them. It goes as far as the camera can
// still bring them into view, and the finger that goes on leaves it there.
Vec3 CursorBuilding::WithinReachOfTheCamera(Vec3 pos) const {
  const auto camera = CameraController::Instance();
  const std::optional<Rect> buttons = ButtonsBounds();
  if (!camera || !buttons) return pos;
  const Rect range = camera->GetMaxRect();
  const Vec2 halfView = camera->GetCameraRange().size() / 2.f;
  const Vec2 room = Vec2(kButtonRoom) + kCellSnap;
  const Vec2 reachLow = range.min() - halfView + room;
  const Vec2 reachHigh = glm::max(range.max(), range.min()) + halfView - room;
  // The buttons keep their place beside the building wherever it goes.
  const Vec2 here(currentPos);
  const Vec2 lowest = reachLow + (here - buttons->min());
  const Vec2 highest = glm::max(reachHigh - (buttons->max() - here), lowest);
  return {glm::clamp(Vec2(pos), lowest, highest), pos.z};
}

void CursorBuilding::PlaceButtons(bool withStore) {
  const auto bar = ButtonBar();
  const auto place = [bar](const char* name, Vec3 position) {
    if (const auto button = bar->FindDeep(name)) button->SetLocalPosition(position);
  };
  if (withStore) {
    place("confirmBtn", {2.4f, -0.7f, 0});
    place("turnBtn", {0.8f, -1.5f, 0});
    place("removeBtn", {-0.8f, -1.5f, 0});
    place("recoveBtn", {-2.4f, -0.7f, 0});
  } else {
    place("confirmBtn", {1.65f, -0.5f, 0});
    place("turnBtn", {0, -1.32f, 0});
    place("recoveBtn", {-1.65f, -0.5f, 0});
  }
}

void CursorBuilding::setBtnsActionExtention(Callback<> left, Callback<> right, Callback<> up,
                                            Callback<> down) {
  const auto bar = ButtonBar();
  if (!bar) return;
  Callback<> actions[] = {std::move(left), std::move(right), std::move(up), std::move(down)};
  for (size_t i = 0; i < std::size(kArrows); ++i) {
    const auto arrow = FindChildRecursively(GetNode(), kArrows[i]);
    if (!arrow) continue;
    arrow->GetOrAdd<WorldGameObject>()->SetClickCb({this, [action = std::move(actions[i])] {
                                                      if (action) action();
                                                    }});
  }
}

void CursorBuilding::SetArrowBtnAble(bool flag, const std::string& btnName) {
  SetConfirmBtnAble(flag, "copyBtn/arrow/" + btnName);
}

void CursorBuilding::SetConfirmBtnAble(bool flag, const std::string& btnName) {
  const auto bar = _btnEntitySerialId > 0 ? ButtonBar() : Handle<Node>();
  const auto button = bar ? bar->Find(btnName) : Handle<Node>();
  if (!button) return;
  if (const auto tap = button->Get<WorldGameObject>()) tap->SetCanClick(flag);
  if (const auto renderer = button->Get<SpriteRenderer>())
    renderer->color = flag ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1);
}

}  // namespace thornvale
