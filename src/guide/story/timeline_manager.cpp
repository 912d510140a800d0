/*
 * Plays one timeline at a time over the interface or in the world, with the music muted and a skip
 * view open, and calls back when it ends. Both creating methods fill the shared Playing state,
 * show the timeline's entity and start a closing timer. The timer and a world timeline's skip
 * button lead to the same closing method, which undoes the setup from that state. World timelines
 * also bind their tracks to the camera and story elves and report analytics events.
 */
#include "guide/timeline_manager.h"

#include "characters/farm_elf_ai_common.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "guide/work_flow_farm_elf_controller.h"
#include "services/entities/entity_service_extension.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resources_service.h"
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

// Sent from the close callback, so it goes out both when the time runs out and after a skip.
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

// Sent in addition to the end event and after it, because the skip handler closes the timeline
// first.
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

// What the closing step needs to undo the running timeline; a serialId of 0 means there is no
// entity to hide.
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

// The cast drops the fraction, so 4.9 seconds are reported as 4.
int SecondsSince(double start) { return static_cast<int>(Clock::RealTime() - start); }

// The old mute state must be read before muting; the close uses it to leave music silent that was
// already muted.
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

// A duration of 0 asks for the timeline's own length: 0 with a director of 12.5 seconds gives
// 12.5, while 8 stays 8. Without a director 0 stays 0.
float LengthOf(float duration, const Handle<Timeline>& director) {
  return duration == 0 && director ? static_cast<float>(director->Duration()) : duration;
}

constexpr char kTimeLineCanvas[] = "Prefab/UI/Timeline/TimeLineCanvas";

RunLocal<Handle<Node>> timelineCanvas;

// "RoleFarm_n" moves story elf n itself, "RoleAnimator_n" the first figure among its children.
Handle<Node> StoryElfTrackTarget(const std::string& kind, int index) {
  const Handle<FarmElfAI_Common> elf = WorkFlowFarmElfController::Get(index);
  if (!elf) return nullptr;
  if (kind == "RoleFarm") {
    elf->GetNode()->GetOrAdd<Animator>();
    return elf->GetNode();
  }
  if (kind != "RoleAnimator") return nullptr;
  const Handle<Animator> figure = elf->GetNode()->GetInChildren<Animator>(Include::Inactive);
  return figure ? figure->GetNode() : nullptr;
}

// The camera's track follows the main camera; a role's track its story elf.
void BindTracks(Timeline& director, float length) {
  for (const std::string& stream : director.Streams()) {
    if (stream == "CameraParent") {
      if (const auto camera = CameraController::Instance())
        director.Bind(stream, camera->GetNode());
      continue;
    }
    if (stream.find("Role") == std::string::npos) continue;
    // "RoleFarm_2" splits into the kind "RoleFarm" and the index 2. A name with another number of
    // parts, such as "Role_Farm_2", is logged and skipped, and the remaining tracks are still
    // bound.
    const std::vector<std::string> parts = Split(stream, '_');
    if (parts.size() != 2) {
      Log::Error(Format("{0}====set role Obj  data is error", length));
      continue;
    }
    const std::optional<int> index = TryParseInt(parts[1]);
    const Handle<Node> target = index ? StoryElfTrackTarget(parts[0], *index) : nullptr;
    if (target) director.Bind(stream, target);
  }
}

// The closing timer starts even without a director, so the close callback still comes and the
// music is not left muted.
void PlayFor(const Handle<Timeline>& director, float length) {
  if (director) director->Play();
  TimelineManager::OnOpeningAnimationOver(length);
}

// Returns null when the view does not open as a TimeLineView; the timeline then has no skip button
// but still ends by its timer.
Ref<TimeLineView> OpenSkip(Callback<> skip) {
  const auto view = RefCast<TimeLineView>(OpenView("TimeLineView"));
  if (view) view->SetCb(std::move(skip));
  return view;
}

