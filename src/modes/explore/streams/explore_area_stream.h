#pragma once

#include <deque>
#include <vector>

#include "core/prelude.h"
#include "modes/explore/explore_types.h"

namespace thornvale {

class IExploreDataNode;

// One area of the running chapter: a stretch of lead time and its nodes in time order. Nodes move
// one way, from the pending list to the finished one.
class ExploreAreaStream : public RefCounted {
 public:
  // How far ahead, in lead seconds, nodes are told how long until they begin.
  static constexpr float LOGIC_RUN_TIME = 40.0f;

  float StartTime() const { return _startTime; }
  float EndTime() const { return _endTime; }
  int AreaId() const { return _areaId; }
  void SetAreaId(int areaId) { _areaId = areaId; }
  bool IsInChunkNode() const { return _isInChunkNode; }
  // Only the nodes that carry a reward package: the waves.
  std::vector<Ref<IExploreDataNode>> AllUnFinishedNodes() const;
  std::vector<Ref<IExploreDataNode>> AllFinishedNodes() const;
  // The next wave to come, else the last one done; null for an area without waves.
  Ref<IExploreDataNode> NextSlotMachineDataNode() const;
  // Neighbours in the running chapter; throws for an area that is not in it.
  Ref<ExploreAreaStream> PreAreaStream() const;
  Ref<ExploreAreaStream> NextAreaStream() const;

  // Throws for a second node with the same start.
  void AddNode(Ref<IExploreDataNode> node);
  void SetStartTime(float time) { _startTime = time; }
  void SetEndTime(float time) { _endTime = time; }
  void EnterArea();
  // One frame: touches the pending node once it is reached, which may move the lead time.
  bool Update(float& leadTime, float deltaTime, float realtimeSinceStartup,
              ExploreSelfState exploreSelfState);
  void MathRemainTime(float leadTime);
  static float GetRealRemainTime(float leadTime, const IExploreDataNode& node);
  // Moves the nodes wholly behind the lead time to the finished list, which holds only them then.
  void UpdateFinishedNode(float leadTime);
  void ExitArea();
  void SenderServer();
  void Dispose();

 private:
  void SetIsInChunkNode(bool value);
  long IndexInChapter() const;

  std::deque<Ref<IExploreDataNode>> _allUnFinishedNodes;
  std::vector<Ref<IExploreDataNode>> _allFinishedNodes;
  float _startTime = 0;
  float _endTime = 0;
  bool _isInChunkNode = false;
  int _areaId = 0;
};

}  // namespace thornvale
