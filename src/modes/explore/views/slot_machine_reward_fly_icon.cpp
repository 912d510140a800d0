/*
 * Flies an icon to a target and destroys its node on arrival. Init has to come first, as it stores
 * the target; MoveComponent then starts the trail, the move and the shrink side by side.
 */
#include "modes/explore/views/slot_machine_reward_fly_icon.h"

#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "services/resources/resources_service.h"
#include "tables/Explore.h"

namespace thornvale {

float SlotMachineRewardFlyIcon::Init(int /*index*/, Ref<Explore_Grid> gridData, Vec3 /*rmPos*/,
                                     Vec3 targetPos) {
  _gridData = std::move(gridData);
  _targetPos = targetPos;
  GetNode()->SetLocalScale(1);
  // With the default fields this is 0.2 + 0.25 = 0.45 seconds, equal to the delay and flight in
  // MoveComponent.
  return burshMoveTime + moveTime;
}

void SlotMachineRewardFlyIcon::MoveComponent() {
  TrailSparks();
  const Handle<Node> icon = GetNode();
  TweenMove(icon, _targetPos, moveTime)
      ->SetDelay(delayMoveTime)
      ->OnComplete({this, &SlotMachineRewardFlyIcon::FlyEnd});
  // By default the shrink would end at 1 second, but the icon arrives at 0.45 and is destroyed
  // while still part of its size.
  TweenScale(icon, scale, scaleTime)->SetDelay(delayScaleTime);
}

Task<> SlotMachineRewardFlyIcon::TrailSparks() {
  const Handle<Node> trail =
      co_await GameApp::Resolve<IResourcesService>()->SpawnAssetAsync(kMoveEffectPath, GetNode());
  trail->Destroy(destoryMoveEffectTime);
}

void SlotMachineRewardFlyIcon::FlyEnd() { GetNode()->Destroy(); }

}  // namespace thornvale
