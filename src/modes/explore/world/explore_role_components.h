#pragma once

#include "battle/player_state.h"
#include "modes/explore/world/explore_roles.h"

namespace thornvale {

class ExploreWorldManager;
class ExploreWaveBoxData;
class McAvatar;
class ExploreFindBoxCountdownView;

// Plays the figure's states by what the entity is doing.
class IAnimation : public BaseExploreRoleComponent {
 public:
  Handle<McAvatar> Avatar;
  void SwitchAnimation(PlayerState playerState);
};

// A member of the player's team.
class ISelfTag : public BaseExploreRoleComponent {
 public:
  int Order = 0;
  int PlayerId = 0;
};

class EnemyTag : public IEnemyTag {
 public:
  int EnemyId() const override { return enemyId; }
  int enemyId = 0;
  int GuID = 0;
};

// Stands the entity its node's remaining lead time away from its touch point.
class IMove : public BaseExploreRoleComponent {
 public:
  void OnInit(Handle<ExploreEntity> entity) override;
  void OnUpdate() override;
  Ref<IExploreDataNode> Node;
  Vec3 TouchPoint{};

 private:
  float _moveSpeed = 0;
};

// Leaves a grave where the entity stood.
class ICreateGrave : public BaseExploreRoleComponent {
 public:
  void Create();
};

// The roles that act through the world.
class WorldRole {
 protected:
  Ref<ExploreWorldManager> World() const;
};

class BoxBehaviour : public IBoxBehaviour, WorldRole {
 public:
  void EnterBoxRang(ExploreSelfState state, Ref<IExploreDataNode> node,
                    float remainLeadTime) override;
  void UpdateBoxRang(ExploreSelfState state, Ref<IExploreDataNode> node,
                     float remainLeadTime) override;
  Task<bool> EndBoxRang(ExploreSelfState state, Ref<IExploreDataNode> node) override;
  void Dispose() override;

 private:
  static const ExploreWaveBoxData& RequireWaveBox(const IExploreDataNode& node);
  Task<> CreateBoxInclusionEntity(Ref<ExploreWaveBoxData> waveBoxData, int guid);
  void DropCountdown();

  static constexpr float kMinShowTime = 1.0f;
  Handle<Node> _appraisalEffect;
  Handle<ExploreEntity> _inclusionEntity;
  Handle<Node> _findEnemyEffect;
  bool _isShowTime = false;
  Ref<ExploreFindBoxCountdownView> _countDownView;
};

class BoxSprintOut : public IBoxSprintOut, WorldRole {
 public:
  bool Touch(Ref<IExploreDataNode> node) override;
};

class CoinBehaviour : public ICoinBehaviour, WorldRole {
 public:
  void Touch() override;
};

// Knocks the entity out of the team's way, tumbling off to the right.
class SprintOut : public ISprintOut, WorldRole {
 public:
  void Touch() override;
};

class EnemyBehaviour : public IEnemyBehaviour, WorldRole {
 public:
  Task<> Fighting(float fightingTime, Ref<ExploreSlotMachineData> slotMachine) override;
};

}  // namespace thornvale
