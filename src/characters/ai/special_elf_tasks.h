#pragma once

#include <optional>
#include <string>

#include "characters/ai/base_action.h"
#include "characters/farm_elf_util.h"
#include "core/event_object.h"
#include "engine/anim/ease.h"

namespace thornvale {

class FarmElf_Ad;
class FarmElf_Miser;
class FarmElf_Talker;
class FarmElf_Walker;
class McAvatar;

// Bases of the tasks of the miser, the talker, the road walker and the advertising elf.
class BaseMiser : public BaseCommon {
 public:
  void OnStart() override;

 protected:
  Handle<FarmElf_Miser> miser;
};

class BaseTalker : public BaseAction {
 public:
  void OnStart() override;

 protected:
  Handle<FarmElf_Talker> talker;
};

class BaseWalker : public BaseAction {
 public:
  void OnStart() override;

 protected:
  Handle<FarmElf_Walker> walker;
  Vec3 Position() const;
};

class BaseAdElf : public BaseAction {
 public:
  void OnStart() override;

 protected:
  Handle<FarmElf_Ad> adElf;
};

// A task that waits for what it started: running until a routine or tween sets its status.
class StatusTask {
 protected:
  engine::TaskStatus status = engine::TaskStatus::Running;
};

// Plays a state, waits its length, and may dig up an item that grows and rises away.
class FarmElfDig : public BaseMiser, protected StatusTask {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status; }

 protected:
  FarmElfDig(std::string state, std::string item)
      : _state(std::move(state)), _item(std::move(item)) {}

 private:
  Task<> Dig();
  std::string _state;
  std::string _item;
};

class FarmElfDigNull : public FarmElfDig {
 public:
  FarmElfDigNull() : FarmElfDig("AttackState", "") {}
};
class FarmElfDigRubbish : public FarmElfDig {
 public:
  FarmElfDigRubbish() : FarmElfDig("SkillState", "miserRubbish") {}
};
class FarmElfDigTreasure : public FarmElfDig {
 public:
  FarmElfDigTreasure() : FarmElfDig("DeathState", "miserTreasure") {}
};

class FarmElfRandomMove : public BaseMiser, protected StatusTask {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status; }
};

class FarmElfCanTalk : public BaseTalker {
 public:
  engine::TaskStatus OnUpdate() override;
};

class FarmElfTalk : public BaseTalker {
 public:
  engine::TaskStatus OnUpdate() override;
};

class FarmElfRemoveTalk : public BaseTalker, protected StatusTask {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status; }

 private:
  Task<> Remove();
};

class FarmElfHasFork : public BaseWalker {
 public:
  engine::TaskStatus OnUpdate() override;
};

class FarmElfZhiZou : public BaseWalker {
 public:
  engine::TaskStatus OnUpdate() override;
};

class FarmElfMove : public BaseWalker, protected StatusTask {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status; }
};

class FarmElfTurn : public BaseWalker {
 public:
  engine::TaskStatus OnUpdate() override;

 protected:
  engine::TaskStatus TurnAmong(const std::vector<Dir>& ways);
};

class FarmElfTurnNoBack : public FarmElfTurn {
 public:
  engine::TaskStatus OnUpdate() override;
};

// States that run until the tree moves on.
class FarmElfRun : public BaseAction {
 public:
  engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Running; }
};
class FarmElfShuaiDao : public FarmElfRun {};

// Plays an act and a line now and then beside a ruined building, and others once it is mended.
class FarmElfAroundRuin : public BaseCommon, public EventObserver {
 public:
  void Fields(auto& visit) {
    visit("actionStrWhenRuin", actionStrWhenRuin);
    visit("talkContentWhenRuin", talkContentWhenRuin);
    visit("actionStrWhenRepairOver", actionStrWhenRepairOver);
    visit("talkContentRepairOver", talkContentRepairOver);
    visit("targetCellPosBuilding", targetCellPosBuilding);
    visit("RandomTimes_min", RandomTimes_min);
    visit("RandomTimes_max", RandomTimes_max);
  }
  std::string actionStrWhenRuin, talkContentWhenRuin, actionStrWhenRepairOver,
      talkContentRepairOver;
  Vec3 targetCellPosBuilding{0};
  float RandomTimes_min = 5;
  float RandomTimes_max = 10;

  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Running; }
  void OnEnd() override;
  void handleEvent(const EventObject& event) override;

 private:
  void PlayAct();
  void Choose(int cid);
  Task<> ScheduleActs();

  std::string curActionName;
  std::string curtalkContent;
  Vec3i _targetCellPos{0};
  Task<> _acts;
};

// Of two children: 0 for the next act of type 1, else 1; it sets the act and its wait.
class ElfRandomSelectByArtificial : public engine::BehaviorParent {
 public:
  void OnStart() override;
  int CurrentChildIndex() override;
  bool CanExecute() override { return LastChildStatus() != engine::TaskStatus::Success; }
  void OnReset() override;

 private:
  Handle<FarmElfAI_Common> _common;
  int _currentArtificialId = -1;
};

// Plays one of the special acts that any character's tree may hold, by its state's name.
class FarmElfSpecialact : public BaseCommon {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }

 protected:
  explicit FarmElfSpecialact(std::string state) : _state(std::move(state)) {}

 private:
  std::string _state;
};
class FarmElfSpecialact1 : public FarmElfSpecialact {
 public:
  FarmElfSpecialact1() : FarmElfSpecialact("Specialact1") {}
};
class FarmElfSpecialact2 : public FarmElfSpecialact {
 public:
  FarmElfSpecialact2() : FarmElfSpecialact("Specialact2") {}
};

// Turns the short way round to the angles over `times` seconds, at an even pace; the two that
// face away from and toward the viewer take 1 and ease as a tween does unless told.
class FarmElfCommonRotateTo : public BaseCommon, protected StatusTask {
 public:
  void Fields(auto& visit) {
    visit("target", target);
    visit("times", times);
  }
  Vec3 target{0};
  float times = 1;

  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status; }

 protected:
  std::optional<engine::Ease> ease = engine::Ease::Linear;
};
class FarmElfBack2Camara : public FarmElfCommonRotateTo {
 public:
  FarmElfBack2Camara() {
    target = {0, 0, 0};
    ease.reset();
  }
};
class FarmElfFace2Camara : public FarmElfCommonRotateTo {
 public:
  FarmElfFace2Camara() {
    target = {0, 180, 0};
    ease.reset();
  }
};

class FarmElfCommonMoveTo : public BaseCommon, protected StatusTask {
 public:
  void Fields(auto& visit) {
    visit("target", target);
    visit("times", times);
  }
  Vec3 target{0};
  float times = 1;

  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status; }
};

// One leg of the advertising elf's patrol, a cell a step.
class FarmElfMoveTo : public BaseAdElf, protected StatusTask {
 public:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status; }

 private:
  void Step();
  Vec3 _goal{0};
};

void RegisterSpecialElfTasks();

}  // namespace thornvale
