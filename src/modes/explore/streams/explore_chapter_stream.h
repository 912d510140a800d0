#pragma once

#include <vector>

#include "core/prelude.h"
#include "modes/explore/explore_types.h"

namespace thornvale {

class ExploreAreaStream;
class IExploreDataNode;

// A running expedition as a time line: the chapter's areas in order, the lead time that measures
// its progress in seconds, the total at which it is done, and the sprint it may be in.
class ExploreChapterStream : public RefCounted {
 public:
  explicit ExploreChapterStream(int chapterIndex) : _chapterId(chapterIndex) {}

  // A copy: changing it leaves the stream alone.
  std::vector<Ref<ExploreAreaStream>> AllAreas() const { return _allAreas; }
  // Throws while no area runs.
  Ref<ExploreAreaStream> CurRunningAreaStream() const;
  bool HasRunningArea() const { return _runningArea >= 0; }
  float TotalTime() const { return _totalTime; }
  float LeadTime() const { return _leadTime; }
  thornvale::ExploreSelfState ExploreSelfState() const { return _exploreSelfState; }
  int ChapterId() const { return _chapterId; }
  bool IsFinished() const { return _totalTime <= _leadTime; }
  bool IsInChunkNode() const;
  // The next wave to come in this area or the next one, else null.
  Ref<IExploreDataNode> NextSlotMachineDataNode() const;

  // Throws for a second area with the same id.
  void AddAreaStream(Ref<ExploreAreaStream> areaStream);
  void SetTotalTime(float time) { _totalTime = time; }
  void SetInitTime(float time) { _leadTime = time; }
  // Once, after construction: finds and enters the area of the lead time.
  void EnterChapter();
  // The area of the lead time, or null; the last one once the chapter is done.
  Ref<ExploreAreaStream> GetFirstRunningAreaFromLeadTime();
  void Update(float deltaTime, float realtimeSinceStartup);
  // With what the server answered to a sprint request.
  bool SprintState(SprintType type, float sprintTargetTime);
  // Ends an area or total sprint at once; false for anything else.
  Task<bool> SkipSprint();
  Task<> SprintOver();
  void ExploreCompleted();
  // Reports a left area; the server may answer that the chapter is complete.
  Task<> AreaOver(int areaId);
  void Dispose();

 private:
  Ref<ExploreAreaStream> Area(long index) const { return _allAreas.at(index); }
  bool IsLastRunning() const { return _runningArea == static_cast<long>(_allAreas.size()) - 1; }
  void CrossAreaEnd();

  std::vector<Ref<ExploreAreaStream>> _allAreas;
  long _runningArea = -1;
  float _totalTime = 0;
  float _leadTime = 0;
  thornvale::ExploreSelfState _exploreSelfState = thornvale::ExploreSelfState::Normal;
  float _sprintTargetTime = 0;
  float _sprintSpeed = 0;
  int _chapterId;
};

}  // namespace thornvale
