#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "orders/ship/ship_order_records.h"

namespace engine {
class Timeline;
}

namespace thornvale {

class BuildingEvent;

// The big ship at the lighthouse: it comes, lies idle and sails away, each as a timeline, and tells
// the lighthouse and the ship order module which of these it is doing.
class ShipOrderBoatView : public Component {
 public:
  void Initialize(Callback<void(bool)> callBack, int buildId, int boatId, int orderBoatEntityID_,
                  Handle<Node> boatRoot_);
  // Plays the state's timeline from its start, and gives its length in seconds.
  float PlayAnimation(ShipState state);
  Task<> PlayEnterAnimation();
  float PlayOutAnimation() { return PlayAnimation(ShipState::Go); }
  void RefreshGoods();
  // Taps on the ship count as taps on the lighthouse.
  void SetBuildingModel(Handle<BuildingEvent> model);
  void CheckShipState();
  ShipState CurState() const { return _curState; }

 protected:
  void OnDestroy() override;

 private:
  void HideTimeline();
  void PlayShipSkeleton(bool idle);

  Callback<void(bool)> _callBack;
  ShipState _curState = ShipState::None;
  Handle<Node> _idleParticle;
  Handle<Node> _runParticle;
  int _timelineEntityID = 0;
  Handle<Timeline> _timelineDirector;
  int _buildId = 0;
  int _boatId = 0;
  int _orderBoatEntityID = 0;
  Handle<Node> _boatRoot;
};

}  // namespace thornvale
