/*
 * Puts a slot's boat under the pier and plays its timelines one at a time. Come finds or spawns
 * the boat, sets it on its berth and hands over to CreateBoatComTimeLine, which drops the timeline
 * before, shows the one for the slot and state, binds it to the boat's own nodes and plays it.
 * Finish arms a delayed call for the timeline's length, and after an arrival that call runs the
 * callback and enters CreateBoatComTimeLine again for the idle loop. The entity id, the director
 * and the tween are the state these steps share.
 */
#include "characters/pier/elves_boat.h"

#include "characters/pier/elves_controller.h"
#include "characters/pier/elves_data_module.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "protos/hero_records.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/resources/resources_service.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

// The outputs of a boat's timeline, by stream.
constexpr char kSkeletonTrack[] = "SpineAnimationState";
constexpr char kRunning[] = "Runningparticle";
constexpr char kRunningFront[] = "Runningparticle_f";
constexpr char kStopFront[] = "Stopparticle_f";
constexpr char kStop[] = "Stopparticle";
constexpr char kAnimationTrack[] = "Animation Track";

// The name is how Come finds a slot's boat again, so it keeps the slot's own number: slot 3 is
// "ElvesBoat3", though its timeline is numbered 2.
std::string BoatName(int slot) { return "ElvesBoat" + std::to_string(slot); }

Handle<Node> EntityNode(int entityId) {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(entityId);
  return entity ? entity->GetNode() : Handle<Node>();
}

}  // namespace

std::string BindBoatTimeline(const Handle<Timeline>& timeline, const Handle<Node>& root) {
  const Handle<Skeleton> skeleton = root->FindDeep<Skeleton>("ElvesBeggingShip");
  const Handle<Animator> animator = root->Get<Animator>();
  // Without an animator the animation track falls back to the root; without a skeleton the handle
  // stays empty and the loop below leaves that stream unbound.
  const std::pair<const char*, Handle<Node>> outputs[] = {
      {kRunning, root->FindDeep("OrderBoatRunningParticle")},
      {kRunningFront, root->FindDeep("OrderBoatRunningParticle_f")},
      {kStopFront, root->FindDeep("OrderBoatStopParticle_f")},
      {kStop, root->FindDeep("OrderBoatStopParticle")},
      {kAnimationTrack, animator ? animator->GetNode() : root},
      {kSkeletonTrack, skeleton ? skeleton->GetNode() : Handle<Node>()}};
  for (const std::string& stream : timeline->Streams()) {
    for (const auto& [name, target] : outputs) {
      if (stream == name && target) timeline->Bind(stream, target);
    }
  }
  // Each skeleton cue overwrites the one before, so the last cue of the last clip wins. The result
  // stays empty when the timeline has no such cue.
  std::string last;
  for (const Ref<Clip>& played : timeline->clips.All()) {
    for (const ClipCue& cue : played->cues) {
      if (cue.stream == kSkeletonTrack) last = cue.clip;
    }
  }
  return last;
}

void ElvesBoat111::Come(const Ref<thornvale::ElveLocalData>& localdata, Handle<Node> pier,
                        Vec3 berth, Callback<> landed) {
  if (!pier || !localdata || !localdata->elves) return;
  const int slot = localdata->elves->wayPrimaryKey;
  // A boat already made for the slot is used again, so a later elf in the same slot does not add a
  // second one.
  Handle<Node> boat = pier->FindDeep(BoatName(slot));
  if (!boat) {
    boat = Injected<IResourcesService>()->SpawnAsset(ElvesController::kShipTemplate, pier);
    boat->name = BoatName(slot);
  }
  boat->SetPosition(berth);
  boat->GetOrAdd<ElvesBoat111>()->CreateBoatComTimeLine(localdata, ElvesBoatState::Boat_com,
                                                        std::move(landed));
}

// CreateBoatComTimeLine may have looked the children up before Start runs; the search is repeated
// only if a front particle is still unset.
void ElvesBoat111::Start() {
  if (!_runningParticlef || !_stopParticlef) FindChildren();
}

void ElvesBoat111::FindChildren() {
  _animator = GetNode()->Get<Animator>();
  _runningParticlef = Find("BeggingShip/OrderBoatRunningParticle_f");
  _stopParticlef = Find("BeggingShip/OrderBoatStopParticle_f");
  _runningParticle = Find("BeggingShip/OrderBoatRunningParticle");
  _stopParticle = Find("BeggingShip/OrderBoatStopParticle");
  _skeleton = Find<Skeleton>("BeggingShip/ElvesBeggingShip");
}

