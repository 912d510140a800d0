/*
 * Enters the components of the effects folder in the class registry by type. It only registers
 * them; their nodes start them later through Start, Awake or OnEnable.
 */
#include "core/class_registry.h"
#include "ui/effects/auto_release.h"
#include "ui/effects/bezier_mono.h"
#include "ui/effects/effect_components.h"
#include "ui/effects/spine_tools.h"
#include "ui/effects/timeline_controller.h"
#include "ui/effects/ui_depth.h"

namespace thornvale {

void RegisterEffects(ClassRegistry& registry) {
  // The entries run in alphabetical order, which makes a missing or doubled one easy to spot.
  registry.Add<Auto_Destroy>();
  registry.Add<Auto_UnSawnGo>();
  registry.Add<BezierMono>();
  registry.Add<ButtonAnimation>();
  registry.Add<ChangeGray>();
  registry.Add<DefaultAnimation>();
  registry.Add<EffectAutoUnSpawn>();
  registry.Add<GrayImage>();
  registry.Add<ImageToGray>();
  registry.Add<ModelZequalY>();
  registry.Add<ParticleAutoDestroy>();
  registry.Add<ParticleEditorPrefab>();
  registry.Add<PlayTextAnimations>();
  registry.Add<RenderController>();
  registry.Add<ResetAnimation>();
  registry.Add<SetMeshRendererSortingLayer>();
  registry.Add<SliderValue>();
  registry.Add<SpineAnimationPlayQueue>();
  registry.Add<SpriteText>();
  registry.Add<TextVerticalGradientThreeColor>();
  registry.Add<TimelineController>();
  registry.Add<TintParticle>();
  registry.Add<UGUISpriteAnimation>();
  registry.Add<UIDepth>();
  // Registered under a name other than its type's, and not through `registry`; templates depend on
  // this string, so it must stay if the class is renamed.
  RegisterComponent<DelayedShow>("Delay");
}

}  // namespace thornvale
