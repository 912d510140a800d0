#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "ui/tween/ui_tweener.h"

namespace thornvale {

// Scenery with two sets of tweens: those enabled on its node, which play by default, and an effect
// that hands back to them when it has finished.
class BuildingTween : public Component {
 public:
  using Tweens = std::vector<Handle<UITweener>>;

  void Fields(auto& visit) {
    visit("renderer", renderer);
    visit("effectTweens", effectTweens);
  }

  void PlayDefault() { Play(defaultTweens); }
  void PlayEffect() { Play(effectTweens); }
  void PauseDefault(bool pause);
  void PauseEffect(bool pause);
  void StopDefault();
  void StopEffect();
  // One of the effect's tweens has ended.
  void OnEffectComplete();

  Handle<SpriteRenderer> renderer;
  Tweens effectTweens;

 protected:
  void Awake() override;

 private:
  void Play(const Tweens& tweens);

  Tweens defaultTweens;
  int effectIndex = 0;
};

}  // namespace thornvale
