/*
 * Plays, stops, tints and freezes clips on the skeleton found under a node, and holds small
 * components that start clips by themselves. Play and Play2 both go through ReadyToPlay, which
 * finds the skeleton, checks the clip and enables the component, and then they use track 0.
 * PlayAsync wraps Play and turns its callback into a task. StayAnimationAtStartFrame sets a clip
 * and leaves the freezing to SetAnimationFrame.
 */
#include "ui/effects/spine_tools.h"

#include "core/container.h"
#include "core/log.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "services/resources/resources_service.h"
#include "tables/Ground.h"

namespace thornvale {
namespace {

constexpr float kFadeStepSeconds = 0.02f;
constexpr float kStillPoseSeconds = 0.8f;
constexpr int kFramesBeforeLooping = 8;

Handle<Skeleton> SkeletonOf(Handle<Node> node) {
  return node ? node->GetInChildren<Skeleton>() : nullptr;
}

// The skeleton, enabled, if it has the clip.
Handle<Skeleton> ReadyToPlay(Handle<Node> node, std::string_view clip, bool isAwaited) {
  const Handle<Skeleton> skeleton = SkeletonOf(node);
  if (skeleton && skeleton->HasClip(clip)) {
    skeleton->SetEnabled(true);
    return skeleton;
  }
  // Only an awaited clip is worth an error, since its callback will not come; without a callback
  // the request is dropped silently.
  if (node && isAwaited) Log::Error("{0} waits for its missing clip '{1}'", node->Path(), clip);
  return {};
}

// The skeleton can go away during any of the waits, so it is tested before each step and once more
// before the end. If it is gone, `done` is not called.
Task<> FadeIn(Handle<Skeleton> skeleton, int steps, Callback<> done) {
  for (int step = 0; step < steps && skeleton; ++step) {
    skeleton->SetColor(kWhite.WithAlpha(static_cast<float>(step) / steps));
    co_await DelayReal(kFadeStepSeconds);
  }
  if (!skeleton) co_return;
  // The loop stops one step short of full alpha: with 50 steps the last is 49 / 50 = 0.98. With no
  // steps at all, this line shows the skeleton at once.
  skeleton->SetColor(kWhite);
  done();
}

}  // namespace

void SpineTools::Play(Handle<Node> spineGo, std::string_view animName, bool loop, Callback<> done) {
  const Handle<Skeleton> skeleton = ReadyToPlay(spineGo, animName, done && !loop);
  if (!skeleton) return;
  skeleton->SetEmptyAnimation(0);
  const Ref<Playback> playback = skeleton->SetAnimation(0, animName, loop);
  if (done && !loop) playback->onComplete.Add({spineGo, done});
}

// Await this only for a clip that exists and does not loop, because the task ends through Play's
// callback.
Task<> SpineTools::PlayAsync(Handle<Node> spineGo, std::string_view animName, bool loop) {
  const CompletionSource<> ended;
  Play(spineGo, animName, loop, ended.Setter());
  return ended.task();
}

void SpineTools::Play2(Handle<Node> spineGo, std::string_view animName, bool loop,
                       Callback<> done) {
  const Handle<Skeleton> skeleton = ReadyToPlay(spineGo, animName, done && !loop);
  if (!skeleton) return;
  skeleton->ClearTracks();
  skeleton->SetEmptyAnimation(0);
  skeleton->SetAnimation(0, animName, loop);
  if (done && !loop) skeleton->onComplete.Add({spineGo, done});
}

void SpineTools::Stop(Handle<Node> spineGo) {
  if (const auto skeleton = SkeletonOf(spineGo)) skeleton->SetEmptyAnimation(0);
}

void SpineTools::SetColor(Handle<Node> spineGo, Color color) {
  if (const auto skeleton = SkeletonOf(spineGo)) skeleton->SetColor(color);
}

void SpineTools::DoFadeIn(Handle<Node> spineGo, float seconds, Callback<> done) {
  // One second gives 50 steps; anything shorter than a single step gives 0 and skips the fade.
  FadeIn(SkeletonOf(spineGo), FloorToInt(seconds / kFadeStepSeconds), std::move(done));
}

void SpineTools::StayAnimationAtStartFrame(Handle<Skeleton> skeleton,
                                           std::string_view animationName) {
  if (!skeleton->HasClip(animationName)) {
    return Log::Error(Format("Animation '{0}' not found.", animationName));
  }
  skeleton->ClearTracks();
  skeleton->SetEmptyAnimation(0);
  if (skeleton->SetAnimation(0, animationName, false)) SetAnimationFrame(skeleton);
}

// The pose is reset first, then moved 0.8 s into the clip, and zero speed holds it there. The
// skeleton must not be null.
void SpineTools::SetAnimationFrame(Handle<Skeleton> skeleton) {
  skeleton->SetToSetupPose();
  skeleton->Advance(kStillPoseSeconds);
  skeleton->speed = 0;
}

bool SpineTools::HasPrefab(std::string_view name) {
  return static_cast<bool>(Injected<IResourcesService>()->TryLoadAsset(name));
}

bool SpineTools::HasRuinsPrefab(int cid) {
  constexpr std::pair<int, int> kFootprints[] = {{3, 3}, {4, 4}, {5, 5}, {6, 5},
                                                 {8, 5}, {9, 3}, {9, 4}, {10, 10}};
  const Ref<Ground_tile> row = Ground_tile::Get(cid);
  // The order of the pair counts: 6 rows by 5 columns matches, 5 by 6 does not.
  return row && std::ranges::count(kFootprints, std::pair(row->Row, row->Col)) > 0;
}

std::string SpineAnimationPlayQueue::GetActionName(const std::string& actionName) const {
  constexpr std::array<std::string_view, 3> kActions = {"daiji", "shouji", "xiaoshi"};
  const auto found = std::ranges::find(kActions, actionName);
  // The position in kActions picks the template's name, so "shouji" gives mActions[1]. A list that
  // has not exactly three names is not used, and the name asked for comes back unchanged.
  if (found != kActions.end() && mActions.size() == kActions.size()) {
    return mActions[found - kActions.begin()];
  }
  Log::Error("GetActionName Error " + actionName);
  return actionName;
}

void DefaultAnimation::Start() { Get<Skeleton>()->SetAnimation(0, mDefaultAnimationName, false); }

void DefaultAnimation::OnEnable() {
  if (!mDefaultAnimationName.empty()) StartRoutine(LoopSoon());
}

Task<> DefaultAnimation::LoopSoon() {
  co_await WaitFrames(kFramesBeforeLooping);
  // The skeleton is looked up again, as it may have gone during the wait.
  if (const auto skeleton = Get<Skeleton>()) skeleton->SetAnimation(0, mDefaultAnimationName, true);
}

void ResetAnimation::OnEnable() {
  const auto skeleton = Get<Skeleton>();
  if (skeleton && mResetWhenStart) skeleton->SetAnimation(0, mAnimation, true);
}

void ButtonAnimation::OnPointerClick(PointerEvent&) { Get<ClipPlayer>()->Restart(clip); }

}  // namespace thornvale
