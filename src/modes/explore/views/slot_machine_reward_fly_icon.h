#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

struct Explore_Grid;

// A won grid's icon on its way from the ring to its reward's place: a trail of sparks follows it
// for a moment, it flies there while shrinking, and goes when it arrives. Nothing starts one yet.
class SlotMachineRewardFlyIcon : public Component {
 public:
  static constexpr char kMoveEffectPath[] = "Prefab/Effect/uitx_feidian1";

  // In seconds, but the two scale factors.
  float intervalTime = 0.04f;
  float burshMoveTime = 0.2f;
  float burshScaleTime = 0.4f;
  float burshScale = 0.6f;
  float moveTime = 0.25f;
  float delayMoveTime = 0.2f;
  float scaleTime = 0.8f;
  float scale = 0;
  float delayScaleTime = 0.2f;
  float destoryMoveEffectTime = 0.5f;

  void Fields(auto& visit) {
    visit("intervalTime", intervalTime);
    visit("burshMoveTime", burshMoveTime);
    visit("burshScaleTime", burshScaleTime);
    visit("burshScale", burshScale);
    visit("moveTime", moveTime);
    visit("delayMoveTime", delayMoveTime);
    visit("scaleTime", scaleTime);
    visit("scale", scale);
    visit("delayScaleTime", delayScaleTime);
    visit("destoryMoveEffectTime", destoryMoveEffectTime);
  }

  // Gives how long the flight takes. The ring's index and place of the grid are not needed.
  float Init(int index, Ref<Explore_Grid> gridData, Vec3 rmPos, Vec3 targetPos);
  void MoveComponent();
  void FlyEnd();

 private:
  Task<> TrailSparks();

  Ref<Explore_Grid> _gridData;
  Vec3 _targetPos{0};
};

}  // namespace thornvale
