/*
 * Runs the pier on the map: it chooses the boat's skin, shows the boat's entity, plays the pier's
 * own animation and starts and stops the order signs. A skin id passes from CreateBoat or ShowSkin
 * to UpdateBoatModel, which turns it into a prefab and leaves the result in _orderBoat and
 * entityID. A guide can hold the boat back, so code that uses _orderBoat checks it first. Init
 * binds the events that handleEvent answers, and Dispose unbinds them.
 */
#include "orders/order_event.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "config/common_cfg.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/skeleton.h"
#include "orders/order_boat.h"
#include "orders/order_data_module.h"
#include "orders/order_panel_entity.h"
#include "player/user_data_module.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "tables/Guide2.h"
#include "tables/SkinBuilding.h"
#include "tables/Unlock.h"
#include "util/node_extensions.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr const char* kBoatPrefabs = "Prefab/Farm/Order/";

// Init binds these and handleEvent has a branch for each; a type added here without a branch there
// is ignored.
const std::vector<LocalMessageType> kPierEvents = {
    LocalMessageType::EVENT_ORDER_COMPLETED, LocalMessageType::OrderUnlock,
    LocalMessageType::CC_GUIDE_FINISH_BOAT_SHOW, LocalMessageType::SmallShip_Skin_Change};

}  // namespace

void OrderEvent::Init() {
  const Ref<OrderDataModule> orders = Injected<OrderDataModule>();
  _orderPanelEntity = GetNode()->GetInChildren<OrderPanelEntity>();
  // Found before CreateBoat, because UpdateBoatModel places the boat at this node.
  _orderBoatRoot = Find("BoatRoot");
  orders->SmallShipRoot = _orderBoatRoot;
  CreateBoat();
  if (_orderPanelEntity) _orderPanelEntity->Init();
  for (const LocalMessageType event : kPierEvents) BindEvent(event);
  orders->IsCanReceiveStatus().onChanged.Add({this, [this](ReceiveStatus status) {
                                                if (status.first && _orderBoat)
                                                  _orderBoat->EndOfVoyage();
                                              }});
  const auto unlock = UnlockUtil::getUnlockDataByID(UnlockConst::UnlockID::OrderBuilding);
  const int level = Injected<IUserDataModule>()->GetSelfUser()->Level;
  // The pier sleeps only below the unlock level; without an unlock row it plays the working
  // animation.
  PlaySpine(unlock && level < unlock->Level ? idleAnimName : wordAnimName);
}

// False when no guide is running. With a configured id of 500, guide 499 gives false and guide 500
// gives true.
bool OrderEvent::IsShowOrderByGuideProgress() const {
  const auto guide = Game::Guide()->GetCurRunningGuideData();
  return guide && guide->ID >= CommonCfg::Instance().GetInt("OrderIconShowInGuideAfter");
}

void OrderEvent::CreateBoat() {
  if (Game::Guide()->HasGoingGuide() && !IsShowOrderByGuideProgress()) return;
  const Ref<BuildingData> pier = BuildingDataModule()->GetBuildingByCid(ShipBuildId, true);
  int skinId = pier ? pier->SkinOtherId() : 0;
  // Zero means the pier has no skin chosen. The default is written back through SkinOtherId, so
  // the next call finds it there.
  if (skinId == 0) {
    skinId = BuildingUtils::DefaultSkinId(ShipBuildId, SkinUseType::SmallShip);
    if (pier && skinId != 0) pier->SkinOtherId() = skinId;
  }
  UpdateBoatModel(skinId);
}

// No skin is the boat's own look, which the chooser puts back after a look at another skin.
void OrderEvent::ShowSkin(int skinId) {
  if (skinId != 0) return UpdateBoatModel(skinId);
  CreateBoat();
}

// Overwrites entityID and _orderBoat, so a boat already on show must go through DestroyBoat first,
// or its entity can no longer be hidden from here. An unknown skin leaves both as they were.
void OrderEvent::UpdateBoatModel(int skinId) {
  const auto skin = SkinBuilding_Skin::Get(skinId);
  if (!skin) {
    Log::Error("{0}.UpdateBoatModel() error: skinId:{1} not found", "OrderEvent", skinId);
    return;
  }
  _boatId = skin->PrefabId;
  entityID = ShowDefaultEntity(kBoatPrefabs + std::to_string(_boatId));
  const Handle<Node> boat = Injected<IEntityService>()->GetEntity(entityID)->GetNode();
  if (_orderBoatRoot) boat->SetPosition(_orderBoatRoot->Position());
  SetLayer(boat, GetNode()->layer);
  _orderBoat = boat->GetOrAdd<OrderBoat>();
  _orderBoat->Init(entityID);
}

void OrderEvent::DestroyBoat() {
  if (!_orderBoat) return;
  Injected<IEntityService>()->HideEntity(entityID);
  _orderBoat = {};
}

void OrderEvent::isWorkSpine(bool iswork) { PlaySpine(iswork ? wordAnimName : idleAnimName); }

void OrderEvent::PlaySpine(const char* animation) {
  const auto children = GetNode()->Children();
  const Handle<Skeleton> spine = children.empty() ? nullptr : children.front()->Get<Skeleton>();
  // Setting the animation that is already playing would start its loop again.
  if (!spine || spine->AnimationName() == animation) return;
  spine->SetAnimation(0, animation, true);
}

void OrderEvent::handleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::EVENT_ORDER_COMPLETED)) {
    if (_orderBoat) _orderBoat->OnOrderCompleted();
  } else if (eventObject.Is(LocalMessageType::CC_GUIDE_FINISH_BOAT_SHOW)) {
    if (!_orderBoat) return;
    _orderBoat->PlayAnimation(OrderBoat::AnimationState::Idle);
    _orderBoat->ShowRoot();
  } else if (eventObject.Is(LocalMessageType::OrderUnlock)) {
    PlaySpine(eventObject.m_eventData.GetOr<bool>(false) ? wordAnimName : idleAnimName);
  } else if (eventObject.Is(LocalMessageType::SmallShip_Skin_Change)) {
    // The old boat is hidden while entityID still names it. A missing payload counts as skin 0,
    // the boat's own look.
    DestroyBoat();
    ShowSkin(eventObject.m_eventData.GetOr<int>(0));
  }
}

void OrderEvent::Dispose() {
  DestroyBoat();
  if (_orderPanelEntity) _orderPanelEntity->Dispose();
  UnAllBindEvent();
  const Ref<OrderDataModule> orders = Injected<OrderDataModule>();
  // The handler added in Init captures this, so it must not outlive the pier.
  orders->IsCanReceiveStatus().onChanged.RemoveAll(Owner(this));
  orders->SaveMonthCardEffLocalDataTime();
}

}  // namespace thornvale
