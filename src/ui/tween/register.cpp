/*
 * Adds the tween and curve components to the class registry, one by one by type.
 */
#include "core/class_registry.h"
#include "ui/tween/curve_holders.h"
#include "ui/tween/tween_drivers.h"
#include "ui/tween/value_tweens.h"

namespace thornvale {

// TweenOpen and TweenLoop have no entry here: UITweener::Awake puts them on the node with GetOrAdd
// when a tween's settings ask for them. UITweener itself is abstract, so it exists only through
// the types that derive from it.
void RegisterTweens(ClassRegistry& registry) {
  registry.Add<tweens::TweenAlpha>();
  registry.Add<tweens::TweenAlphaAll>();
  registry.Add<tweens::TweenAudio>();
  registry.Add<tweens::TweenColor>();
  registry.Add<tweens::TweenFOV>();
  registry.Add<tweens::TweenOrthoSize>();
  registry.Add<tweens::TweenPosition>();
  registry.Add<tweens::TweenRotation>();
  registry.Add<tweens::TweenScale>();
  registry.Add<tweens::TweenTransform>();
  registry.Add<tweens::TweenUGUIAlphaAll>();
  registry.Add<tweens::TweenUGUIPosition>();
  registry.Add<tweens::TweenVolume>();
  registry.Add<tweens::UGUITweenPosition>();
  registry.Add<TweenDelay>();
  registry.Add<UIPlayTween>();

  registry.Add<AnimationCurveData>();
  registry.Add<BattleBossCamaraAnimCure>();
  registry.Add<BattleMoveAnimCure>();
  registry.Add<BuildingClickCurve>();
  registry.Add<BuildingFallCurve>();
  registry.Add<FarmUnLockAnimCurve>();
}

}  // namespace thornvale
