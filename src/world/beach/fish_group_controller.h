#pragma once

#include "core/event_system.h"
#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/scene/node.h"

namespace engine {
class Skeleton;
}  // namespace engine

namespace thornvale {

// The shoal with its fishing boat on the home island's water, the way to the fishing view. It
// stands once the player reaches the level at which fishing opens.
class FishGroupController : public RefCounted,
                            public Singleton<FishGroupController>,
                            public EventObserver {
 public:
  void Initialize();
  void Dispose();
  // The school of fish on the water; none while no fishing runs.
  Handle<Node> GetFishGroupGo() const;
  void handleEvent(const EventObject& event) override;

 private:
  void GeneralFishGroups();
  void GeneralFishGroupEntity(int id, const std::string& prefabPath, Vec3i cellPos);
  void DestroyFishGroups();

  int _fishGroupSerialID = 0;
  bool _isCreated = false;
};

// The shoal's own part: its glow while fishing runs, its boat, and its tap.
class FishGroupObject : public Component, public EventObserver {
 public:
  void Initialize(int fishGroupId);
  void RefreshDiaoyuEffect();
  // The boat shows off when `flag` is set, and fishes otherwise.
  void RefreshSpineAnimation(bool flag);
  void CallView();
  void handleEvent(const EventObject& event) override;
  void Dispose() { fishGroupId = 0; }

  int fishGroupId = 0;

 protected:
  void OnDestroy() override;

 private:
  Handle<Node> DiaoyuEffect();
  void FindFishingBoat();
  void PlayDiaoyuParticles();

  Handle<Node> diaoyujihuoEffect;
  Handle<Skeleton> fishingBoat;
  bool _subscribed = false;
};

}  // namespace thornvale
