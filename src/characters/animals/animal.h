#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "ui/base_item.h"

namespace engine {
class Skeleton;
}

namespace thornvale {

class AnimalActionTagLogic;
class FarmElf_AI;
struct Farm_Animal;

enum class AnimalState { Standby = 0, WaitingForFeed = 1, Eating = 2, PostEating = 3 };

// A fed animal on the island: from its next feed time on it wants its food, shown in a tag over its
// head; fed, it eats, drops what it yields and rests until it is hungry again. It also picks its
// walk for each facing, and answers taps.
class Animal : public baseObject {
 public:
  static constexpr float EatingDuration = 2;
  static constexpr float PostEatingDuration = 2;
  static constexpr float mWatingFeedDuration = 120;
  static constexpr float kDropDelay = 0.3f;
  static constexpr float kHappySeconds = 2;
  // So many walks down in a row and the tree starts again.
  static constexpr int kSameFacingLimit = 30;

  // `nextTime` is when it gets hungry, in server milliseconds.
  void Init(int64_t nextTime, int animalId, int sid);
  void SetConfig(int animalId);
  void SetNextFeedTime(int64_t nextTime) { mNextFeedTime = nextTime; }
  void ChangeState(AnimalState newState);
  void AnimalStateMachine();
  void SetAnimalInitStatus(int64_t nextFeedTime);
  // It has been fed.
  void StartEating(Vec3 position);
  void BeClick();
  // Picks the walk of the facing that the AI has turned to.
  void SetAnimalAction();
  // Loops its idle.
  void PlayerIdle();
  void ShowAnimalTag(int itemId, int id, int needItemCount, int sid);
  void HideAnimalTag();
  // Its character went out of sight: the tag goes.
  void OnAiDisable();

  // The cells it may walk on: none, which is no limit.
  static std::vector<Vec3i> GetZoneTiles() { return {}; }

  AnimalState State() const { return _currentState; }
  int64_t NextFeedTime() const { return mNextFeedTime; }
  int Sid() const { return mSid; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  float SecondsInState() const;
  Handle<AnimalActionTagLogic> Tag() const;
  void EnsureTag();
  void Play(const std::string& clip, bool loop);
  void PlayThenIdle(const std::string& clip, Callback<> after);
  Task<> DropProduct();
  Task<> ResumeAfterHappy();
  Task<> ResetRoutine();

  AnimalState _currentState = AnimalState::Standby;
  double _stateStartTime = 0;
  Handle<Skeleton> mSpineobj;
  Handle<FarmElf_AI> mFarmElf_AI;
  int mAnimalEntityID = 0;
  double mLastWaitingForFeedingTime = 0;
  int mSameActionCount = 0;
  Ref<Farm_Animal> mFarmAnimal;
  int mSid = 0;
  int64_t mNextFeedTime = 0;
};

enum class AnimalBehaviourType { All = 1, Idle = 2, Walk = 3, Eat = 4, Click = 5 };

// A way for an animal's figure to act; the feeding cycle above plays its clips itself.
class AnimalBehaviourBase : public RefCounted {
 public:
  explicit AnimalBehaviourBase(Handle<Node> animal) : AnimalEntity(std::move(animal)) {}

  virtual AnimalBehaviourType Type() const = 0;
  virtual void OnUpdate() {}
  virtual void Dispose() {}

  // Empty: 0; one number: it; "a|b" of whole numbers: from a up to b - 1; more parts: 0. Throws
  // for two parts that are not both whole numbers.
  static int GetRandomInterval(const std::string& interval);

  const Handle<Node> AnimalEntity;
};

class AnimalBehaviour final : public AnimalBehaviourBase {
 public:
  explicit AnimalBehaviour(Handle<Node> animal);

  AnimalBehaviourType Type() const override { return AnimalBehaviourType::All; }
  void EatFood();
  void Walk();
  void Click();

 private:
  Handle<Node> _speakTagRoot;
};

class IAnimalBehaviourFactory {
 public:
  virtual ~IAnimalBehaviourFactory() = default;
  virtual Ref<AnimalBehaviourBase> GeneralBehaviour(Handle<Node> animal) = 0;
};

class NormalAnimalBehaviourFactory final : public IAnimalBehaviourFactory {
 public:
  Ref<AnimalBehaviourBase> GeneralBehaviour(Handle<Node> animal) override {
    return MakeRef<AnimalBehaviour>(std::move(animal));
  }
};

}  // namespace thornvale
