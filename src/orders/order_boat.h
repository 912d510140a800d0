#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Timeline;
}

namespace thornvale {

class EffectHandler;

// The small boat beside the pier. It sails out and back once for every filled order; orders filled
// while it is away wait their turn, also across a restart.
class OrderBoat : public Component {
 public:
  enum class AnimationState { None = 0, Come = 1, Idle = 2, Go = 3 };
  static constexpr const char* BOAT_ANi = "Boat";

  void Init(int entityID);
  // Plays the state's timeline from its start, and gives its length.
  float PlayAnimation(AnimationState state);
  void OnOrderCompleted();
  void ShowRoot();
  // Nothing is to happen yet when a delivery ends while the boat is shown.
  void EndOfVoyage() {}
  bool IsWaiting() const { return _waiting; }

 protected:
  void OnDestroy() override;

 private:
  void PlayParticle(bool isRunning);
  void PlayQuicklyRunningEffect();
  void SetMonthCardEff();
  void StartBoatAnim();
  Task<> PlayLoadConsumables();
  Task<> PlayOutAnimation();
  Handle<Timeline> LoadTimeLine(AnimationState state);
  void HideTimeLine();

  Handle<Node> _runningParticle;
  Handle<Node> _stopParticle;
  Ref<EffectHandler> _effectQuickRunning;
  Handle<Node> _root;
  Handle<Timeline> _timeline;
  bool _waiting = false;
  float _aniTime = 0;
  int _orderBoatEntityID = 0;
  int _timelineEntityID = 0;
  Routines _routines;
};

}  // namespace thornvale
