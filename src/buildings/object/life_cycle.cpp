// Setting a building up, its events, and taking it down again.

#include "buildings/buffs/building_buff_view.h"
#include "buildings/building_battle_model.h"
#include "buildings/building_data_module_impl.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "buildings/object/building_log.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "buildings/unveiling/building_motion.h"
#include "buildings/upgrade/building_level.h"
#include "characters/building_elf.h"
#include "characters/mutual/airport_mutual_data_module_impl.h"
#include "config/cash_cow_cfg.h"
#include "config/tile_cfg.h"
#include "core/config_service.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "edit/cursor_building.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "farm/crops/farm_event.h"
#include "instances/instance_data_module.h"
#include "orders/airport/airport_event.h"
#include "orders/order_event.h"
#include "orders/ship/ship_order_building_view.h"
#include "player/utility.h"
#include "protos/farm.h"
#include "services/resources/resources_service.h"
#include "tables/BuildingBoom.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "ui/effects/effect_handler.h"
#include "util/node_extensions.h"
#include "util/world_util.h"
#include "world/objects/bomb_event.h"
#include "world/objects/cash_cow_event.h"
#include "world/objects/fence_contrller.h"
#include "world/objects/gathering_events.h"
#include "world/regions/building_un_lock.h"
#include "world/scenery/display_manager.h"
#include "world/scenery/world_effect_manager.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Ids = CConst::BuildingIds;
using Event = LocalMessageType;

// Bound for simulation buildings as well, unlike the home events below, which only real buildings
// in the player's own city get.
constexpr std::array kEventsOfAll = {
    Event::STORYDIALOG_END_TOPLAY_TIMELINE,  Event::STORYDIALOG_Start,
    Event::CollectMultiPlayCloseSpine,       Event::CollectMultiPlayStopSpine,
    Event::CollectMultiPlayChangeSpine,      Event::EVENT_UPDATE_EXPEND_DISCOUNT_DIAMOND,
    Event::BuildingGiftStateChangePlaySpine, Event::UnlockBuildingPlayYAni};
constexpr std::array kEventsAtHome = {Event::EVENT_ACCOUNT_LEVEL_UP, Event::ShowBattleTag,
                                      Event::CC_ENTER_FARMSCENE, Event::EVENT_UPDATE_MAIL,
                                      Event::CC_RefreshSatisfactionValue};
// A building with this tag leaves the map as soon as its record goes.
constexpr int kGoesWithItsRecordTag = 999;
constexpr float kBadgeRetrySeconds = 0.2f;

template <class Attachment>
void Detach(Handle<Node> building) {
  const Handle<Attachment> attachment = building->Get<Attachment>();
  if (!attachment) return;
  attachment->Dispose();
  // Dispose may already have removed the component, hence the second test. It is destroyed at
  // once, so that a following GetOrAdd on the same node makes a new one.
  if (attachment) attachment->DestroyNow();
}

}  // namespace

// Sets up a node that may have served another building before, so scale, alpha, bomb count and ids
// are written anew. The order matters: LoadModel needs Cid and cellPos, nearly everything after it
// needs the model, and the visual steps need _isSimulationBuilding.
void BuildingEvent::SetBuildingId(int cid, const std::string& buildingId, Vec3i pos, bool isTurn,
                                  bool isJump) {
  const Handle<BuildingEvent> self(this);
  // Raised here and in Dispose, so a value remembered earlier no longer matches once the node has
  // been set up again or taken down.
  ++_buildingLifecycleVersion;
  Sid = buildingId;
  Cid = cid;
  cellPos = pos;
  _beBombLockCount = 0;
  _isOtherCityBuilding = Utility::IsOtherCityScene();
  GetNode()->SetLocalScale(originalScale = 1);
  DisplayManager::Instance().Add(GetNode());
  // Must come before HandleResidentEffect, which passes the sorting values found here to the
  // effect.
  FindTopOfDrawing();
  SetAlpha(1);
  LoadModel(buildingId, isTurn);
  if (TileCfg::Instance().IsFence(cid)) FenceContrller::Instance().Add(self);
  // Read from the fresh model, before the real building's parts are added and before the figures,
  // avatar and buffs decide whether to show.
  _isSimulationBuilding = model->IsSimulationBuilding();
  BindTap();
  for (const Event event : kEventsOfAll) BindEvent(event);
  if (cid == Ids::GrandpaCottage) SetUpCottage();
  if (!_isSimulationBuilding) SetUpRealBuilding();

  BusinessBuild(Injected<BuildingDataModuleImpl>()->isBusinessShopBuild(model->cid),
                !_isSimulationBuilding);
  TimeLineBuilding();
  OpenOrHide3DCharacter();
  OpenOrHideSpineAnimation();
  // Has to follow OpenOrHideSpineAnimation, which may activate the nodes of all particles below
  // the building, those of the end effect included.
  HideOverEffect();
  HandleResidentEffect();
  PlaySpineAnim();
  PlayAnimatorAnim();
  PlayEntry(isJump);
  PlayDiamondEffect();
  if (!Injected<IConfigService>()->IsPublish()) BuildingLog::SetBuilding(self);
}

