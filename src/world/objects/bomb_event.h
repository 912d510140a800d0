#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingEvent;
class BuildingModel;

// On a bomb: counts down, asks the server, and clears what the blast destroyed.
class BombEvent : public Component {
 public:
  void Bomb(Handle<BuildingEvent> building, Ref<BuildingModel> model);
  void Dispose();

 private:
  Task<> Explode();
  void OnReply(const Ref<protos::TryBomb_S>& reply);
  void OnCountDownEnd();
  void Finish(const Ref<protos::TryBomb_S>& reply);
  void HideCountDown();

  int timer = 0;
  Ref<BuildingModel> buildingModel;
  Handle<BuildingEvent> buildingEvent;
  Ref<BuildingBoom_Data> buildingBoomData;
  int bombCountDownTimeEntity = 0;
  bool isBomb = true;  // No explosion is under way.
  Ref<protos::TryBomb_S> cacheResponse;
};

// A blast without the countdown.
class BombNetHelper {
 public:
  static void Bomb(Ref<BuildingModel> bombModel);
};

}  // namespace thornvale
