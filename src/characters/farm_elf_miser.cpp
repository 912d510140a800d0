#include "characters/farm_elf_miser.h"

#include "characters/farm_elf_ai_common.h"
#include "characters/sub_world_4_farm_elf.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace thornvale {

Vec3 FarmElf_Miser::GetRandomPos() const {
  const Handle<FarmElfAI_Common> common = GetNode()->Get<FarmElfAI_Common>();
  const Vec3i home = common ? common->originalPos : Vec3i(0, 0, 0);
  Vec3i offset{0, 0, 0};
  while (offset == Vec3i(0, 0, 0))
    offset = {engine::Random::Range(-3, 3), engine::Random::Range(-3, 3), 0};
  return SubWorld4FarmElf::GetCenterPos(home + offset);
}

float FarmElf_Miser::NeedTime(Vec3 target) const {
  return glm::length(target - GetNode()->Position()) / kSpeed;
}

}  // namespace thornvale
