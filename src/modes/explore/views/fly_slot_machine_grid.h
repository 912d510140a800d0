#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sequence;
}  // namespace engine

namespace thornvale {

struct Explore_Grid;

// A won reward's icon: it pops out of its grid, flies into the inventory and rests there, faded
// to its icon and glow, until the inventory is claimed.
class FlySlotMachineGrid : public Component {
 public:
  static constexpr char EXPLORE_GRID_REWARD_PARTICLE_PATH[] = "Prefab/Effect/uitx_tanxian_{0}";

  // Throws without a row.
  void Init(Ref<Explore_Grid> gridData, const std::string& imageUrl);
  // A bare icon at rest: no frame, no glow.
  void Init(const std::string& imageUrl);
  void Move(Vec2 position);
  void CreateParticle(int quality);
  static Handle<Node> LoadExploreGridRewardParticleFromQuality(int quality,
                                                               const Handle<Node>& parent);

 private:
  void FindParts();
  void OnDestroy() override;
  float Tuning(const char* key, float fallback) const;

  Handle<Image> _bgImg;
  Handle<Image> _iconImg;
  Handle<Node> _particleRoot;
  Handle<Node> _particle;
  Ref<Sequence> _sequence;
};

}  // namespace thornvale