void BuildingEvent::FindTopOfDrawing() {
  _sortingOrder = std::numeric_limits<int>::min();
  for (const auto& renderer : GetNode()->GetAllInChildren<Renderer>(Include::Inactive)) {
    if (renderer->sortingOrder <= _sortingOrder) continue;
    _sortingOrder = renderer->sortingOrder + 1;
    _sortingLayer = renderer->sortingLayer;
  }
}

// Cid and cellPos must already be set. A building still being placed has no record, so its model
// is made from these under the shared simulation sid; any other model is looked up by its sid and
// brings level and instance along.
void BuildingEvent::LoadModel(const std::string& buildingId, bool isTurn) {
  if (model) model->Release();
  if (BuildingUtils::IsPlacementSid(buildingId)) {
    model = MakeRef<BuildingModel>(CConst::FARM_STORE_SIMUL_SID, Cid, cellPos, isTurn,
                                   ModelType::BuildingModelType);
    return;
  }
  model = MakeRef<BuildingModel>(buildingId, cellPos, isTurn);
  Level = model->data->level;
  InstanceID = model->data->InstanceID;
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  // An InstanceID of 0 fits any island. A mismatch is only logged, and the setup goes on.
  if (InstanceID != 0 && InstanceID != island) {
    Log::Error("{0}.SetBuildingId() sid={1}, cid={2}, instanceId={3}, InstanceID={4}",
               "BuildingEvent", Sid, Cid, island, InstanceID);
  }
}

// False means that the badge node or its texts were not found, which tells SetUpCottage to try
// again.
bool BuildingEvent::ShowLevelBadge() {
  const Handle<Node> badge = GetNode()->Find("BuildLV");
  if (!badge) {
    Log::Error("_buildingLevel parent is null");
    return false;
  }
  badge->SetActive(true);
  const auto texts = badge->GetAllInChildren<WorldText>(Include::Inactive);
  if (texts.empty()) {
    Log::Error("_buildingLevel list.Length == 0 ");
    return false;
  }
  GetNode()->GetOrAdd<BuildingLevel>()->SetBuildingLevel(texts, model->level);
  return true;
}

void BuildingEvent::SetUpCottage() {
  // One retry after 0.2 seconds; its result is not looked at, so there is no third try.
  if (!ShowLevelBadge()) DelayedCall(kBadgeRetrySeconds, {this, &BuildingEvent::ShowLevelBadge});
  // The celebration starts with level 2.
  if (model->level > 1) GetNode()->GetOrAdd<CelebrateBuildingEvent>()->SetModel(model);
}

// In another player's city the building gets only the satisfaction event and the airport help tip;
// at home it gets its working components, its own tips and the home events. Elves and buffs come
// in both.
void BuildingEvent::SetUpRealBuilding() {
  WorldEffectManager::Instance().AddHudieEff(Handle<BuildingEvent>(this));
  if (_isOtherCityBuilding) {
    BindEvent(Event::CC_RefreshSatisfactionValue);
    SetOtherRedTipEvent();
  } else {
    SetBuildingEvent();
    SetRedTipEvent();
    for (const Event event : kEventsAtHome) BindEvent(event);
  }
  GeneralBuildingElf();
  GetNode()->GetOrAdd<BuildingBuffView>()->Initialize(Handle<BuildingEvent>(this));
}

