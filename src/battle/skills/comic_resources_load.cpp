/*
 * Steps a comic through its table rows: group_id, page_id and child_id mark the place, and the
 * rows that match are spawned under this node. Two events move it on, both through ChangeNext:
 * CC_Comic_SUB_PLAY_FINISH, which SendFinishMessage dispatches, and CC_Comic_TO_END, which first
 * finishes the running tweens. Once flags is set after the last page, the next CC_Comic_TO_END is
 * answered with CC_Comic_PLAY_FINISH. ComicAudioPlay stands apart and times one audio source with
 * two delays.
 */
#include "battle/skills/comic_resources_load.h"

#include <algorithm>

#include "battle/skills/comic_time_line_manage.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "services/resources/resources_service.h"
#include "tables/Comic.h"
#include "ui/tween/value_tweens.h"

namespace thornvale {
namespace {

constexpr char kChildFolder[] = "Base/prefab/Common/";
constexpr float kSkipTimeScale = 3;

// Ends the tween at its final value at its next step, calling nothing.
void Finish(UITweener& tween, bool scaled) {
  // With no delay or duration left the next step lands on the end value, and Once keeps a looping
  // tween from starting over. Clearing onFinished keeps a tween cut short from running what waits
  // for its natural end.
  tween.delay = 0;
  tween.duration = 0;
  tween.style = TweenStyle::Once;
  tween.onFinished.Clear();
  // Makes the tween follow the time scale that ToEnd has just set.
  if (scaled) tween.ignoreTimeScale = false;
}

template <class Tween>
void FinishAll(const Handle<Node>& root, bool scaled) {
  for (const Handle<Tween>& tween : root->GetAllInChildren<Tween>()) Finish(*tween, scaled);
}

}  // namespace

void ResourcesLoad::Start() {
  cList = Comic_C::All();
  CreateChild(1, 1);
  BindEvent(LocalMessageType::CC_Comic_SUB_PLAY_FINISH);
  BindEvent(LocalMessageType::CC_Comic_TO_END);
}

// Several rows may share a page and child, and each is spawned. The result is the last spawn, null
// if that one failed or no row matches.
Handle<Node> ResourcesLoad::CreateChild(int page, int child) {
  Handle<Node> made;
  for (const Ref<Comic_C>& row : cList) {
    if (row->group_id != group_id || row->page_id != page || row->child_id != child) continue;
    child_id = child;
    page_id = page;
    made = GameApp::Resolve<IResourcesService>()->SpawnAsset(kChildFolder + row->name);
    if (!made) continue;
    made->SetParent(GetNode(), Keep::World);
    made->SetLocalPosition(ComicVector(row->start_positon, Vec3(0)));
    made->SetAngles(ComicVector(row->start_rotation, Vec3(0)));
    made->SetLocalScale(ComicVector(row->start_scale, Vec3(1)));
    made->name = row->name;
    glist.push_back(made);
  }
  return made;
}

int ResourcesLoad::LastChild() const {
  int last = 0;
  for (const Ref<Comic_C>& row : cList) {
    if (row->group_id == group_id && row->page_id == page_id) last = std::max(last, row->child_id);
  }
  return last;
}

int ResourcesLoad::LastPage() const {
  int last = 0;
  for (const Ref<Comic_C>& row : cList) {
    if (row->group_id == group_id) last = std::max(last, row->page_id);
  }
  return last;
}

// The next child of the page, else the next page, else the comic waits for its last tap with its
// last page shown.
void ResourcesLoad::ChangeNext() {
  // Takes back the faster time scale that ToEnd may have left.
  Clock::SetTimeScale(1);
  const int lastChild = LastChild();
  const int lastPage = LastPage();
  // With 2 pages of 3 children each, child_id 3 on page 1 becomes 4, so page_id becomes 2 and its
  // child 1 is made. The same step on page 2 gives page_id 3 and sets flags.
  if (++child_id <= lastChild) {
    CreateChild(page_id, child_id);
    return;
  }
  ComicPlayFinish();
  if (++page_id > lastPage) {
    flags = true;
    ComicPlayFinish();
    return;
  }
  for (const Handle<Node>& shown : glist) {
    if (shown) shown->Destroy();
  }
  glist.clear();
  CreateChild(page_id, 1);
}

void ResourcesLoad::FinishTweens(bool scaled) {
  FinishAll<tweens::TweenPosition>(GetNode(), scaled);
  FinishAll<tweens::TweenRotation>(GetNode(), scaled);
  FinishAll<tweens::TweenScale>(GetNode(), scaled);
}

void ResourcesLoad::ComicPlayFinish() { FinishTweens(false); }

void ResourcesLoad::ToEnd() {
  Clock::SetTimeScale(kSkipTimeScale);
  FinishTweens(true);
}

void ResourcesLoad::OnFinishCall() {
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Comic_PLAY_FINISH);
  ComicPlayFinish();
}

Task<> ResourcesLoad::LoadObject(float seconds) {
  co_await Delay(seconds);
  ComicPlayFinish();
}

void ResourcesLoad::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_Comic_TO_END)) {
    if (flags) return EventSystem::Instance().Dispatch(LocalMessageType::CC_Comic_PLAY_FINISH);
    // ToEnd has to come first: it ends the tweens of what is shown before the next child exists,
    // and ChangeNext then sets the time scale back to 1.
    ToEnd();
    ChangeNext();
  } else if (event.Is(LocalMessageType::CC_Comic_SUB_PLAY_FINISH)) {
    ChangeNext();
  }
}

// A held A key hurries the comic, as a developer's skip.
void ResourcesLoad::Update() {
  if (!Input::KeyHeld(Key::A)) return;
  flag = true;
  ToEnd();
  flag = false;
}

// The clip starts after Duation and stops at Duation + StartDelay, so sounds for StartDelay.
void ComicAudioPlay::Start() {
  mSource = Get<engine::AudioSource>();
  // Both delays count from this moment: with Duation 2 and StartDelay 5 the clip plays at 2
  // seconds and stops at 7.
  StartRoutine(PlayLater());
  StartRoutine(StopLater());
}

Task<> ComicAudioPlay::PlayLater() {
  co_await Delay(Duation);
  if (mSource) mSource->Play();
}

Task<> ComicAudioPlay::StopLater() {
  co_await Delay(Duation + StartDelay);
  AudioPlayStop();
}

void ComicAudioPlay::Update() {
  if (!mSource || !mSource->IsPlaying()) return;
  if (isPause) mSource->Pause();
  if (isStop) mSource->Stop();
}

void ComicAudioPlay::AudioPlayPause() {
  if (mSource) mSource->Pause();
}

void ComicAudioPlay::AudioPlayStop() {
  if (mSource) mSource->Stop();
}

void SendFinishMessage::SendFinMessage() {
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Comic_SUB_PLAY_FINISH);
}

}  // namespace thornvale
