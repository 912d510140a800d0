#pragma once

#include "services/entities/entity_logic.h"

namespace thornvale {

class EffectData final : public EntityData {
 public:
  explicit EffectData(float duration) : Duration(duration) {}

  const float Duration;  // In seconds.
};

// An effect that hides itself when its time is up.
class EffectLogic : public EntityLogic {
 protected:
  void OnShow(const Ref<EntityData>& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  Ref<EffectData> m_EffectData;
  float m_ElapseSeconds = 0;
};

// Marks where an enemy fell, and drifts off with the battle's background.
class GraveStoneLogic : public EntityLogic {
 protected:
  void OnShow(const Ref<EntityData>& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void SubscribeEvent(EventSystem& eventSystem) override;

 private:
  bool _isPause = false;
  float _elapseSeconds = 0;
};

}  // namespace thornvale