// Adds the components that make a home building work, chosen by config id. GetOrAdd reuses one
// that is already there. The checks outside the switch apply on top of it, so a building may get
// several.
void BuildingEvent::SetBuildingEvent() {
  const Handle<Node> node = GetNode();
  if (CashCowCfg::Instance().IsCashCow(Cid)) node->GetOrAdd<CashCowEvent>()->Init();
  switch (Ids{Cid}) {
    case Ids::Pier:
      node->GetOrAdd<OrderEvent>()->Init();
      break;
    case Ids::LightHouse:
      // The model is assigned first, so that Init finds it.
      node->GetOrAdd<ShipOrderBuildingView>()->model = model;
      node->Get<ShipOrderBuildingView>()->Init();
      break;
    case Ids::ChangeName:
      OnRefreshChangeNameBuildText();
      break;
    case Ids::Farm:
      node->GetOrAdd<FarmEvent>()->Init(model, cellPos);
      break;
    case Ids::Mail:
      OnRefreshMailBuildingSpineState();
      break;
    case Ids::AIRPORT:
      node->GetOrAdd<AirportEvent>()->Init();
      break;
    default:
      break;
  }
  if (BuildingBoom_Data::Get(Cid)) {
    node->GetOrAdd<BombEvent>();
    // The bomb starts right away only for a building that appears during play. While the map loads
    // it waits for CC_ENTER_FARMSCENE, whose handler lights the blast area and then starts it; one
    // held by the cursor is not started here.
    if (!Injected<IInstanceDataModule>()->IsLoadingMap &&
        !CursorBuilding::IsCursorBuildingGeneral())
      GeneralBuildingByServerCallBack();
  }
  if (BuildingUtils::IsFoodBuilding(Cid)) node->GetOrAdd<FoodBuildingEvent>()->SetModel(model);
}

void BuildingEvent::SetRedTipEvent() {
  // This method runs again from the event's own handler, so the old binding goes first and at most
  // one remains.
  UnBindEvent(Event::OnChangeBuildingSidBySimul);
  // While the building is being placed there is no tip and no groundData; both come when the sid
  // change calls this method again.
  if (model->IsBeingPlaced()) return BindEvent(Event::OnChangeBuildingSidBySimul, model);
  groundData = model->GetCfgData();
  if (groundData) KeepRedTip(BindBuildingRedTips(Handle<BuildingEvent>(this)));
}

void BuildingEvent::SetOtherRedTipEvent() {
  // Only bubble buildings can ask for help here; others get no tip.
  if (AirportMutualDataModuleImpl::IsBubbleBuild(Cid))
    KeepRedTip(BindAirportHelpRedTip(Handle<BuildingEvent>(this)));
}

void BuildingEvent::ShowRepairRedTip() {
  const auto lock = BuildingLock_tile::Get(Cid);
  // Other kinds of lock, and buildings without a lock row, leave the tip as it is.
  if (lock && BuildingLockType{lock->type} == BuildingLockType::Repair)
    KeepRedTip(BindBaseBuildingRedTip(Handle<BuildingEvent>(this)));
}

void BuildingEvent::SetFeedOrder() {
  SelfSetActive(GetNode()->Find(CConst::BuildF), true);
  KeepRedTip(BindPeopleHouseRedTip(Handle<BuildingEvent>(this)));
}

void BuildingEvent::KeepRedTip(Handle<FarmBuildingRedTip> tip) {
  // A null result keeps the earlier tip in place of clearing it.
  if (tip) farmBuildingRedTip = tip;
}

void BuildingEvent::DisplayRedTip(bool flag) {
  if (farmBuildingRedTip) farmBuildingRedTip->DisplayRedTip(flag);
}

void BuildingEvent::UnRegisterRedTip() {
  // Tips live in two places: as a component on the node and in a registry by sid, so both are
  // cleared.
  Detach<FarmBuildingRedTip>(GetNode());
  if (model) UnregisterBuildingRedTips(model->sid);
}

