#pragma once

#include "core/prelude.h"
#include "engine/behavior/behavior_tree.h"

namespace thornvale {

class FarmDog_AI;
class FarmElf_AI;
class FarmElfAI_Common;

// Base of the game's tree tasks.
class BaseAction : public engine::BehaviorTask {};

// A task of a farm character's mover, found or added when it starts.
class BaseAIElf : public BaseAction {
 public:
  void OnStart() override;

 protected:
  Handle<FarmElf_AI> ai;
};

// A task of the farm dog, whose component it finds or adds when it starts.
class BaseAIDog : public BaseAction {
 public:
  void OnStart() override;

 protected:
  Handle<FarmDog_AI> ai;
};

// A task of a configured character; it gives the character its avatar when it has none.
class BaseCommon : public BaseAction {
 public:
  void OnStart() override;

 protected:
  Handle<FarmElfAI_Common> common;
};

}  // namespace thornvale