// Each timeline moves the boat from its berth, so the one before gives the boat back first: the
// pose it holds, the arrival's last frame or the departure's end out at sea and faded, would be
// where the next one starts from.
void ElvesBoat111::HideTimeline() {
  // Both members are emptied as they are used, so a second call does nothing. The director is
  // stopped before the entity it was found under is hidden.
  if (_timelineDirector) std::exchange(_timelineDirector, {})->Stop();
  if (_timelineEntityID != 0)
    Injected<IEntityService>()->HideEntity(std::exchange(_timelineEntityID, 0));
}

void ElvesBoat111::CreateBoatComTimeLine(const Ref<thornvale::ElveLocalData>& localdata,
                                         ElvesBoatState boatState, Callback<> completeCallback) {
  curstate = boatState;
  FindChildren();
  _ElveLocalData = localdata;
  // Slots count from 1 and timelines from 0: slot 3 sailing in gives Pos 2 and the asset
  // "boat2_0", while its idle loop is "boat2_1".
  Pos = localdata && localdata->elves ? localdata->elves->wayPrimaryKey - 1 : -1;
  HideTimeline();
  _timelineEntityID = ShowDefaultEntity(std::string(kTimelines) + std::to_string(Pos) + "_" +
                                        std::to_string(static_cast<int>(boatState)));
  const Handle<Node> node = EntityNode(_timelineEntityID);
  if (!node) return;
  node->SetParent(GetNode(), Keep::Local);
  node->SetLocalPosition(Vec3(0));
  _timelineDirector = node->GetInChildren<Timeline>(Include::Inactive);
  if (!_timelineDirector || !_skeleton) return;
  // Binding comes before Play, so that the timeline drives this boat's nodes from its first frame.
  const std::string clip = BindBoatTimeline(_timelineDirector, GetNode());
  _timelineDirector->SetTime(0);
  _timelineDirector->Play();
  Finish(boatState, std::move(completeCallback));
  // The pose and tracks left by the previous timeline's clip are cleared before the new clip loops
  // on track 0.
  _skeleton->SetToSetupPose();
  _skeleton->ClearTracks();
  if (!clip.empty()) _skeleton->SetAnimation(0, clip, true);
}

// Waiting loops; sailing in settles into waiting, and sailing off ends with the boat gone.
void ElvesBoat111::Finish(ElvesBoatState state, Callback<> completeCallback) {
  // A call still pending from the timeline before would otherwise fire in the middle of this one.
  if (tween) tween->Kill();
  tween = nullptr;
  const bool loops = state == ElvesBoatState::Boat_idle;
  if (const Ref<Playback> playing = _timelineDirector->Current()) playing->loop = loops;
  // A loop has no end to report, so a callback given with Boat_idle is dropped.
  if (!completeCallback || loops) return;
  const float length = static_cast<float>(_timelineDirector->Duration());
  tween = DelayedCall(length,
                      {this,
                       [this, state, done = std::move(completeCallback)] {
                         // The callback runs while the arrival timeline is still in place; only
                         // then does the idle one replace it.
                         done();
                         if (state == ElvesBoatState::Boat_com)
                           CreateBoatComTimeLine(_ElveLocalData, ElvesBoatState::Boat_idle, {});
                       }},
                      false);
}

// The two particles of a pair are switched together, so one is shown while the other is hidden.
void ElvesBoat111::PlayParticle(bool isRunning) {
  SelfSetActive(_runningParticle, isRunning);
  SelfSetActive(_stopParticle, !isRunning);
}

void ElvesBoat111::PlayParticleF(bool isRunning) {
  SelfSetActive(_runningParticlef, isRunning);
  SelfSetActive(_stopParticlef, !isRunning);
}

// The tween goes first, so that a pending arrival cannot start an idle timeline on a boat that is
// being put away.
void ElvesBoat111::Dispose() {
  if (tween) tween->Kill();
  tween = nullptr;
  if (const Handle<Entity> entity = GetNode()->Get<Entity>())
    Injected<IEntityService>()->HideEntity(entity->Id());
  HideTimeline();
}

}  // namespace thornvale