void BuildingEvent::handleEvent(const EventObject& event) {
  // Reads the model before looking at the event, so events may be bound only after LoadModel.
  Level = model->level;
  switch (event.Type()) {
    case Event::OnChangeBuildingSidBySimul:
      model->Update(model->sid, model->cellPos, model->isTurn);
      return SetRedTipEvent();
    case Event::EVENT_ACCOUNT_LEVEL_UP:
    // A level-up shares this branch, so it too matters only to the mail building.
    case Event::EVENT_UPDATE_MAIL:
      if (Cid == Ids::Mail) OnRefreshMailBuildingSpineState();
      return;
    case Event::STORYDIALOG_END_TOPLAY_TIMELINE:
      return TimeLineBuilding();
    case Event::STORYDIALOG_Start:
      return TimeLineBuilding_StartStoryDialog(event.m_eventData.GetOr<int>());
    case Event::CC_ENTER_FARMSCENE:
      if (!BuildingBoom_Data::Get(Cid)) return;
      // The neighbours are lit before the bomb is started.
      LightBlastArea();
      return GeneralBuildingByServerCallBack();
    case Event::CC_RefreshSatisfactionValue:
      if (Cid == Ids::ChangeName) OnRefreshChangeNameBuildText();
      return;
    case Event::ShowBattleTag:
      // The event reaches every building that bound it, and the cid it carries picks the ones
      // meant. UnlockBuildingPlayYAni below works the same way.
      if (event.m_eventData.GetOr<int>() == Cid) BindBuildingBattleUnLock();
      return;
    case Event::CollectMultiPlayCloseSpine:
    case Event::CollectMultiPlayStopSpine:
    case Event::CollectMultiPlayChangeSpine:
      return OnCollectEvent(event);
    case Event::EVENT_UPDATE_EXPEND_DISCOUNT_DIAMOND:
      return PlayDiamondEffect();
    case Event::BuildingGiftStateChangePlaySpine:
      return PlaySpineAnim();
    case Event::UnlockBuildingPlayYAni:
      if (event.m_eventData.GetOr<int>() == Cid) ShowAxisAnim();
      return;
    default:
      return;
  }
}

Ref<BuildingModel> BuildingEvent::GetAndUpdateModel() {
  // A building in placement can still move or turn, so its model is refreshed on each call; a
  // settled one is returned as it is.
  if (model->IsBeingPlaced()) model->UpdateSelf();
  return model;
}

Ref<Ground_tile> BuildingEvent::GetTabGroundTitle() const { return Ground_tile::Get(Cid); }

CConst::BuildingTapBehaviour BuildingEvent::GetBulidingBehavior() const {
  // Call this only for a Cid that has a Ground row, as the row is read without a test.
  return CConst::BuildingTapBehaviour{GetTabGroundTitle()->TapBehviour};
}

Handle<Node> BuildingEvent::GetTip() const {
  return GetNode()->Find(BuildingDataModule()->IsSimulationBuilding(Sid) ? "locktip" : "arrowpos");
}

// Turning is half a rotation about the vertical axis, which mirrors the picture.
void BuildingEvent::SetTurn(bool flag) {
  GetNode()->SetLocalAngles({0, flag ? 180 : 0, 0});
  const Handle<WorldText> text = GetNode()->GetInChildren<WorldText>();
  if (!text) return;
  // Writing must neither read mirrored nor go behind the building.
  const Handle<Node> label = text->GetNode();
  // World angles, so this undoes the rotation inherited from the building.
  label->SetAngles(Vec3(0));
  const Vec3 place = label->LocalPosition();
  // After the half turn the local z axis points the other way: a z of 0.3 becomes -0.3 and stays
  // on the same side of the building. Taking the absolute value first lets repeated calls give the
  // same result.
  label->SetLocalPosition({place.x, place.y, flag ? -std::abs(place.z) : std::abs(place.z)});
}

