#include "guide/timeline_manager.h"

#include "core/game.h"
#include "core/log.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "sdk/sdk_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/sound/sound_service.h"
#include "ui/common/tips/time_line_view.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

struct AE_create_timeline {
  std::string path;
  float timeLineTime = 0;
  bool canSkip = true;

  void Fields(auto& visit) {
    visit("path", path);
    visit("timeLineTime", timeLineTime);
    visit("canSkip", canSkip);
  }
};

struct AE_end_timeline {
  std::string path;
  float timeLineTime = 0;
  bool canSkip = true;
  int playTime = 0;

  void Fields(auto& visit) {
    visit("path", path);
    visit("timeLineTime", timeLineTime);
    visit("canSkip", canSkip);
    visit("playTime", playTime);
  }
};

struct AE_skip_timeline {
  std::string path;
  float timeLineTime = 0;
  int playTime = 0;

  void Fields(auto& visit) {
    visit("path", path);
    visit("timeLineTime", timeLineTime);
    visit("playTime", playTime);
  }
};

struct Playing {
  Callback<> cb;
  int serialId = 0;
  bool wasMuted = false;
  Ref<Tween> closing;
};

Playing& Current() {
  static constinit RunLocal<Playing> playing;
  return *playing;
}

int SecondsSince(double start) { return static_cast<int>(Clock::RealTime() - start); }

void MuteMusic() {
  const Ref<ISoundService> sound = Injected<ISoundService>();
  Current().wasMuted = sound->IsMute(SoundGroup::Bgm);
  sound->Mute(SoundGroup::Bgm, true);
}

// Shows the timeline's entity; its director, when it has one.
Handle<Timeline> ShowTimeline(const std::string& path) {
  Current().serialId = ShowDefaultEntity(path);
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(Current().serialId);
  return entity ? entity->GetNode()->GetInChildren<Timeline>(Include::Inactive)
                : Handle<Timeline>();
}

float LengthOf(float duration, const Handle<Timeline>& director) {
  return duration == 0 && director ? static_cast<float>(director->Duration()) : duration;
}

// The camera's track follows the main camera; a role's names a story elf, and the story has none
// on the island yet, so those tracks stay as authored.
void BindTracks(Timeline& director, float length) {
  for (const std::string& stream : director.Streams()) {
    if (stream == "CameraParent") {
      if (const auto camera = CameraController::Instance())
        director.Bind(stream, camera->GetNode());
    } else if (stream.find("Role") != std::string::npos && Split(stream, '_').size() != 2) {
      Log::Error(Format("{0}====set role Obj  data is error", length));
    }
  }
}

void PlayFor(const Handle<Timeline>& director, float length) {
  if (director) director->Play();
  Current().closing = DelayedCall(length, {kNoOwner, [] { TimelineManager::OnTimeLimeClose(); }});
}

Ref<TimeLineView> OpenSkip(Callback<> skip) {
  const auto view = RefCast<TimeLineView>(OpenView("TimeLineView"));
  if (view) view->SetCb(std::move(skip));
  return view;
}

}  // namespace

bool TimelineManager::IsMuteBgmSound() { return Current().wasMuted; }

void TimelineManager::CreateTimeLine(const std::string& path, float duration, Callback<> onClose,
                                     Vec3 center) {
  CreateTimeLine(path, duration, std::move(onClose), std::nullopt, center);
}

void TimelineManager::CreateTimeLine(const std::string& path, float duration, Callback<> onClose,
                                     std::optional<bool> canSkip, Vec3 center) {
  const double start = Clock::RealTime();
  const bool skippable = canSkip.value_or(true);
  MuteMusic();
  const Handle<Timeline> director = ShowTimeline(path);
  const float length = LengthOf(duration, director);
  Current().cb = {kNoOwner, [=] {
                    if (onClose) onClose();
                    Game::Sdk()->AnalyticsTrigger(
                        AE_end_timeline{path, length, skippable, SecondsSince(start)});
                  }};
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(Current().serialId);
  if (entity && glm::dot(center, center) >= 1e-10f) entity->SetPosition(center);
  if (skippable) {
    OpenSkip({kNoOwner, [=] {
                OnTimeLimeClose();
                Game::Sdk()->AnalyticsTrigger(AE_skip_timeline{path, length, SecondsSince(start)});
              }});
  }
  if (director) BindTracks(*director, length);
  PlayFor(director, length);
  Game::Sdk()->AnalyticsTrigger(AE_create_timeline{path, length, skippable});
}

void TimelineManager::CreateUITimeLine(const std::string& path, float duration, Callback<> onClose,
                                       bool) {
  MuteMusic();
  Current().cb = std::move(onClose);
  const Handle<Timeline> director = ShowTimeline(path);
  if (const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(Current().serialId)) {
    entity->GetNode()->SetParent(Game::UI()->BlockerNode());
  }
  OpenSkip({kNoOwner, &TimelineManager::OnSkipBtnClick});
  PlayFor(director, LengthOf(duration, director));
}

void TimelineManager::OnTimeLimeClose() {
  Playing& playing = Current();
  if (!playing.wasMuted) Injected<ISoundService>()->Mute(SoundGroup::Bgm, false);
  if (const Ref<Tween> closing = std::exchange(playing.closing, nullptr)) closing->Kill();
  Game::UI()->CloseView("TimeLineView");
  if (playing.cb) playing.cb();
  if (playing.serialId != 0) Injected<IEntityService>()->HideEntity(playing.serialId);
  playing.serialId = 0;
}

}  // namespace thornvale
