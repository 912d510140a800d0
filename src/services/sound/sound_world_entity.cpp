/*
 * Ties a sound to a component's active time: enabling requests it, disabling stops it, even if it
 * is still loading. The unlock variant adds a cycle in which the end of its sound starts a timer
 * and the timer enables it again, until the region's unlock event breaks the cycle.
 */
#include "services/sound/sound_world_entity.h"

#include "core/event_system.h"
#include "core/timer.h"
#include "engine/audio/audio_source.h"
#include "services/sound/sound_service.h"
#include "services/unlock/unlock_query.h"

namespace thornvale {
namespace {

// Outlives the component, so that a sound still loading when it went is stopped too.
Task<> StopOnceStarted(Task<SoundId> request) {
  // The task is a by-value parameter, so the coroutine keeps it alive while it waits. No id means
  // that nothing was requested, as with an empty path.
  if (const SoundId id = co_await request) Injected<ISoundService>()->StopSound(*id);
}

}  // namespace

void SoundWorldEntity::OnDisable() {
  // The exchange hands the request over and leaves an empty one behind, so that one request is not
  // stopped twice.
  if (SoundService) StopOnceStarted(std::exchange(_request, {}));
}

void SoundWorldEntity::OnEnable() {
  // The position is read once, so the sound does not follow a node that moves later.
  if (SoundService) _request = PlaySound(soundPath, SetParams(), GetNode()->Position());
}

PlaySoundParams SoundWorldEntity::SetParams() const {
  const Handle<AudioSource> settings = Get<AudioSource>();
  // Without an AudioSource the defaults of PlaySoundParams apply.
  if (!settings) return {};
  return {.Loop = settings->loop,
          .Pitch = settings->pitch,
          .PanStereo = settings->panStereo,
          .SpatialBlend = settings->spatialBlend,
          .MaxDistance = settings->maxDistance,
          .MinDistance = settings->minDistance};
}

void SoundUnlockWorldEntity::OnEnable() {
  if (Injected<IUnlockQuery>()->IsUnlockGround(groundLockId)) return;
  EventSystem& events = EventSystem::Instance();
  // The repeat timer calls this method again without a disable in between; the old subscriptions
  // have to go, or each repeat would add another pair.
  events.UnsubscribeAll(this);
  events.Listen(LocalMessageType::RegionUnlock, {this, &SoundUnlockWorldEntity::OnRegionUnlock});
  events.Listen(LocalMessageType::SoundCompleted,
                {this, &SoundUnlockWorldEntity::OnSoundCompleted});
  SoundWorldEntity::OnEnable();
}

void SoundUnlockWorldEntity::OnDisable() {
  SoundWorldEntity::OnDisable();
  EventSystem::Instance().UnsubscribeAll(this);
  // Closed last, so that a timer opened by a completion during the stop is closed too.
  Timer::CloseOneTimer(std::exchange(_timer, 0));
}

void SoundUnlockWorldEntity::OnRegionUnlock(const EventObject& event) {
  if (std::ranges::count(event.Data<std::vector<int>>(), groundLockId) > 0) OnDisable();
}

void SoundUnlockWorldEntity::OnSoundCompleted(const EventObject& event) {
  // The event arrives for the sounds of others as well. While this one is loading Id() is none,
  // which equals no serial id.
  if (Id() != event.Data<PlaySoundCompletedEventArgs>().SerialID) return;
  _timer = Timer::OpenOneTimerWithSecond(intervalTime, {this, [this] { OnEnable(); }});
}

}  // namespace thornvale