// Nothing here can throw: tints are plain fields, and a building whose node is gone has taken this
// component with it. So there is nothing to catch and log.
void BuildingEvent::SetAlpha(float alpha) {
  for (const auto& picture : GetNode()->GetAllInChildren<SpriteRenderer>()) {
    // A figure's tint reaches its own pictures.
    if (!picture->GetNode()->GetInParents<Skeleton>()) picture->color.a = alpha;
  }
  for (const auto& figure : GetNode()->GetAllInChildren<Skeleton>())
    figure->SetColor(figure->GetColor().WithAlpha(alpha));
}

void BuildingEvent::ShowErrorFlag() {
  if (_ErrorTip) return _ErrorTip->SetActive(true);
  // Spawned on first need and then only shown and hidden, until Dispose destroys it.
  _ErrorTip = Injected<IResourcesService>()->SpawnAsset("Prefab/UI/EditView/errTip", GetTip());
  _ErrorTip->SetLocalPosition(Vec3(0));
}

void BuildingEvent::CloseErrorFlag() { SelfSetActive(_ErrorTip, false); }

void BuildingEvent::PostUnlockSuccess() {
  // Buildings without the tag stay drawn as they are.
  if (WorldUtility::ContainsTags(model->GetCfgData(), kGoesWithItsRecordTag)) RedrawFootprint();
}

void BuildingEvent::RedrawFootprint() {
  World::Current()->ClearAndUpdateBuilding(model->Footprint());
}

// Undoes SetBuildingId before the node is reused. Members that hold something to release are
// emptied by exchange, so a second call finds nothing left to release.
void BuildingEvent::Dispose() {
  _isSimulationBuilding = false;
  ++_buildingLifecycleVersion;
  // First, so that no event reaches a building that is half taken down.
  UnAllBindEvent();
  if (model) model->Release();
  // _isOtherCityBuilding still holds what the setup found, and the home components were added only
  // when it was false.
  if (!_isOtherCityBuilding) DisposeEvent();
  UnRegisterRedTip();
  DisposeBuildBuildingElf();
  Detach<BuildingUnLock>(GetNode());
  Detach<BuildingBuffView>(GetNode());
  if (idlesWhenDisposed) AutoPlayIdle("daiji");
  if (const auto battle = std::exchange(_BuildingbattleModel, nullptr)) battle->Dispose();
  DestroyTapHandlers();

  // The node goes back to a pool, and must not carry any of this to the next building.
  if (const auto squash = std::exchange(_tween, nullptr)) squash->Kill();
  // StartEffects never returns, so without this it would go on playing the old building's buffs.
  _effectLoop.StopAll();
  collectspinmax = 0;
  if (const auto effect = std::exchange(_residentEffectHandler, nullptr)) effect->Release();
  if (_ErrorTip) _ErrorTip->DestroyNow();
  RemoveComponent<BuildingMotion>(GetNode());
}

void BuildingEvent::DisposeEvent() {
  const Handle<Node> node = GetNode();
  Detach<OrderEvent>(node);
  // The lighthouse's view is a building object itself.
  if (node->Get<ShipOrderBuildingView>().get() != this) Detach<ShipOrderBuildingView>(node);
  Detach<FarmEvent>(node);
  // Disposed without the DestroyNow that Detach adds for the others.
  if (const auto airport = node->Get<AirportEvent>()) airport->Dispose();
  DisposeBomb();
  Detach<FoodBuildingEvent>(node);
  Detach<BuildingLevel>(node);
  Detach<CelebrateBuildingEvent>(node);
}

void BuildingEvent::DisposeBomb() {
  Detach<BombEvent>(GetNode());
  // However many areas lit this building, one hide must now be enough: a count of 3 is cut to 1
  // and drops to 0 in the next call, which takes the outline off.
  _beBombLockCount = std::min(_beBombLockCount, 1);
  ShowBombLight(false);
}

void BuildingEvent::DisposeBuildBuildingElf() {
  // The member is emptied before the first elf is destroyed, so nothing that happens in Destroy
  // can disturb the list being walked.
  for (const Ref<BuildingElf>& elf : std::exchange(_allBuildingElf, {})) elf->Destroy();
}

}  // namespace thornvale
