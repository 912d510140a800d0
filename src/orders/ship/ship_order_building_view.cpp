/*
 * Keeps the lighthouse in step with the ship order: a boat stands at its berth while an order
 * exists, and a wobbler takes its place otherwise. Init binds the events and shows the state found
 * at that time; handleEvent then brings the boat in, sends it away or changes its skin. Boat
 * entities are kept in a list, oldest first, because a new one can arrive while the last is still
 * sailing off. Timed steps run as routines, which Dispose stops before it removes the entities.
 */
#include "orders/ship/ship_order_building_view.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "core/log.h"
#include "engine/anim/skeleton.h"
#include "orders/beach_market_data_module.h"
#include "orders/order_data_module.h"
#include "orders/ship/ship_order_boat_view.h"
#include "orders/ship/ship_order_data_module.h"
#include "orders/ship/ship_order_unreceive_item_view.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service_extension.h"
#include "tables/SkinBuilding.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

Ref<ShipOrderDataModule> Ships() { return Injected<ShipOrderDataModule>(); }

Handle<Node> EntityNode(int entityId) {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(entityId);
  return entity ? entity->GetNode() : Handle<Node>();
}

void HideEntity(int entityId) { Injected<IEntityService>()->HideEntity(entityId); }

}  // namespace

void ShipOrderBuildingView::Init() {
  _orderBoatRoot = Find("BoatRoot");
  // Both order modules receive the berth node, so they can reach it without going through this
  // building.
  Injected<OrderDataModule>()->BigShipRoot = _orderBoatRoot;
  Injected<BeachMarketDataModule>()->BigShipRoot = _orderBoatRoot;
  _orderWobblerRoot = Find("WobblerRoot");
  if (const Handle<Node> gifts = Find("UnReceiveItemRoot"))
    _unReceiveItem = gifts->Get<ShipOrderUnReceiveItemView>();
  ShowWaitingGifts();
  // The events are bound before the unlock check below, so a lighthouse that is locked now still
  // reacts when an order arrives later.
  BindEvent(LocalMessageType::CC_ShipOrderStatusChanged);
  // This event type is narrowed to the ship module as its sender, so updates from other modules do
  // not replay the idle animation.
  BindEvent(LocalMessageType::EVENT_UPDATE, Sender(Ships()));
  BindEvent(LocalMessageType::BigShip_Skin_Change);
  BindEvent(LocalMessageType::BigShip_Skin_Refresh);
  if (!UnlockUtil::IsOpen(UnlockConst::UnlockID::ShipOrder)) return;
  if (Ships()->ExistShipOrder()) {
    CreateBoat(false);
  } else {
    CreateWobbler();
  }
}

void ShipOrderBuildingView::CreateBoat(bool isPlayEnterAni) {
  const Ref<BuildingData> lighthouse = BuildingDataModule()->GetBuildingByCid(ShipBuildId, true);
  if (!lighthouse) return;
  int skinId = lighthouse->SkinOtherId();
  // A skin id of 0 means none has been set. The default is written back to the building's data, so
  // later reads find it there.
  if (skinId == 0) {
    skinId = BuildingUtils::DefaultSkinId(ShipBuildId, SkinUseType::BigShip);
    lighthouse->SkinOtherId() = skinId;
  }
  UpdateBoatModel(skinId, isPlayEnterAni);
}

void ShipOrderBuildingView::UpdateBoatModel(int skinId, bool isPlayEnterAni) {
  const auto skin = SkinBuilding_Skin::Get(skinId);
  if (!skin) return Log::Error("The lighthouse has no ship of skin {0}.", skinId);
  boatId = skin->PrefabId;
  const int entity = ShowDefaultEntity(BOAT_PATH_NEW + std::to_string(boatId));
  // The id is recorded before the node is checked, so that an entity without a node is still
  // hidden with the rest.
  _orderBoatEntityID.push_back(entity);
  const Handle<Node> boat = EntityNode(entity);
  if (!boat) return;
  _shipOrderBoatView = boat->GetOrAdd<ShipOrderBoatView>();
  // Initialize comes before either way of playing: it stores the callback and resets the state to
  // None, from which RefreshGoods starts the idle animation.
  _shipOrderBoatView->Initialize({this, &ShipOrderBuildingView::OnAnimationStateCallBack},
                                 ShipBuildId, boatId, _orderBoatEntityID.front(), _orderBoatRoot);
  _shipOrderBoatView->SetBuildingModel(Handle<BuildingEvent>(this));
  if (isPlayEnterAni) {
    // The entry takes time, so it runs as a routine that Dispose can stop; the other branch goes
    // to idle at once.
    _routines.Start(_shipOrderBoatView->PlayEnterAnimation());
  } else {
    _shipOrderBoatView->RefreshGoods();
  }
}

// No skin is the ship's own look, which the chooser puts back after a look at another: the boat
// while an order is aboard, in its default skin if it has none, and no boat while it is away.
void ShipOrderBuildingView::ShowSkin(int skinId) {
  if (skinId != 0) return UpdateBoatModel(skinId, false);
  if (UnlockUtil::IsOpen(UnlockConst::UnlockID::ShipOrder) && Ships()->ExistShipOrder())
    CreateBoat(false);
}

