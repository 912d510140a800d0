#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/class_registry.h"
#include "core/singleton.h"
#include "tasks/task_handler.h"

namespace thornvale {

class KindTaskHandler;
struct GroundLock_tile;

// How events count for a kind of task, where its go-to leads, and when it is ready.
struct TaskKind {
  using Counting = void (*)(KindTaskHandler& handler, const std::vector<Payload>& params);
  using GoTo = bool (*)(KindTaskHandler& handler, int id);
  using Ready = bool (*)(const KindTaskHandler& handler);

  TaskType type = TaskType::None;
  Counting counting = nullptr;  // None: the server counts.
  GoTo goTo = nullptr;          // None: no go-to.
  Ready ready = nullptr;        // None: never ready by one action.
  MainTaskGuideParam hint = MainTaskGuideParam::None;
  // A hint whose value is not the target id.
  int (*hintValue)(const KindTaskHandler& handler) = nullptr;
  // A go-to that is offered only for some tasks.
  bool (*offersGoTo)(const KindTaskHandler& handler) = nullptr;
  // The name of a feature's kind that the task types do not name.
  const char* name = nullptr;
};

// The kinds of task that have a handler, by their type. The tasks keep the kinds that lead to
// no one feature; a feature adds its own from its register.cpp with AddTaskKind.
class TaskKinds : public Singleton<TaskKinds> {
 public:
  TaskKinds();

  // Throws for a kind that is added twice, or for none.
  void Add(const TaskKind& kind);
  // Null for a kind that has no handler.
  const TaskKind* Find(TaskType type) const;
  // The name that the kind's handler is known by: the kind's name followed by "Handler".
  std::string HandlerName(TaskType type) const;

 private:
  std::map<TaskType, TaskKind> _kinds;
};

// The handler of every kind: it follows its kind's row of TaskKinds.
class KindTaskHandler : public BaseTaskHandler {
 public:
  explicit KindTaskHandler(TaskType type);

  bool HasCanGoto() const override;
  bool GotoTip(int id) override;
  bool IsReadyToComplete() const override;
  TaskType Kind() const { return _kind->type; }
  // The finish test of a task on an island: a re-check once the island's finishing task is done.
  void TryFinish();

  // What the kinds' rules use of the base.
  using BaseTaskHandler::FixBuildingCheckError;
  using BaseTaskHandler::GetCurrentCount;
  using BaseTaskHandler::IEnumerableTargetCount;
  using BaseTaskHandler::IscheckTaskBuildInFog;
  using BaseTaskHandler::Row;
  using BaseTaskHandler::SetCurrentCount;
  // The first target and its required count; none without targets.
  std::optional<std::pair<int, int>> FirstTarget() const;

 protected:
  std::pair<MainTaskGuideParam, int> CacheGuideParam() const override;
  void DoTrigger(const std::vector<Payload>& params) override;

