/*
 * Runs the expedition's clock and moves it from area to area. Each frame, Update adds to the lead
 * time at normal or sprint pace, ends a sprint that has reached its target, and then either
 * crosses the running area's end or lets that area handle its nodes, which may write the lead time
 * back. Areas, total and starting time must be set before EnterChapter, which picks the running
 * area; until then Update does nothing. Progress is announced by local events, and the end of a
 * sprint is confirmed with the server.
 */
#include "modes/explore/streams/explore_chapter_stream.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "config/common_cfg.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "net/net_manager.h"
#include "protos/explore.h"

namespace thornvale {
namespace {

constexpr char kSprintSpeedKey[] = "ExploreSprintSpeed";

void Raise(LocalMessageType id, Payload data = {}) { Game::Event().Dispatch(id, std::move(data)); }

}  // namespace

Ref<ExploreAreaStream> ExploreChapterStream::CurRunningAreaStream() const {
  if (_runningArea < 0) throw std::invalid_argument("running area stream is null");
  return Area(_runningArea);
}

bool ExploreChapterStream::IsInChunkNode() const {
  return !IsFinished() && CurRunningAreaStream()->IsInChunkNode();
}

// An area with waves answers with its last finished one when none is pending, so the following
// area is asked only if the running one has no waves at all. The search goes no further than that
// one area.
Ref<IExploreDataNode> ExploreChapterStream::NextSlotMachineDataNode() const {
  const Ref<ExploreAreaStream> running = CurRunningAreaStream();
  if (const auto node = running->NextSlotMachineDataNode()) return node;
  return IsLastRunning() ? nullptr : Area(_runningArea + 1)->NextSlotMachineDataNode();
}

// Areas keep the order in which they are added, and stepping to the next area relies on it, so add
// them in time order.
void ExploreChapterStream::AddAreaStream(Ref<ExploreAreaStream> areaStream) {
  const bool taken = std::ranges::any_of(
      _allAreas, [&](const auto& area) { return area->AreaId() == areaStream->AreaId(); });
  if (taken) throw std::invalid_argument("An area with the same id has already been added.");
  _allAreas.push_back(std::move(areaStream));
}

void ExploreChapterStream::EnterChapter() {
  // Comes first so that nodes already behind a restored lead time leave the pending lists without
  // being touched again.
  for (const Ref<ExploreAreaStream>& area : _allAreas) area->UpdateFinishedNode(_leadTime);
  const Ref<ExploreAreaStream> running = GetFirstRunningAreaFromLeadTime();
  if (!running) throw std::invalid_argument("no area holds the lead time");
  running->EnterArea();
  // The lookup sets the index itself except for a finished chapter, where it returns the last area
  // without storing it.
  _runningArea = std::ranges::find(_allAreas, running) - _allAreas.begin();
  _sprintSpeed = CommonCfg::Instance().GetFloat(kSprintSpeedKey);
}

// Stores the index of the area it finds. Both bounds are inclusive and the first match wins: at
// 60, areas of 0 to 60 and 60 to 120 give the earlier one, which matches Update crossing only
// beyond 60. A gap between areas gives null.
Ref<ExploreAreaStream> ExploreChapterStream::GetFirstRunningAreaFromLeadTime() {
  if (_allAreas.empty()) return nullptr;
  if (IsFinished()) return _allAreas.back();
  for (long index = 0; index < static_cast<long>(_allAreas.size()); ++index) {
    const Ref<ExploreAreaStream> area = Area(index);
    if (area->StartTime() <= _leadTime && _leadTime <= area->EndTime()) {
      _runningArea = index;
      return area;
    }
  }
  return nullptr;
}

void ExploreChapterStream::Update(float deltaTime, float realtimeSinceStartup) {
  if (_leadTime >= _totalTime || _runningArea < 0) return;
  if (_exploreSelfState == ExploreSelfState::Normal) {
    _leadTime += deltaTime;
  } else {
    _leadTime += _sprintSpeed * deltaTime;
    if (_leadTime >= _sprintTargetTime) {
      // Started before the state is reset, because the request is built from it:
      // SprintTypeOf(Normal) would give -1. It is not awaited, so the frame goes on without the
      // server's answer.
      SprintOver();
      _exploreSelfState = ExploreSelfState::Normal;
    }
  }
  const Ref<ExploreAreaStream> running = CurRunningAreaStream();
  // The frame that crosses a boundary touches no nodes; the next area's first update comes a frame
  // later.
  if (_leadTime > running->EndTime()) return CrossAreaEnd();
  running->Update(_leadTime, deltaTime, realtimeSinceStartup, _exploreSelfState);
}

// One boundary a frame; the last area stays the running one.
void ExploreChapterStream::CrossAreaEnd() {
  CurRunningAreaStream()->ExitArea();
  if (IsLastRunning()) return ExploreCompleted();
  ++_runningArea;
  CurRunningAreaStream()->EnterArea();
}

bool ExploreChapterStream::SprintState(SprintType type, float sprintTargetTime) {
  _sprintTargetTime = sprintTargetTime;
  _exploreSelfState = SprintStateOf(type);
  // The event carries the lead seconds still to cover, not the target: from 100 to a target of 400
  // it sends 300.
  Raise(LocalMessageType::EXPLORE_ENTER_SPRINT_STATE,
        std::pair(_exploreSelfState, sprintTargetTime - _leadTime));
  return true;
}

Task<> ExploreChapterStream::SprintOver() {
  protos::SprintCompleted_C request;
  request.ExploreSprintState = static_cast<int>(SprintTypeOf(_exploreSelfState));
  // A refused end never answers: whoever waits for it is called off and goes no further, and the
  // stopped routines are freed rather than left waiting.
  if (!co_await NetManager::Ask(request)) throw TaskCancelled();
  _sprintTargetTime = 0;
  Raise(LocalMessageType::EXPLORE_EXIT_SPRINT_STATE, ExploreSelfState::Normal);
}

Task<bool> ExploreChapterStream::SkipSprint() {
  if (IsFinished() || _exploreSelfState == ExploreSelfState::Normal ||
      _exploreSelfState == ExploreSelfState::SprintCount)
    co_return false;
  _leadTime = _sprintTargetTime;
  // A refusal throws out of this wait, so none of the steps below run, though the lead time has
  // already jumped.
  co_await SprintOver();
  Raise(LocalMessageType::EXPLORE_SKIP_SPRINT_STATE);
  // The nodes jumped over are moved to the finished list without being touched.
  CurRunningAreaStream()->UpdateFinishedNode(_leadTime);
  if (IsFinished()) {
    // A finished chapter makes Update return at once, so the move to the last area and the
    // completion event have to happen here.
    _runningArea = static_cast<long>(_allAreas.size()) - 1;
    ExploreCompleted();
  }
  Raise(LocalMessageType::EXPLORE_EXIT_SPRINT_STATE, _exploreSelfState);
  _exploreSelfState = ExploreSelfState::Normal;
  co_return true;
}

void ExploreChapterStream::ExploreCompleted() { Raise(LocalMessageType::EXPLORE_FINISHED, true); }

Task<> ExploreChapterStream::AreaOver(int areaId) {
  protos::LeaveArea_C request;
  request.AreaId = areaId;
  const auto reply = co_await NetManager::Ask(request);
  // No reply counts as not completed, and the lead time is left alone.
  if (!reply || !reply->IsCompleted) co_return;
  // Set before the event, so that IsFinished is already true for its listeners.
  _leadTime = _totalTime;
  Raise(LocalMessageType::EXPLORE_FINISHED, true);
}

void ExploreChapterStream::Dispose() {
  for (const Ref<ExploreAreaStream>& area : _allAreas) area->Dispose();
  _allAreas.clear();
  // With -1, Update returns early and CurRunningAreaStream throws. IsFinished reads true
  // afterwards, since both times are 0.
  _runningArea = -1;
  _totalTime = 0;
  _leadTime = 0;
  _sprintTargetTime = 0;
  _exploreSelfState = ExploreSelfState::Normal;
}

}  // namespace thornvale
