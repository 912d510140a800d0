#pragma once

#include "core/prelude.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/component.h"

namespace thornvale {

class FarmElf_AI;

// Passes the strike of a character's work clip to the mover on the parent of its animator.
class AICollectionEvent : public Component, public engine::ClipEventHandler {
 public:
  void OnCollectionEvent();
  void OnClipEvent(const engine::ClipEvent& event) override;

 private:
  void Start() override { FindAi(); }
  void FindAi();

  Handle<FarmElf_AI> aiObj;
};

}  // namespace thornvale
