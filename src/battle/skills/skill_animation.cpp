/*
 * Plays one cast along its timeline. play() rewinds the clock, sets the pace and sorts the events;
 * Update then moves the clock on, fires what has come due through FireDueEvents, and calls EndPlay
 * once the clock is past the total length. The hurt and heal methods put the cast's numbers on the
 * targets still in reach and then tell the listeners. A cast can also go early, so OnDestroy
 * repeats the parts of the ending that others depend on, and each of those empties its own flag or
 * list to run once.
 */
#include "battle/skills/skill_animation.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_manager.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/game_battle_controllor.h"
#include "battle/skills/feature_camera_event_handlers.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_event_support.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_line_event_config.h"
#include "characters/mc_avatar.h"
#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/base/run_local.h"
#include "heroes/player_data.h"
#include "services/resources/resources_manager.h"

namespace thornvale {
namespace {

RunLocal<bool> featurePause;
constexpr float kRealtimeHealShare = 0.4f;

}  // namespace

bool& SkillAnimation::isFeaturePause() { return *featurePause; }

void SkillAnimation::Start() {
  if (m_autoPlay) play();
}

void SkillAnimation::play() {
  m_deltaTime = 0;
  // Holds the index of the last event passed, so -1 makes FireDueEvents begin with event 0.
  m_currentEventIndex = -1;
  m_onPlay = true;
  m_currentHpIndex = 0;
  Clock::SetTimeScale(m_timeScale);
  // FireDueEvents runs every index up to the last one due, which is right only while the events
  // stand in time order.
  if (m_SkillTimeLine) m_SkillTimeLine->sortEventsByTime();
}

void SkillAnimation::addListener(Ref<SkillAnimationListener> listener) {
  m_listeners.push_back(std::move(listener));
}

void SkillAnimation::removeListener(const Ref<SkillAnimationListener>& listener) {
  const auto found = std::ranges::find(m_listeners, listener);
  if (found != m_listeners.end()) m_listeners.erase(found);
}

float SkillAnimation::getProgress() const {
  // A missing or zero-length timeline reads as no progress, which also avoids dividing by zero.
  // With the clock at 1.5 of 2 the result is 0.75.
  if (!m_SkillTimeLine || m_SkillTimeLine->getTotalTime() == 0) return 0;
  return m_deltaTime / m_SkillTimeLine->getTotalTime();
}

// With three entries, indexes 0 to 2 give a change and 3 gives kNoHpChange. Callers must test for
// that mark, since 0 may be a real entry.
int SkillAnimation::getCurrentHpChangeInfo() const {
  return m_currentHpIndex >= 0 && m_currentHpIndex < std::ssize(m_hpChangeInfo)
             ? m_hpChangeInfo[m_currentHpIndex]
             : kNoHpChange;
}

void SkillAnimation::onHpChanged() {
  // getAllListeners returns a copy, so a listener may add or remove listeners while it is being
  // told.
  for (const auto& listener : getAllListeners()) listener->onHpChanged();
}

void SkillAnimation::CommonToHurt(Battle_NumAnimationType numanimation) {
  if (!sourcePlayerController) return;
  for (const auto& target : Fighters(targetPlayerController)) {
    if (!target || !target->IsStruckBy(*sourcePlayerController)) continue;
    const int change = target->TakeChangeFrom(*sourcePlayerController, skillvo.get());
    // OnHurt takes damage as a positive figure, whatever sign the change had: -50 is passed as 50.
    // CommonToAddHp uses the other sign for healing.
    target->OnHurt(static_cast<float>(std::abs(change)), numanimation, FlyHpTextEffect::NONE);
  }
  onHpChanged();
}

void SkillAnimation::CommonToAddHp(Battle_NumAnimationType numanimation) {
  if (!sourcePlayerController) return;
  for (const auto& target : Fighters(targetPlayerController)) {
    if (!target || !target->IsStruckBy(*sourcePlayerController)) continue;
    // A heal goes in as negative damage, so a heal of 40 is passed as -40.
    target->OnHurt(-static_cast<float>(HealOf(target)), numanimation, FlyHpTextEffect::NONE);
  }
  onHpChanged();
}

// A report's heal is its recorded change; a heal rolled now gives back a share of the healed
// fighter's own attack.
int SkillAnimation::HealOf(const Handle<BattleFighter>& target) const {
  // A target without data heals 0, as does one with a source other than the two cases below; the
  // caller still passes that 0 to OnHurt.
  const auto& data = target->m_playerData;
  if (!data) return 0;
  switch (data->GetDamgeSource()) {
    case DamgeSource::Report:
      return std::abs(target->TakeChangeFrom(*sourcePlayerController, skillvo.get()));
    case DamgeSource::Realtime:
      // Rounded up, so an attack of 101 gives 40.4 and heals 41.
      return CeilToInt(data->m_attackVal * kRealtimeHealShare);
  }
  return 0;
}

void SkillAnimation::revertAnimatorAndSpeed() {
  if (m_source) m_source->continueAnimationOfAnimator();
  // The caster was resumed through m_source above and is left out of this loop.
  for (const auto& fighter : skill_events::AllFighters()) {
    if (fighter && fighter != sourcePlayerController && fighter->m_mcAvatar)
      fighter->m_mcAvatar->continueAnimationOfAnimator();
  }
}

void SkillAnimation::resetToPreCullingMask() {
  CancelInvoke(*this);
  BlackScreenEventHandler::resetToPreCullingMask();
}

void SkillAnimation::Undo(Callback<> undo, float seconds) {
  // The delayed call keeps an index, not a reference, because a later push_back may move the
  // vector's storage. For the same reason entries are emptied and never erased: erasing would
  // shift the slots of calls still waiting.
  const size_t slot = _undos.size();
  _undos.push_back(std::move(undo));
  Invoke(*this,
         {this,
          [this, slot] {
            // The slot is emptied before its callback runs, so the undo happens once, whether this
            // call or OnDestroy gets there first.
            if (_undos.at(slot)) std::exchange(_undos[slot], {})();
          }},
         seconds);
}

void SkillAnimation::OnDestroy() {
  // After a normal EndPlay the speed flag and the death callbacks are already used up, so those
  // two calls do nothing here. They matter for a cast destroyed before its end.
  GiveBackSpeed();
  for (Callback<>& undo : _undos) {
    if (undo) std::exchange(undo, {})();
  }
  RunDeathCallbacks();
}

void SkillAnimation::Update() {
  // A paused player does not move its clock, so its events are put off and not skipped.
  if (isPause || (isFeaturePause() && !isFeature) || !m_onPlay || !m_SkillTimeLine) return;
  m_deltaTime += Clock::DeltaTime();
  if (!FireDueEvents()) return;
  // Checked after the events have fired, and only when the clock is strictly past the length, so
  // an event placed at the very end still runs. A player without a source fighter is not ended
  // here.
  if (m_deltaTime > m_SkillTimeLine->getTotalTime() && sourcePlayerController) EndPlay();
}

// False when the cast was cleared on the way, for its first target went.
bool SkillAnimation::FireDueEvents() {
  // A handler may destroy this player. The handle is tested after each handler, before m_onPlay or
  // another member is read.
  const Handle<SkillAnimation> self(this);
  // A slow frame can make several events due: with 1 passed last and 3 now due, events 2 and 3
  // both run in this frame.
  const int due = m_SkillTimeLine->queryEventIndexByTime(m_deltaTime, m_currentEventIndex);
  for (int i = m_currentEventIndex + 1; i <= due; ++i) {
    // Past each event before it runs: one whose parameters fail to read throws out of the frame,
    // and neither it nor the events before it may fire again in the next.
    m_currentEventIndex = i;
    // A copy: a handler may start another cast of this skill, which sorts the shared list.
    const SkillTimeLineEvent event = m_SkillTimeLine->getEventByIndex(i);
    SkillTimeLineEventHandler* handler =
        SkillTimeLineEventConfig::getHandlerByEventName(event.m_eventName);
    if (!handler) continue;
    // Only the first target decides. Once it is gone the cast is dropped without onPlayEnd, even
    // if other targets remain.
    if (m_targets.empty() || !m_targets.front()) {
      SkillAnimationController::Instance().skillAnimationClear(self);
      return false;
    }
    handler->executeEvent(m_source, m_targets, event, self);
    if (!self || !m_onPlay) return false;
  }
  m_currentEventIndex = due;
  return true;
}

// Pace and caster are restored before the listeners hear of the end. The caster's handle is copied
// before clear() tears the player down, and the waiting death callbacks come last, so a fall goes
// on only after the cast is over.
void SkillAnimation::EndPlay() {
  GiveBackSpeed();
  ReturnCaster();
  for (const auto& listener : getAllListeners()) listener->onPlayEnd();
  const Handle<BattleFighter> caster = sourcePlayerController;
  clear();
  // A boss-battle caster is told once: what the end leaves it in is a state that a second telling
  // would leave as it is.
  if (caster) caster->onfinish();
  RunDeathCallbacks();
}

void SkillAnimation::GiveBackSpeed() {
  // Only a cast that changed the pace gives it back. Resetting the flag keeps a later OnDestroy
  // from overwriting a pace set since then.
  if (std::exchange(_changedSpeed, false)) Clock::SetTimeScale(m_timeScale);
}

void SkillAnimation::ReturnCaster() {
  if (m_source) m_source->RecoverState();
}

void SkillAnimation::RunDeathCallbacks() {
  // The list is swapped out first, so a callback that leads back here does not find those already
  // taken.
  for (auto& callback : std::exchange(deathCallbackList, {})) callback();
}

void SkillAnimation::clear() {
  if (isEditor) return;
  m_onPlay = false;
  if (!skillTimeLineAssetPath.empty()) ResourcesManager::UnloadAssetBundle(skillTimeLineAssetPath);
  if (m_SkillTimeLine) m_SkillTimeLine->skillTimeLineHandlerClear();
  auto& controller = SkillAnimationController::Instance();
  const Handle<SkillAnimation> self(this);
  controller.skillAnimationClear(self);
  if (GetNode()) GetNode()->Destroy();
  if (sourcePlayerController) {
    // ForgetObject comes before SkillAnimationPlayComplete, so PlayerOf no longer finds this cast
    // when the fighter is told.
    controller.ForgetObject(sourcePlayerController, GetNode());
    sourcePlayerController->SkillAnimationPlayComplete();
  }
}

Task<> SkillAnimation::playSkillTimeLine(int index) {
  if (!m_SkillTimeLine) co_return;
  for (;; ++index) {
    if (index >= m_SkillTimeLine->getNumEvents()) {
      GiveBackSpeed();
      ReturnCaster();
      for (const auto& listener : getAllListeners()) listener->onPlayEnd();
      clear();
      co_return;
    }
    const SkillTimeLineEvent event = m_SkillTimeLine->getEventByIndex(index);
    SkillTimeLineEventHandler* handler =
        SkillTimeLineEventConfig::getHandlerByEventName(event.m_eventName);
    if (!handler) co_return;
    // The waits add up here, unlike in Update: events with times 1 and 3 run 1 and 4 after the
    // start.
    co_await Delay(event.m_time);
    handler->executeEvent(m_source, m_targets, event, Handle<SkillAnimation>(this));
  }
}

}  // namespace thornvale