void ShipOrderBuildingView::DestroyBoat(bool isDispos) {
  // On disposal every boat goes. Otherwise the oldest alone is hidden: from entities 7 and 9, 7
  // goes and 9 stays, and the view is kept because it belongs to the newer boat.
  if (isDispos) {
    for (const int entity : _orderBoatEntityID) HideEntity(entity);
    _orderBoatEntityID.clear();
    _shipOrderBoatView = {};
    return;
  }
  if (_orderBoatEntityID.empty()) return;
  HideEntity(_orderBoatEntityID.front());
  _orderBoatEntityID.erase(_orderBoatEntityID.begin());
  if (_orderBoatEntityID.empty()) _shipOrderBoatView = {};
}

void ShipOrderBuildingView::HideAllBoats() {
  while (!_orderBoatEntityID.empty()) {
    HideEntity(_orderBoatEntityID.back());
    _orderBoatEntityID.pop_back();
  }
  // The view is dropped with the entities, so a later update does not play on a boat that has been
  // hidden.
  _shipOrderBoatView = {};
}

void ShipOrderBuildingView::CreateWobbler() {
  // An id of 0 means no wobbler. With one already out the call does nothing, so Init and SailAway
  // can both ask for it.
  if (_orderWobblerEntityID >= 1) return;
  _orderWobblerEntityID = ShowDefaultEntity(WobblerPath);
  const Handle<Node> wobbler = EntityNode(_orderWobblerEntityID);
  if (!wobbler || !_orderWobblerRoot) return;
  wobbler->SetParent(_orderWobblerRoot, Keep::World);
  // Taking the parent with Keep::World preserves the old placement, so position and scale are then
  // reset to put the wobbler exactly on its root.
  wobbler->SetLocalPosition(Vec3(0));
  wobbler->SetLocalScale(1);
}

void ShipOrderBuildingView::DestroyWobbler() {
  if (_orderWobblerEntityID > 0) HideEntity(std::exchange(_orderWobblerEntityID, 0));
}

void ShipOrderBuildingView::Dispose() {
  // Events and routines stop first; otherwise a status change could create a new boat, or SailAway
  // could resume, after the entities were removed.
  UnAllBindEvent();
  _routines.StopAll();
  DestroyBoat(true);
  DestroyWobbler();
}

// The gifts of loaded cells wait at the lighthouse's foot until they are collected.
void ShipOrderBuildingView::ShowWaitingGifts() {
  if (_unReceiveItem) _unReceiveItem->Refresh();
}

void ShipOrderBuildingView::isWorkSpine(bool working) {
  const auto children = GetNode()->Children();
  // The spine is looked for on the first child; a building without children or without a skeleton
  // there plays nothing.
  const Handle<Skeleton> spine = children.empty() ? nullptr : children.front()->Get<Skeleton>();
  if (spine) spine->SetAnimation(0, working ? wordAnimName : idleAnimName, true);
}

Task<> ShipOrderBuildingView::SailAway() {
  CreateWobbler();
  // The wobbler is already out when the ship sets off. With no boat the wait is 0 seconds, and the
  // clean-up below still runs.
  const float seconds = _shipOrderBoatView ? _shipOrderBoatView->PlayOutAnimation() : 0;
  co_await Delay(seconds);
  // Passing false removes just the oldest boat, so one that came in during the wait stays.
  DestroyBoat(false);
  // No Idle follows Go, so the boat's callback does not report the end of the move. The flag is
  // cleared here, or taps on the lighthouse would stay blocked.
  _isInAnimation = false;
}

void ShipOrderBuildingView::handleEvent(const EventObject& eventObject) {
  BuildingEvent::handleEvent(eventObject);
  switch (eventObject.Type()) {
    case LocalMessageType::EVENT_UPDATE: {
      ShowWaitingGifts();
      if (!_shipOrderBoatView) return;
      const ShipState state = _shipOrderBoatView->CurState();
      // The same test as in RefreshGoods: a boat on its way in or out finishes its move before it
      // idles.
      if (state == ShipState::None || state == ShipState::Idle)
        _shipOrderBoatView->PlayAnimation(ShipState::Idle);
      return;
    }
    case LocalMessageType::CC_ShipOrderStatusChanged:
      // True means an order has come and brings the boat in with its entry. False, or a payload
      // that is not a bool, sends the boat away.
      if (eventObject.m_eventData.GetOr<bool>(false)) {
        DestroyWobbler();
        return CreateBoat(true);
      }
      _routines.Start(SailAway());
      return;
    case LocalMessageType::BigShip_Skin_Change:
      // Earlier boats are hidden first, so looking through several skins does not pile up ships at
      // the berth. An id of 0 goes back to the ship's own look.
      HideAllBoats();
      return ShowSkin(eventObject.m_eventData.GetOr<int>(0));
    case LocalMessageType::BigShip_Skin_Refresh:
      // A refresh builds no boat; it shows or hides the present one according to whether an order
      // exists.
      if (_shipOrderBoatView) _shipOrderBoatView->CheckShipState();
      return;
    default:
      return;
  }
}

}  // namespace thornvale
