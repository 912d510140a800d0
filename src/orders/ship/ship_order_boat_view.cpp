/*
 * Plays the big ship's coming, idling and leaving. PlayAnimation is the centre: it records the
 * state, tells the lighthouse through the callback and others through an event, then swaps the
 * timeline entity and sets the skeleton to match. It returns the timeline's length, which callers
 * wait out before their next step. Initialize has to run first, as it supplies the callback, the
 * berth and the particle nodes.
 */
#include "orders/ship/ship_order_boat_view.h"

#include <stdexcept>

#include "core/event_system.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/timeline.h"
#include "orders/order_data_module.h"
#include "orders/ship/ship_order_data_module.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

const char* TimelineName(ShipState state) {
  switch (state) {
    case ShipState::Go:
      return "back";
    case ShipState::Idle:
      return "idle";
    case ShipState::Come:
      return "come";
    default:
      // ShipState::None has no timeline and ends up here, so it must not be passed to
      // PlayAnimation.
      throw std::out_of_range("state");
  }
}

Handle<Node> EntityNode(int entityId) {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(entityId);
  return entity ? entity->GetNode() : Handle<Node>();
}

}  // namespace

void ShipOrderBoatView::Initialize(Callback<void(bool)> callBack, int buildId, int boatId,
                                   int orderBoatEntityID_, Handle<Node> boatRoot_) {
  _idleParticle = GetNode()->Find("ship/IdleParticle");
  _runParticle = GetNode()->Find("ship/RunParticle");
  // None marks a ship that has not played yet; RefreshGoods treats it like Idle and starts the
  // idle timeline.
  _curState = ShipState::None;
  _callBack = std::move(callBack);
  _buildId = buildId;
  _boatId = boatId;
  _orderBoatEntityID = orderBoatEntityID_;
  _boatRoot = boatRoot_;
  if (_boatRoot) GetNode()->SetPosition(_boatRoot->Position());
  Injected<OrderDataModule>()->BigBoatEntityID = orderBoatEntityID_;
}

float ShipOrderBoatView::PlayAnimation(ShipState state) {
  _curState = state;
  // The callback receives true for Come and Go and false for Idle, and it runs before the new
  // timeline is loaded.
  if (_callBack) _callBack(state != ShipState::Idle);
  Game::Event().Dispatch(LocalMessageType::ShipOrderState, state);
  const std::string name = TimelineName(state);
  HideTimeline();
  _timelineEntityID = ShowDefaultEntity(std::string(EntityUtilKeys::ShipOrderTimeLine) + name);
  const Handle<Node> holder = EntityNode(_timelineEntityID);
  // Inactive nodes are searched too, so a timeline that is switched off in its entity is still
  // found.
  _timelineDirector =
      holder ? holder->GetInChildren<Timeline>(Include::Inactive) : Handle<Timeline>();
  const Handle<Timeline> timeline = _timelineDirector;
  PlayShipSkeleton(state == ShipState::Idle);
  // With no timeline the state has been announced and the skeleton set all the same. The length of
  // 0 lets a waiting caller go on without a pause.
  if (!timeline) return 0;
  holder->SetParent(GetNode(), Keep::World);
  // The boat itself, as the ship's skeleton moves "ship" too: two that move one node would each
  // take the other's move for where it rests, and the ship would drift away.
  for (const std::string& stream : timeline->Streams()) {
    if (stream == "Animation Track") timeline->Bind(stream, GetNode());
    if (stream == "IdleParticle" && _idleParticle) timeline->Bind(stream, _idleParticle);
    if (stream == "RunParticle" && _runParticle) timeline->Bind(stream, _runParticle);
  }
  timeline->SetTime(0);
  timeline->Play();
  return static_cast<float>(timeline->Duration());
}

void ShipOrderBoatView::PlayShipSkeleton(bool idle) {
  const Handle<Node> ship = GetNode()->Find("ship");
  const Handle<Skeleton> skeleton = ship ? ship->Get<Skeleton>() : Handle<Skeleton>();
  if (!skeleton) return;
  // The pose and the tracks are reset first, so that nothing of the previous animation shows
  // through in the new loop.
  skeleton->SetToSetupPose();
  skeleton->ClearTracks();
  skeleton->SetAnimation(0, idle ? "daiji" : "xingjin", true);
}

Task<> ShipOrderBoatView::PlayEnterAnimation() {
  // Idle must wait for the full length of Come, because starting it hides the timeline that is
  // still bringing the ship in.
  co_await Delay(PlayAnimation(ShipState::Come));
  PlayAnimation(ShipState::Idle);
}

void ShipOrderBoatView::RefreshGoods() {
  // A ship that is coming or leaving is left alone, as replaying Idle would cut its move short.
  if (_curState == ShipState::None || _curState == ShipState::Idle) PlayAnimation(ShipState::Idle);
}

void ShipOrderBoatView::SetBuildingModel(Handle<BuildingEvent> model) {
  GetNode()->GetOrAdd<BuildingOnTap>()->SetParent(model);
}

void ShipOrderBoatView::CheckShipState() {
  GetNode()->SetActive(Injected<ShipOrderDataModule>()->ExistShipOrder());
}

// Each timeline moves the ship from its berth, so the one before gives the ship back first: the
// pose it holds at its end, out at sea and faded, would be where the next one starts from.
void ShipOrderBoatView::HideTimeline() {
  // The handle and the id are emptied as they are used, so a second call, such as the one from
  // OnDestroy, finds nothing left to stop or hide.
  if (_timelineDirector) std::exchange(_timelineDirector, {})->Stop();
  if (_timelineEntityID != 0)
    Injected<IEntityService>()->HideEntity(std::exchange(_timelineEntityID, 0));
}

void ShipOrderBoatView::OnDestroy() { HideTimeline(); }

}  // namespace thornvale
