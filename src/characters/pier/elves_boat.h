#pragma once

#include <string>

#include "engine/base/named_enum.h"
#include "ui/base_item.h"

namespace engine {
class Animator;
class Skeleton;
class Timeline;
class Tween;
}  // namespace engine

namespace thornvale {

struct ElveLocalData;

ENGINE_ENUM(ElvesBoatState, Boat_com = 0, Boat_idle = 1, Boat_back = 2);

// Binds a boat's timeline to the boat at `root` (its "BeggingShip" children and its animator) and
// gives back the skeleton clip that the timeline plays last.
std::string BindBoatTimeline(const Handle<engine::Timeline>& timeline, const Handle<Node>& root);

// The boat that brings a visiting elf to the pier: it sails in, rocks while its elf waits, and
// sails off, each as a timeline of its own for its slot.
class ElvesBoat111 : public baseObject {
 public:
  static constexpr char kTimelines[] = "Prefab/ElvesBoatTimeLine/boat";

  // The boat of the elf's slot sails in to `berth`, once made, and then `landed` runs.
  static void Come(const Ref<ElveLocalData>& localdata, Handle<Node> pier, Vec3 berth,
                   Callback<> landed);

  void CreateBoatComTimeLine(const Ref<ElveLocalData>& localdata, ElvesBoatState boatState,
                             Callback<> completeCallback);
  // The wake while it sails, or the ripples while it lies still; the "f" ones are in front.
  void PlayParticle(bool isRunning);
  void PlayParticleF(bool isRunning);
  void Dispose();
  const Ref<thornvale::ElveLocalData>& ElveLocalData() const { return _ElveLocalData; }

  ElvesBoatState curstate = ElvesBoatState::Boat_idle;
  int Pos = -1;

 protected:
  void Start() override;

 private:
  void FindChildren();
  void HideTimeline();
  void Finish(ElvesBoatState state, Callback<> completeCallback);

  Handle<Animator> _animator;
  Handle<Node> _runningParticle;
  Handle<Node> _stopParticle;
  Handle<Node> _runningParticlef;
  Handle<Node> _stopParticlef;
  Handle<Skeleton> _skeleton;
  Ref<Tween> tween;
  int _timelineEntityID = 0;
  Handle<Timeline> _timelineDirector;
  Ref<thornvale::ElveLocalData> _ElveLocalData;
};

}  // namespace thornvale