 private:
  const TaskKind* _kind;
};

template <TaskType kType>
class TaskKindHandler final : public KindTaskHandler {
 public:
  TaskKindHandler() : KindTaskHandler(kType) {}
};

// Adds a feature's kind of task and its handler, known by the kind's name followed by "Handler".
template <TaskType kType>
void AddTaskKind(ClassRegistry& registry, TaskKind kind) {
  kind.type = kType;
  TaskKinds::Instance().Add(kind);
  registry.AddAs<BaseTaskHandler, TaskKindHandler<kType>>(TaskKinds::Instance().HandlerName(kType));
}

// The rules of the kinds, by the part of the game that they lead to.
namespace task_counting {
void AddAmount(KindTaskHandler& handler, const std::vector<Payload>& params);
void AddOne(KindTaskHandler& handler, const std::vector<Payload>& params);
void MarkDone(KindTaskHandler& handler, const std::vector<Payload>& params);
void AnyOrThis(KindTaskHandler& handler, const std::vector<Payload>& params);
void FirstTargetZero(KindTaskHandler& handler, const std::vector<Payload>& params);
void ViewOpened(KindTaskHandler& handler, const std::vector<Payload>& params);
void OrderDelivered(KindTaskHandler& handler, const std::vector<Payload>& params);
void LengthOnly(KindTaskHandler& handler, const std::vector<Payload>& params);
void NotCounted(KindTaskHandler& handler, const std::vector<Payload>& params);
}  // namespace task_counting

namespace task_ready {
bool BuildingUpgrade(const KindTaskHandler& handler);
bool BuildLevelUpTo(const KindTaskHandler& handler);
bool UnlockBuild(const KindTaskHandler& handler);
bool Ruin(const KindTaskHandler& handler);
bool CollectType(const KindTaskHandler& handler);
bool Order(const KindTaskHandler& handler);
bool GetItem(const KindTaskHandler& handler);
bool CreateItem(const KindTaskHandler& handler);
bool UnlockTileMap(const KindTaskHandler& handler);
}  // namespace task_ready

namespace task_goto {
// How long a go-to's arrow stays.
inline constexpr float kArrowSeconds = 4;
// A go-to is the player's own ask to be taken somewhere: the glide that a swipe a moment before
// left on the camera stops, or the camera declined the go-to's move and the press led nowhere.
void StopTheSwipesGlide();
// An arrow at the binder of a view; always true.
bool ViewArrow(const char* view, int bind);
// The cell of the lock's tag of a region of the island on show; none without its row or cell.
std::optional<Vec3i> RegionTagCell(int regionId, Ref<GroundLock_tile>* row = nullptr);
// To a building of the kind, or to the store that sells it.
bool ToBuilding(int cid, bool toStore);
bool Planting(KindTaskHandler& handler, int id);
bool GetItem(KindTaskHandler& handler, int id);
bool ProcessedGoods(KindTaskHandler& handler, int id);
bool BuildBuilding(KindTaskHandler& handler, int id);
bool Order(KindTaskHandler& handler, int id);
bool StandingBuilding(KindTaskHandler& handler, int id);
bool BuildRoad(KindTaskHandler& handler, int id);
bool ClickBuilding(KindTaskHandler& handler, int id);
bool PopulationHouse(KindTaskHandler& handler, int id);
int HouseToBuild(const KindTaskHandler& handler);
bool HousingRuin(KindTaskHandler& handler, int id);
bool Feed(KindTaskHandler& handler, int id);
bool ShipOrder(KindTaskHandler& handler, int id);
bool CurrencyAdd(KindTaskHandler& handler, int id);
bool OffersCurrencyGoTo(const KindTaskHandler& handler);
bool ViewKey(KindTaskHandler& handler, int id);
bool EraBuilding(KindTaskHandler& handler, int id);
bool FireBuilding(KindTaskHandler& handler, int id);
bool UnlockTileMap(KindTaskHandler& handler, int id);
bool LinkBuildingRuin(KindTaskHandler& handler, int id);
bool BuildingCollectRope(KindTaskHandler& handler, int id);
bool FromStorage(KindTaskHandler& handler, int id);
bool UnlockBuild(KindTaskHandler& handler, int id);
bool CollectType(KindTaskHandler& handler, int id);
bool FindBuilding(KindTaskHandler& handler, int id);
bool BeachItem(KindTaskHandler& handler, int id);
bool ItemRemove(KindTaskHandler& handler, int id);
bool LevelUpTo(KindTaskHandler& handler, int id);
bool Elves(KindTaskHandler& handler, int id);
bool CreateItem(KindTaskHandler& handler, int id);
bool Elfs(KindTaskHandler& handler, int id);
bool Satisfaction(KindTaskHandler& handler, int id);
bool TaskIcon(KindTaskHandler& handler, int id);
bool Market(KindTaskHandler& handler, int id);
bool Nowhere(KindTaskHandler& handler, int id);
bool ElvesAsking(KindTaskHandler& handler, int id);
}  // namespace task_goto

}  // namespace thornvale
