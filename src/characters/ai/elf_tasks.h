#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/ai/base_action.h"
#include "engine/behavior/behavior_tasks.h"

namespace thornvale {

// Stands still in the idle state.
class FarmElfIdle : public BaseCommon {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
};

// Plays a state, and with isWaitPlayEnd waits for its clip to end.
class FarmElfCommonAction : public BaseCommon {
 public:
  void Fields(auto& visit) {
    visit("actionStr", actionStr);
    visit("isWaitPlayEnd", isWaitPlayEnd);
  }
  std::string actionStr;
  bool isWaitPlayEnd = false;

  void OnStart() override;
  engine::TaskStatus OnUpdate() override;

 private:
  double _endsAt = 0;
};

// The runtime's wait, or the talker's wait between lines when the character talks.
class FarmElfWait : public engine::behavior::Wait {
 public:
  void OnStart() override;
};

// The neighbours of a cell by way (0 is -x, 1 +y, 2 +x, 3 -y) that qualify, other than the
// previous cell and the ways of the black list.
std::map<int, Vec3i> QualifyingSteps(Vec3i current, Vec3i previous,
                                     const std::vector<int>& blackList,
                                     const std::function<bool(Vec3i)>& qualifies);
// Moves to one of the found cells, drawn evenly, and black-lists the way back; false when none.
bool TakeRandomStep(const std::map<int, Vec3i>& found, Vec3i& current, std::vector<int>& blackList);
// Moves `current` one step of the walk; false when no neighbour qualifies.
using ChooseStep = std::function<bool(Vec3i& current, Vec3i previous, std::vector<int>& blackList)>;
// Plans five steps from the start that never turn back, the start first. False when a step found
// no neighbour; the walk then holds the cells found so far.
bool PlanWalk(Vec3i start, std::vector<Vec3i>& walk, const ChooseStep& choose);

// Plans a short walk that never turns back, into the mover's walk list.
class FarmElfGetAutoTarget : public BaseAIElf {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return _taskStatus; }

 protected:
  // An animal plans nothing while busy, and walks to the middle of where it may go.
  virtual bool IsAnimal() const { return false; }
  // False when no neighbour qualifies.
  virtual bool ChooseNext(Vec3i& current, Vec3i previous, std::vector<int>& blackList);
  void Plan();
  void MoveToCentre(bool animal);
  std::map<int, Vec3i> Qualifying(Vec3i current, Vec3i previous,
                                  const std::vector<int>& blackList) const;

  engine::TaskStatus _taskStatus = engine::TaskStatus::Failure;
  bool needFindPath = false;
};

// As the elf's, refusing while busy and falling back on the cells it is limited to.
class AnimalGetAutoTarget : public FarmElfGetAutoTarget {
 protected:
  bool IsAnimal() const override { return true; }
  bool ChooseNext(Vec3i& current, Vec3i previous, std::vector<int>& blackList) override;

 private:
  Vec3i FallbackPoint(Vec3i current) const;
  int mLastPointCount = 0;
};

// Walks the mover's walk list one cell a step, cut short by the act's wait.
class FarmElfAutoWalk : public BaseAIElf {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;
  void OnEnd() override { _stepping = false; }

 protected:
  virtual void PlayIdle();

 private:
  void NextStep();
  void Finish();

  engine::TaskStatus status = engine::TaskStatus::Running;
  int index = 0;
  bool _stepping = false;
  Vec3 _from{0};
  Vec3 _delta{0};
  int64_t _t0 = 0;
};

class AnimalAutoWalk : public FarmElfAutoWalk {
 protected:
  void PlayIdle() override;
};

// Plans a walk of 5 to 14 steps that never reverses a move, or keeps the old one by the kennel.
class FarmDogGetAutoTarget : public BaseAIDog {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return _taskStatus; }

 private:
  void RandomWalk(Vec3i current);
  engine::TaskStatus _taskStatus = engine::TaskStatus::Failure;
};

// Walks the dog's walk list at its own height; a busy dog stands where it is.
class FarmDogAutoWalk : public BaseAIDog {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override;
  void OnEnd() override { _stepping = false; }

 private:
  void NextStep();
  void Finish();

  engine::TaskStatus status = engine::TaskStatus::Running;
  int index = 0;
  bool _stepping = false;
  Vec3 changeDirection{0};
  Vec3 _from{0};
  Vec3 _delta{0};
  int64_t _t0 = 0;
};

// Of two children: 1 for the next act of type 1, else 0; it sets the act and its wait.
class AnimationInternalCountDown : public engine::BehaviorParent {
 public:
  void OnAwake() override;
  void OnStart() override;
  int CurrentChildIndex() override;
  bool CanExecute() override { return LastChildStatus() == engine::TaskStatus::Inactive; }

 private:
  Handle<FarmElfAI_Common> _common;
  double _lastPlayAnimationTime = 0;
  float _wait = 0;
  bool _played = false;
};

// Faces the viewer and plays the chosen act for its time.
class FarmElfIdleInternalAnimation : public BaseCommon {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return _status; }
  void OnEnd() override;

 private:
  void PlayAct(int acttype, const std::string& action, float seconds);
  void BackToDefault();

  engine::TaskStatus _status = engine::TaskStatus::Running;
  int _timer = 0;
};

// Runs its children in a random order by weight until one succeeds.
class RandomSelectorByWeight : public engine::BehaviorParent {
 public:
  void Fields(auto& visit) {
    visit("seed", seed);
    visit("useSeed", useSeed);
    visit("weights", weights);
  }
  int seed = 0;
  bool useSeed = false;
  std::vector<int> weights;

  void OnAwake() override;
  void OnStart() override;
  void OnEnd() override { childrenExecutionOrder.clear(); }
  int CurrentChildIndex() override { return childrenExecutionOrder.back(); }
  bool CanExecute() override;
  void OnChildExecuted(int index, engine::TaskStatus status) override;
  void OnReset() override;

 private:
  void ShuffleChilden();
  std::vector<int> childIndexList;
  std::vector<int> childrenExecutionOrder;
};

// Makes the tasks above known to tree assets.
void RegisterCharacterTasks();

}  // namespace thornvale