// The skip button of a world timeline fills the canvas above every view.
void RaiseAboveTheViews(const Ref<TimeLineView>& view) {
  const Handle<Node> canvas = TimelineManager::GetTimeLineCanvasNode();
  if (!view || !canvas) return;
  const Handle<Node> root = view->gameobject;
  // The parent is set first, because the scale and position after it are relative to the canvas.
  root->SetParent(canvas);
  root->SetLocalScale(Vec3(1));
  root->SetLocalPosition(Vec3(0));
  root->Stretch();
}

}  // namespace

// Tells whether the music was muted before the latest timeline began, not whether it is muted now.
bool TimelineManager::IsMuteBgmSound() { return Current().wasMuted; }

Handle<Node> TimelineManager::GetTimeLineCanvasNode() {
  // A reference to the shared handle, so the canvas instantiated below is found again by the next
  // call.
  Handle<Node>& canvas = *timelineCanvas;
  if (canvas) return canvas;
  const Handle<Node> asset = Injected<IResourcesService>()->LoadAsset(kTimeLineCanvas);
  const Handle<Node> blocker = Game::UI()->BlockerNode();
  if (!asset || !blocker) return nullptr;
  canvas = Instantiate(asset, blocker->Parent());
  canvas->Stretch();
  return canvas;
}

// The delayed call is kept so that a skip can cancel it.
void TimelineManager::OnOpeningAnimationOver(float timeLineTime) {
  Current().closing =
      DelayedCall(timeLineTime, {kNoOwner, [] { TimelineManager::OnTimeLimeClose(); }});
}

void TimelineManager::PlayTimeLine(const std::string& path, int type, float duration,
                                   Callback<> finish) {
  if (path.empty()) return;
  Game::Event().Dispatch(LocalMessageType::HideOrShowHudView, false);
  // The HUD comes back before finish runs, so a finish that hides it again has the last word.
  Callback<> close = {kNoOwner, [finish] {
                        Game::Event().Dispatch(LocalMessageType::HideOrShowHudView, true);
                        if (finish) finish();
                      }};
  // Type 0 plays in the world at its centre; other types play over the interface.
  if (type != 0) return CreateUITimeLine(path, duration, std::move(close), true);
  CreateTimeLine(path, duration, std::move(close), std::nullopt, Vec3(0));
}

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
  // Set before the skip view and the timer exist, since either may lead to the close that calls
  // it. The values are captured by copy because this function has returned by then.
  Current().cb = {kNoOwner, [=] {
                    if (onClose) onClose();
                    Game::Sdk()->AnalyticsTrigger(
                        AE_end_timeline{path, length, skippable, SecondsSince(start)});
                  }};
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(Current().serialId);
  // This compares the squared length, so a centre closer than 0.00001 to the origin counts as zero
  // and the entity keeps its own position; (0.001, 0, 0) gives 0.000001 and moves it.
  if (entity && glm::dot(center, center) >= 1e-10f) entity->SetPosition(center);
  if (skippable) {
    RaiseAboveTheViews(OpenSkip({kNoOwner, [=] {
                                   OnTimeLimeClose();
                                   Game::Sdk()->AnalyticsTrigger(
                                       AE_skip_timeline{path, length, SecondsSince(start)});
                                 }}));
  }
  if (director) BindTracks(*director, length);
  PlayFor(director, length);
  Game::Sdk()->AnalyticsTrigger(AE_create_timeline{path, length, skippable});
}

// Interface timelines hang under the blocker node, bind no tracks and send none of the analytics
// events here.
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
  // Stops the timer after a skip, so it cannot close a second time. It is taken out before the
  // callback, which may store a new timer for the next timeline.
  if (const Ref<Tween> closing = std::exchange(playing.closing, nullptr)) closing->Kill();
  // Closed before the callback, so that a timeline started there keeps the skip view it opens.
  Game::UI()->CloseView("TimeLineView");
  // Taken before the close is called: a close that starts the next timeline at once gives it an
  // entity of its own, which must not be the one hidden here.
  const int ended = std::exchange(playing.serialId, 0);
  if (playing.cb) playing.cb();
  // The finished timeline's entity stays until the callback has returned.
  if (ended != 0) Injected<IEntityService>()->HideEntity(ended);
}

}  // namespace thornvale
