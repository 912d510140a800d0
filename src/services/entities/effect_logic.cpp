/*
 * Times two kinds of effect that hide themselves, one after the duration in its data and one after
 * a fixed time. Each show restarts the clock, since an instance can be shown again.
 */
#include "services/entities/effect_logic.h"

namespace thornvale {
namespace {

constexpr float kGraveStoneSeconds = 5;

}  // namespace

void EffectLogic::OnShow(const Ref<EntityData>& userData) {
  EntityLogic::OnShow(userData);
  m_EffectData = RefCast<EffectData>(userData);
  m_ElapseSeconds = 0;
}

void EffectLogic::OnUpdate(float elapseSeconds, float) {
  // Without effect data there is no duration to measure, so the timer never hides the effect.
  if (!m_EffectData) return;
  m_ElapseSeconds += elapseSeconds;
  if (m_ElapseSeconds >= m_EffectData->Duration) HideEntity();
}

void GraveStoneLogic::OnShow(const Ref<EntityData>& userData) {
  EntityLogic::OnShow(userData);
  _isPause = false;
  _elapseSeconds = 0;
}

void GraveStoneLogic::OnUpdate(float elapseSeconds, float) {
  // A pause stops the clock as well as the drift.
  if (_isPause) return;
  // One update moves it at most one unit, however long the frame took.
  GetNode()->SetPosition(GetNode()->Position() - Vec3(Clamp01(elapseSeconds), 0, 0));
  _elapseSeconds += elapseSeconds;
  if (_elapseSeconds >= kGraveStoneSeconds) HideEntity();
}

void GraveStoneLogic::SubscribeEvent(EventSystem& eventSystem) {
  eventSystem.Listen(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE,
                     {this, [this](const EventObject& event) { _isPause = event.Data<bool>(); }});
}

}  // namespace thornvale
