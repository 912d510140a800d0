#pragma once

#include "core/prelude.h"
#include "modes/explore/explore_types.h"
#include "modes/explore/world/explore_entity.h"

namespace thornvale {

struct Explore_Wave;
struct Character_PropertyData;
class ExploreRewardPackageData;
class ExploreSlotMachineData;

// What the slot machine is told to roll for: raised by a node, or by a fight's presentation.
struct ExploreRollSlotMachine {
  bool fromFight = false;
  Vec3 position{};
  ExploreSelfState state = ExploreSelfState::Normal;
  Ref<ExploreSlotMachineData> slotMachine;
};

// A timed stretch of a chapter's lead-time line, as areas, views and the world see it.
class IExploreDataNode : public RefCounted {
 public:
  // The node's number in the chapter, -1, -2 ... for waves and 0 for the others.
  virtual int GuiD() const = 0;
  virtual void SetGuiD(int guid) = 0;
  virtual float StartTimeNode() const = 0;
  virtual float EndTimeNode() const = 0;
  virtual ExploreNodeType Type() const = 0;
  virtual Ref<Explore_Wave> Wave() const = 0;
  virtual bool IsChunkNode() const = 0;
  virtual Ref<ExploreRewardPackageData> CurNodeRewardPackageData() const = 0;
  // Lead seconds until the node begins, as the area's look-ahead last found.
  virtual float RemainTime() const = 0;
  virtual void SetRemainTime(float remainTime) = 0;
  virtual Ref<Character_PropertyData> CharacterData() const = 0;
  virtual void SetRewardPackage(Ref<ExploreRewardPackageData> package) = 0;
  virtual void SetEntity(Handle<ExploreEntity> entity) = 0;
  virtual Handle<ExploreEntity> Entity() const = 0;
  // True when the node is done and leaves its area's pending list.
  virtual bool TryTouch(float leadTime, ExploreSelfState state, bool& isInNode) = 0;
  virtual void Dispose() = 0;
};

class ExploreDataNodeBase : public IExploreDataNode {
 public:
  ExploreDataNodeBase(float startTimeNode, float endTimeNode, Ref<Explore_Wave> wave,
                      ExploreNodeType type);

  int GuiD() const override { return _guid; }
  void SetGuiD(int guid) override { _guid = guid; }
  float StartTimeNode() const override { return _startTimeNode; }
  float EndTimeNode() const override { return _endTimeNode; }
  ExploreNodeType Type() const override { return _type; }
  Ref<Explore_Wave> Wave() const override { return _wave; }
  Ref<ExploreRewardPackageData> CurNodeRewardPackageData() const override { return _package; }
  float RemainTime() const override { return _remainTime; }
  // The first one announces that the node came into the look-ahead.
  void SetRemainTime(float remainTime) override;
  Ref<Character_PropertyData> CharacterData() const override { return _characterData; }
  void SetRewardPackage(Ref<ExploreRewardPackageData> package) override;
  void SetEntity(Handle<ExploreEntity> entity) override { _entity = entity; }
  Handle<ExploreEntity> Entity() const override { return _entity; }
  void Dispose() override;

 protected:
  virtual void FirstRunLogic();
  bool HasEnemyTag() const;
  Ref<ExploreSlotMachineData> SlotMachine() const;
  void RaiseRoll(ExploreSelfState state) const;
  void RaiseRoll(ExploreSelfState state, Vec3 position) const;

 private:
  int _guid = 0;
  float _startTimeNode;
  float _endTimeNode;
  ExploreNodeType _type;
  Ref<Explore_Wave> _wave;
  Ref<Character_PropertyData> _characterData;
  Ref<ExploreRewardPackageData> _package;
  Handle<ExploreEntity> _entity;
  float _remainTime = 0;
  bool _isLogicStartRunning = false;
};

// A node played through while the lead time runs from its start to its end.
class ChunkNode : public ExploreDataNodeBase {
 public:
  using ExploreDataNodeBase::ExploreDataNodeBase;

  bool IsChunkNode() const override { return true; }
  bool TryTouch(float leadTime, ExploreSelfState state, bool& isInNode) override;
  bool IsEnemy() const { return HasEnemyTag(); }

 protected:
  virtual void DoEnterNode(ExploreSelfState state, float leadTime);
  virtual void DoUpdateNode(float leadTime, ExploreSelfState state);
  virtual void DoExitNode(ExploreSelfState state);

 private:
  Task<> ExitBox(ExploreSelfState state);

  bool _isStartEnterChunk = false;
};

// A point of the line, touched once the lead time has passed it.
class LineNode : public ExploreDataNodeBase {
 public:
  using ExploreDataNodeBase::ExploreDataNodeBase;

  bool IsChunkNode() const override { return false; }
  bool TryTouch(float leadTime, ExploreSelfState state, bool& isInNode) override;

 protected:
  virtual void DoTouch(ExploreSelfState state);

 private:
  Task<> FightEnemy();
};

// The marker that closes an area.
class AreaEndNode : public LineNode {
 public:
  explicit AreaEndNode(float timeNode)
      : LineNode(timeNode, timeNode, nullptr, ExploreNodeType::AreaEndNode) {}
};

// The marker that closes the chapter's last area.
class ChapterEndNode : public LineNode {
 public:
  explicit ChapterEndNode(float timeNode)
      : LineNode(timeNode, timeNode, nullptr, ExploreNodeType::ChapterEndNode) {}
};

// The stretch before a wave that is not gold, in which the team strikes its pose.
class PoseAniChunkNode : public ChunkNode {
 public:
  PoseAniChunkNode(float startTimeNode, float endTimeNode, ExploreNodeType nextNodeType)
      : ChunkNode(startTimeNode, endTimeNode, nullptr, ExploreNodeType::PosNode),
        _nextNodeType(nextNodeType) {}

  ExploreNodeType NextNodeType() const { return _nextNodeType; }

 protected:
  void FirstRunLogic() override {}
  void DoEnterNode(ExploreSelfState state, float leadTime) override;
  void DoUpdateNode(float, ExploreSelfState) override {}
  void DoExitNode(ExploreSelfState state) override;

 private:
  ExploreNodeType _nextNodeType;
};

}  // namespace thornvale
