/*
 * Scales a building's picture with a clip taken from a loaded asset, on an animator added just for
 * this. Awake must have found the asset before anything can play; failing that, the playing
 * methods do nothing. ResetToBeginning and Play share StartClip and differ only in speed.
 */
#include "buildings/unveiling/building_motion.h"

#include "core/container.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

constexpr const char* clipName = "suofang";

}  // namespace

void BuildingMotion::Awake() {
  _sprite = GetNode()->Find("sprite/sprite");
  // Noted before the animator exists, so this is the picture's own scale and not one set by the
  // clip.
  if (_sprite) defaultScale = _sprite->LocalScale();
  const Handle<Node> clips = Injected<IResourcesService>()->LoadAsset("animation/suofangc");
  // On failure animat stays null and duration 0, so GetMotionTime gives the delay alone.
  if (!clips)
    return Log::Error("BuildingMotion.Awake() the file [animation/suofangc.u3d] load fail! ");
  animat = GetNode()->Add<Animator>();
  animat->clips = clips->Get<Animator>()->clips;
  animat->onComplete.Add({this, [this](Playback&) { PlayComplete(); }});
  duration = animat->ClipLength(clipName);
}

void BuildingMotion::OnDestroy() {
  // Gone midway, and perhaps while hidden, the pop would leave the picture part-grown.
  if (_sprite) _sprite->SetLocalScale(defaultScale);
  if (!animat) return;
  animat->Stop();
  animat->DestroyNow();
}

void BuildingMotion::StartClip(float speed) {
  if (!animat) return;
  // PlayComplete switches the animator off, so it must be switched on again for a replay.
  animat->SetEnabled(true);
  animat->speed = speed;
  animat->Play(clipName, 0);
}

void BuildingMotion::PlayComplete() {
  if (!animat) return;
  // Goes to the clip's end and stops there before the animator is switched off.
  animat->Play(clipName, 1);
  animat->speed = 0;
  animat->SetEnabled(false);
}

void BuildingMotion::ResetToBeginning() { StartClip(0); }
void BuildingMotion::Play() { StartClip(1); }

// With a delay of 0.3 and a clip of 0.5 seconds, the motion ends after 0.8, which is what
// GetMotionTime gives.
void BuildingMotion::PlayMotion() {
  if (delay <= 0) return Play();
  Timer::OpenOneTimerWithSecond(delay, {this, &BuildingMotion::Play});
}

}  // namespace thornvale
