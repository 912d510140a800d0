#pragma once

#include "modes/explore/explore_types.h"
#include "modes/explore/world/explore_entity.h"

namespace thornvale {

class IExploreDataNode;
class ExploreSlotMachineData;

// The roles that an exploration entity takes on, by interface. Nodes look them up on their entity
// when they are touched; the world adds the ones that fit what the entity shows.

// Marks an entity to which the node's touch logic applies.
class IEnemyTag : public BaseExploreRoleComponent {
 public:
  // The monster's character id; 0 for what is no monster.
  virtual int EnemyId() const = 0;
};

// A box, jar or treasure that the team opens while the lead time runs through its node.
class IBoxBehaviour : public BaseExploreRoleComponent {
 public:
  virtual void EnterBoxRang(ExploreSelfState state, Ref<IExploreDataNode> node,
                            float remainLeadTime) = 0;
  virtual void UpdateBoxRang(ExploreSelfState state, Ref<IExploreDataNode> node,
                             float remainLeadTime) = 0;
  // True when the slot machine should roll for it.
  virtual Task<bool> EndBoxRang(ExploreSelfState state, Ref<IExploreDataNode> node) = 0;
};

// A box passed in a sprint.
class IBoxSprintOut : public BaseExploreRoleComponent {
 public:
  virtual bool Touch(Ref<IExploreDataNode> node) = 0;
};

// An enemy that fights the team.
class IEnemyBehaviour : public BaseExploreRoleComponent {
 public:
  virtual Task<> Fighting(float fightingTime, Ref<ExploreSlotMachineData> slotMachine) = 0;
};

// Coins that fly off when the node is done.
class ICoinBehaviour : public BaseExploreRoleComponent {
 public:
  virtual void Touch() = 0;
};

// An enemy or coins passed in a sprint.
class ISprintOut : public BaseExploreRoleComponent {
 public:
  virtual void Touch() = 0;
};

}  // namespace thornvale
