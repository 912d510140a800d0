#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class BuildingEvent;
class IBuffData;
class IBuffDataModule;

// The particles of the buffs that concern a building: those bound to it, and those whose range
// takes it in. They follow the buffs as they were when the building was set up.
class BuildingBuffView : public Component {
 public:
  void Fields(auto& visit) { visit("buffParticleRoot", _buffParticleRoot); }

  void Initialize(Handle<BuildingEvent> buildingEvent);
  void InitializeSelfBuff();
  void InitializeTargetBuff();
  void Dispose();

 private:
  void Awake() override;

  using Particles = std::optional<std::vector<Handle<Node>>>;
  void ShowParticles(const std::vector<Ref<IBuffData>>& buffs, bool self, Particles& particles);
  static void GiveBack(Particles& particles);

  Handle<Node> _buffParticleRoot;
  Ref<IBuffDataModule> _buffDataModule;
  std::vector<Ref<IBuffData>> _selfBuffs;
  std::vector<Ref<IBuffData>> _targetBuffs;
  Handle<BuildingEvent> _buildingEvent;
  Particles _selfParticleEntities;
  Particles _targetParticleEntities;
};

}  // namespace thornvale
