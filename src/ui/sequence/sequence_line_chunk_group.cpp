/*
 * Plays a group's steps one at a time. Insert appends to _chunks; Advance starts the front step,
 * asks it each frame whether it still runs, and once it is over disposes it and goes on within the
 * same frame. _curRunningChunk names the started step, which is normally still the first of
 * _chunks. Reset has to come before Advance, which plays nothing until _isPlaying is set. The
 * endless kind differs in its two gates, which look at open views, the guide, the story marks and
 * the service's line.
 */
#include "ui/sequence/sequence_line_chunk_group.h"

#include <algorithm>

#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/time_util.h"
#include "services/guide/guide_service.h"
#include "services/islands/current_island.h"
#include "services/tasks/era_progress.h"
#include "tables/Guide2.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/sequence/story_scenes.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr const char* kStoryDialog = "WorkNodeView_StoryDialogView2";
constexpr int64_t kFlowchartGraceMilliseconds = 1500;

bool IsAnyOpen(std::initializer_list<const char*> keys) {
  return std::ranges::any_of(keys, [](auto key) { return UIManager::Instance()->IsOpened(key); });
}

bool CanUpdateMainTask() {
  if (IsAnyOpen({"StoryVideoView", "StoryOverView", kStoryDialog})) return false;
  if (Game::Guide()->HasGoingGuide()) {
    const auto guide = Game::Guide()->GetCurRunningGuideData();
    if (guide && guide->ID <= CConst::mInitialDialogId) return false;
  }
  const Injected<IEraProgress> era;
  return !era || !era->GetPauseShowUI();
}

// True during a story scene, and for a moment after it.
bool IsStoryPlaying() {
  if (StoryScenes::Movie()) return true;
  const int64_t now = TimeUtil::GetServerSeconds();
  int64_t& lastSeen = StoryScenes::LastSeen();
  if (StoryScenes::Playing() && !Game::Guide()->HasGoingGuide()) lastSeen = now;
  if (lastSeen != 0 && now < lastSeen + kFlowchartGraceMilliseconds) return true;
  lastSeen = 0;
  return false;
}

// Between two dialogues of the line their view is closed for a moment; a step started then, such as
// a task's window, would lie under the next dialogue. Only functions, done at once, stand between.
bool DialogueAhead() {
  const Ref<SequenceLineChunkGroup> playing = Game::Sequence()->CurrentGroup();
  if (!playing) return false;
  // Function, function, dialogue gives true; function, window, dialogue gives false, as the window
  // is reached first.
  for (const Ref<SequenceLineChunk>& step : playing->Chunks()) {
    if (step->GetSetting<DialogChunkSetting>()) return true;
    if (!step->GetSetting<RunSyncFuncChunkSetting>()) return false;
  }
  return false;
}

}  // namespace

Ref<const SequenceLineChunkSetting> SequenceLineChunkGroup::Current() const {
  return _curRunningChunk ? _curRunningChunk->GetSetting() : nullptr;
}

void SequenceLineChunkGroup::Insert(const Ref<SequenceLineChunk>& chunk) {
  if (!chunk) return;
  if (const Injected<ICurrentIsland> instances; instances) {
    chunk->instanceId = instances->InstanceId();
  }
  _chunks.push_back(chunk);
  // Comes after the push, so the step already finds itself in Chunks().
  chunk->Filed();
  EventSystem::Instance().Dispatch(LocalMessageType::INSERT_NEW_CHUNK,
                                   InsertChunkArgs{chunk->GetSetting()});
}

bool SequenceLineChunkGroup::Remove(int serialID) {
  // Serial numbers grow with filing, so while step 7 runs, 5 and 7 are refused and 9 is looked up.
  if (_curRunningChunk && serialID <= _curRunningChunk->SerialID) return false;
  const auto removed = std::ranges::find(_chunks, serialID, &SequenceLineChunk::SerialID);
  if (removed == _chunks.end()) return false;
  (*removed)->Dispose();
  _chunks.erase(removed);
  return true;
}

void SequenceLineChunkGroup::RemveTargetEle() {
  for (auto chunk = _chunks.begin(); chunk != _chunks.end();) {
    if (!(*chunk)->GetSetting<DialogChunkSetting>()) {
      ++chunk;
      continue;
    }
    // The step after the erased one is tested without moving on: dialogue, dialogue, function,
    // function loses both dialogues and the first function.
    chunk = _chunks.erase(chunk);
    if (chunk != _chunks.end() && (*chunk)->GetSetting<RunSyncFuncChunkSetting>()) {
      chunk = _chunks.erase(chunk);
    }
  }
}

void SequenceLineChunkGroup::Reset() {
  // Drops a step given to the constructor, which has not been started; if it were kept, Advance
  // would ask it whether it still runs.
  _curRunningChunk = nullptr;
  _isPlaying = true;
}

bool SequenceLineChunkGroup::Advance() {
  // Steps filed from here on start next frame, so that one that files itself again cannot hang us.
  int startsLeft = Count();
  while (_isPlaying) {
    if (const Ref<SequenceLineChunk> running = _curRunningChunk) {
      if (running->IsRunning()) return true;
      running->Dispose();
      std::erase(_chunks, running);
      _curRunningChunk = nullptr;
    }
    // MayWake is asked only until it agrees; the answer then holds until the group runs empty.
    _isAwake = HasChunk() && (_isAwake || MayWake());
    if (!_isAwake || startsLeft-- == 0 || !MayStartNext()) return HasChunk();
    const Ref<SequenceLineChunk> next = _chunks.front();
    // Set before the start, so that a Dispose called from within it reaches this step too.
    _curRunningChunk = next;
    next->Reset();
  }
  return false;
}

void SequenceLineChunkGroup::Dispose() {
  _isPlaying = false;
  if (const Ref<SequenceLineChunk> running = std::exchange(_curRunningChunk, {}))
    running->Dispose();
  // The list is emptied first, so a step that changes the group from its own Dispose cannot
  // disturb the loop.
  for (const Ref<SequenceLineChunk>& chunk : std::exchange(_chunks, {})) chunk->Dispose();
}

bool EternitySequenceLineChunkGroup::MayWake() { return CanUpdateMainTask(); }

bool EternitySequenceLineChunkGroup::MayStartNext() {
  // This replaces the base test, so Pause has to be checked here as well.
  return !IsStoryPlaying() && !Pause && !BuildingMallHandling &&
         !IsAnyOpen({kStoryDialog, "MovieView"}) && !DialogueAhead();
}

}  // namespace thornvale
