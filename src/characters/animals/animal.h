#pragma once

#include <cstdint>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// A fed farm animal on the island: its walk by facing, its idle, its hunger and its tag.
class Animal : public Component {
 public:
  void Init(int64_t nextFeedTime, int cardId, int sid);
  // Picks the walk of the animal's facing.
  void SetAnimalAction();
  // Loops its idle.
  void PlayerIdle();
  // Its character went out of sight: the selection it shows goes.
  void OnAiDisable();
};

}  // namespace thornvale
