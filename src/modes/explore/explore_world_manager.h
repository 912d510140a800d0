#pragma once

#include <vector>

#include "core/event_subscriber.h"
#include "engine/scene/node.h"

namespace thornvale {

class ExploreBgMgr;
class ExploreEntity;
class ExploreSlotMachineData;
class IExploreBgMove;
class IExploreDataNode;
class IExploreFighting;
class Report;

// The side-scrolling world in which an expedition is shown. The team stands still and walks on the
// spot; what its nodes bring slides in from the right as their lead time runs out, and the
// background scrolls by the same distance.
class ExploreWorldManager : public EventSubscriber {
 public:
  static constexpr char SELF_TEAM_PARENT_NAME[] = "SelfTeam";
  static constexpr char TOUCH_POINT[] = "TouchPoint";
  static constexpr char ENEMY_TEAM_PARENT_NAME[] = "EnemyTeam";
  static constexpr Vec2 FLAG_POINT{2.05f, -0.48f};
  static constexpr Vec3 INIT_EXPLORE_SCALE{0.8f, 0.8f, 0.8f};
  static constexpr int TEMP_SELF_TEAM_ID[] = {18017001};

  // The one registered in the container, if any.
  static Ref<ExploreWorldManager> Instance();

  // The world assets hold the team's points, the touch point and the enemies' parent.
  void Init(Handle<Node> worldAssets, Handle<Node> fightParent);
  void Init(Handle<Node> selfTeamParent, Handle<Node> touchPoint, bool isFromBattle);
  void Update();
  void Dispose();

  // Throws for one already registered.
  void RegisterBgMove(Handle<IExploreBgMove> bgMove);
  // Dropped at the next moving step, so a mover may remove itself while it moves.
  void RemoveBgMove(Handle<IExploreBgMove> bgMove);
  void RemoveEntity(Handle<ExploreEntity> entity);
  // The report of the fight, once its view has closed.
  Task<Ref<Report>> EnterFighting(int enemyId, float maxTime,
                                  Ref<ExploreSlotMachineData> curNodeExploreSlotMachineData,
                                  bool isRealFighting);
  Handle<ExploreEntity> CreateEnemyFromBox(int enemyId, int guid);

  std::vector<Handle<ExploreEntity>> SelfTeam() const;
  bool IsFighting() const;
  bool PauseBgMove = false;
  bool IsBossSelected = false;
  bool IsFromBattle = false;

  void handleEvent(const EventObject& event) override;

 private:
  std::vector<Handle<ExploreEntity>> AllEnemy() const;
  void FillPoint(const Handle<Node>& selfTeamParent, const Handle<Node>& touchPoint);
  void CreateSelfTeam();
  void CreateEnemyTeamFromEnterExplore();
  void CreateOnceEnemy(const Ref<IExploreDataNode>& node);
  void CreateFlag(const Ref<IExploreDataNode>& node);
  void CreateAreaEnd(const Ref<IExploreDataNode>& node);
  void PlaceTheFlag();
  void ChangedFlagColor(int color, bool isShowEffect);
  void UpdateBgMove();
  Task<> FinishedState(bool completed);
  void OnNodeInRange(const Ref<IExploreDataNode>& node);
  void ShowTeamFlying(bool flying);
  void OnEnterPose(int nodeType);
  void OnExitPose(int nodeType);
  bool IsSprinting() const;
  Handle<Node> SpawnRole(const std::string& modelId, const Handle<Node>& parent);

  std::vector<Handle<Node>> _selfTeamPoints;
  Handle<Node> _touchPoint;
  Handle<Node> _enemyParent;
  Handle<Node> _worldAssets;
  std::vector<Handle<ExploreEntity>> _allEntities;
  std::vector<Handle<IExploreBgMove>> _allExploreBgMoves;
  std::vector<Handle<IExploreBgMove>> _allWaitRmBgMoves;
  Ref<IExploreFighting> _exploreFighting;
  float _preLeadTime = 0;
  float _preMoveSpeed = 0;
  Handle<Node> _fireworks;
  float _enemyMoveSpeed = 0;
  Handle<Node> _flag;
  Handle<Node> _areaEnd;
  Task<> _finishState;
  Handle<Node> _findEnemyEffect;
  Handle<ExploreBgMgr> _exploreBgMgr;
  Handle<Node> _fightParent;
};

}  // namespace thornvale
