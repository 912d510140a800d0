/*
 * Carries the lead time through one area's nodes. Update looks only at the front of the pending
 * list: before that node's start it tells the coming nodes how long remains, and from the start on
 * it offers the node a touch, moving it to the finished list when the touch succeeds. Entering the
 * area raises a local event and leaving it may post a report to the server. The neighbour lookups
 * go through the data module's running chapter, not through a pointer held here.
 */
#include "modes/explore/streams/explore_area_stream.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/streams/explore_chapter_stream.h"
#include "modes/explore/streams/explore_data_node.h"
#include "net/net_manager.h"
#include "protos/explore.h"

namespace thornvale {
namespace {

// A template because pending nodes are in a deque and finished ones in a vector. List order is
// kept, so callers can take the front as earliest and the back as latest.
template <class List>
std::vector<Ref<IExploreDataNode>> WithPackage(const List& nodes) {
  std::vector<Ref<IExploreDataNode>> found;
  for (const Ref<IExploreDataNode>& node : nodes) {
    if (node->CurNodeRewardPackageData()) found.push_back(node);
  }
  return found;
}

Ref<ExploreChapterStream> RunningChapter() {
  const auto module = GameApp::Resolve<ExploreDataModule>();
  return module ? module->CurRunningChapterStream() : nullptr;
}

}  // namespace

std::vector<Ref<IExploreDataNode>> ExploreAreaStream::AllUnFinishedNodes() const {
  return WithPackage(_allUnFinishedNodes);
}

std::vector<Ref<IExploreDataNode>> ExploreAreaStream::AllFinishedNodes() const {
  return WithPackage(_allFinishedNodes);
}

Ref<IExploreDataNode> ExploreAreaStream::NextSlotMachineDataNode() const {
  if (const auto pending = AllUnFinishedNodes(); !pending.empty()) return pending.front();
  if (const auto finished = AllFinishedNodes(); !finished.empty()) return finished.back();
  return nullptr;
}

// Finds this very object by address, not by area id. It also throws when no chapter is running, so
// the neighbour lookups can use RunningChapter() afterwards without a null test.
long ExploreAreaStream::IndexInChapter() const {
  const Ref<ExploreChapterStream> chapter = RunningChapter();
  if (chapter) {
    const auto areas = chapter->AllAreas();
    const auto found = std::ranges::find(areas, this, &Ref<ExploreAreaStream>::get);
    if (found != areas.end()) return found - areas.begin();
  }
  throw std::out_of_range("index is less than 0");
}

Ref<ExploreAreaStream> ExploreAreaStream::PreAreaStream() const {
  const long index = IndexInChapter();
  return index == 0 ? nullptr : RunningChapter()->AllAreas().at(index - 1);
}

Ref<ExploreAreaStream> ExploreAreaStream::NextAreaStream() const {
  const long index = IndexInChapter();
  const auto areas = RunningChapter()->AllAreas();
  // With three areas, index 1 gives the area at 2, while index 2 fails 3 < 3 and gives null.
  return index + 1 < static_cast<long>(areas.size()) ? areas.at(index + 1) : nullptr;
}

// Appends without sorting, and Update reads only the front, so nodes must be added by ascending
// start time. The duplicate test covers pending nodes only.
void ExploreAreaStream::AddNode(Ref<IExploreDataNode> node) {
  const bool taken = std::ranges::any_of(_allUnFinishedNodes, [&](const auto& other) {
    return other->StartTimeNode() == node->StartTimeNode();
  });
  if (taken)
    throw std::invalid_argument("An item with the same start time has already been added.");
  _allUnFinishedNodes.push_back(std::move(node));
}

void ExploreAreaStream::EnterArea() {
  Game::Event().Dispatch(LocalMessageType::EXPLORE_AREA_ENTER_RANG, _areaId);
}

void ExploreAreaStream::SetIsInChunkNode(bool value) {
  if (_isInChunkNode != value) _isInChunkNode = value;
}

// Returns false only while the lead time is held inside a node. At most one node is finished per
// call, so nodes passed in the same frame are touched one after another on later frames.
bool ExploreAreaStream::Update(float& leadTime, float, float, ExploreSelfState exploreSelfState) {
  if (_allUnFinishedNodes.empty()) {
    SetIsInChunkNode(false);
    return true;
  }
  const Ref<IExploreDataNode> pending = _allUnFinishedNodes.front();
  if (leadTime < pending->StartTimeNode()) {
    MathRemainTime(leadTime);
    SetIsInChunkNode(false);
    return true;
  }
  bool isInNode = false;
  if (pending->TryTouch(leadTime, exploreSelfState, isInNode)) {
    _allFinishedNodes.push_back(pending);
    _allUnFinishedNodes.pop_front();
    // Writes through to the chapter's lead time. A node from 10 to 15 left at 11 in a sprint jumps
    // the time to 15; one left at 15.2 pulls it back to 15, so the overshoot is not carried into
    // the next node.
    leadTime = pending->EndTimeNode();
    return true;
  }
  SetIsInChunkNode(isInNode);
  return !isInNode;
}

// The window is measured before the durations of the nodes on the way are taken off.
void ExploreAreaStream::MathRemainTime(float leadTime) {
  float durationsBefore = 0;
  for (const Ref<IExploreDataNode>& node : _allUnFinishedNodes) {
    const float distance = GetRealRemainTime(leadTime, *node);
    // Nodes are in time order, so the first one beyond the window ends the loop. A distance of
    // exactly 40 still counts.
    if (distance > LOGIC_RUN_TIME) return;
    // At lead time 10, a node from 20 to 25 gets 10; a node at 45 is 35 away and gets 30, because
    // the first node's 5 seconds are taken off.
    node->SetRemainTime(distance - durationsBefore);
    if (node->EndTimeNode() != node->StartTimeNode())
      durationsBefore += std::abs(node->EndTimeNode() - node->StartTimeNode());
  }
}

float ExploreAreaStream::GetRealRemainTime(float leadTime, const IExploreDataNode& node) {
  return std::abs(leadTime - node.StartTimeNode());
}

// Moves nodes without touching them, so no events are raised and nothing is rolled. At lead time
// 30, a node ending at 29 moves over, while one ending at exactly 30 stays pending.
void ExploreAreaStream::UpdateFinishedNode(float leadTime) {
  if (leadTime < _startTime) return;
  _allFinishedNodes.clear();
  while (!_allUnFinishedNodes.empty() && leadTime > _allUnFinishedNodes.front()->EndTimeNode()) {
    _allFinishedNodes.push_back(_allUnFinishedNodes.front());
    _allUnFinishedNodes.pop_front();
  }
}

// Nothing is reported for an area that a sprint passes, unless it finishes the chapter.
void ExploreAreaStream::ExitArea() {
  // The chapter resets its state to Normal before it crosses a boundary, so an area left in the
  // very frame in which a sprint ends is still reported.
  const Ref<ExploreChapterStream> chapter = RunningChapter();
  if (!chapter || chapter->IsFinished() || chapter->ExploreSelfState() == ExploreSelfState::Normal)
    SenderServer();
}

// Posts without reading an answer; the chapter's AreaOver sends the same request when the reply
// matters.
void ExploreAreaStream::SenderServer() {
  protos::LeaveArea_C request;
  request.AreaId = _areaId;
  NetManager::Post(request);
}

// Nodes are disposed explicitly because clearing the lists only drops this area's references, and
// others may still hold some. The area id is kept.
void ExploreAreaStream::Dispose() {
  for (const Ref<IExploreDataNode>& node : _allUnFinishedNodes) node->Dispose();
  for (const Ref<IExploreDataNode>& node : _allFinishedNodes) node->Dispose();
  _allUnFinishedNodes.clear();
  _allFinishedNodes.clear();
  _isInChunkNode = false;
  _startTime = 0;
  _endTime = 0;
}

}  // namespace thornvale
