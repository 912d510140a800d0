/*
 * Each component looks up its FarmElfAI_Common in Start and, if there is one, attaches its
 * built-in behaviour tree; the miser also works out random goals near home and the time to reach
 * them.
 */
#include "characters/farm_elf_miser.h"

#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_walker.h"
#include "characters/sub_world_4_farm_elf.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace thornvale {

void FarmElf_Miser::Start() {
  common = GetNode()->Get<FarmElfAI_Common>();
  if (!common) return;
  originPos = common->originalPos;
  AddBuiltInTree(GetNode(), "Miser", "miser");
}

Vec3 FarmElf_Miser::GetRandomPos() const {
  Vec3i offset{0, 0, 0};
  // Range excludes its upper bound, so 1 draw in 36 is (0, 0) and is repeated. From home (10, 10),
  // the offset (-3, 2) gives cell (7, 12).
  while (offset == Vec3i(0, 0, 0))
    offset = {engine::Random::Range(-MaxRange, MaxRange),
              engine::Random::Range(-MaxRange, MaxRange), 0};
  Vec3 target = SubWorld4FarmElf::GetCenterPos(originPos + offset);
  target.z = GetNode()->Position().z;  // The figure keeps its depth among the island's layers.
  return target;
}

float FarmElf_Miser::NeedTime(Vec3 target) const {
  return glm::length(target - GetNode()->Position()) / MOVE_SPEED;
}

void FarmElf_Pineapple::Start() {
  common = GetNode()->Get<FarmElfAI_Common>();
  if (common) AddBuiltInTree(GetNode(), "boluo", "boluo");
}

}  // namespace thornvale
