#pragma once

#include "core/prelude.h"

namespace thornvale {

class ExploreSlotMachineData;
class Report;

// What the fighting view plays back, and how it tells that it has closed.
struct ExploreFightingViewArg {
  Ref<thornvale::Report> Report;
  int SelfId = 0;
  int EnemyId = 0;
  // Seconds; a wave fight is cut short there and counts as won. 0 is no limit.
  float MaxTime = 0;
  Callback<> CallBack;
  // A fighting event's fight, not a wave's.
  bool IsRealFighting = false;
  Ref<ExploreSlotMachineData> CurNodeExploreSlotMachineData;
};

// Decides a fight at once with the combat simulation and lets the fighting view play it.
class IExploreFighting : public RefCounted {
 public:
  virtual bool IsHaveFighting() const = 0;
  virtual Ref<Report> FightingReport() const = 0;
  // Completes when the fighting view closes; the report is still there then.
  virtual Task<bool> StartFighting(int selfId, int enemyId, float maxTime,
                                   Ref<ExploreSlotMachineData> curNodeExploreSlotMachineData,
                                   bool isRealFighting) = 0;
  virtual void StopFighting() = 0;
  virtual void Dispose() = 0;
};

class ExploreFighting : public IExploreFighting {
 public:
  explicit ExploreFighting(Handle<Node> fightParent) : _fightParent(std::move(fightParent)) {}

  bool IsHaveFighting() const override { return _isRunningFighting; }
  Ref<Report> FightingReport() const override { return _fightingReport; }
  // Throws for no team member, no enemy, or a fight that is already on.
  Task<bool> StartFighting(int selfId, int enemyId, float maxTime,
                           Ref<ExploreSlotMachineData> curNodeExploreSlotMachineData,
                           bool isRealFighting) override;
  void CreateFightingReport(int selfId, int enemyId, bool isRealFighting);
  void StopFighting() override;
  void Dispose() override { StopFighting(); }

 private:
  void OnViewClosed();

  Handle<Node> _fightParent;
  bool _isRunningFighting = false;
  Ref<Report> _fightingReport;
};

}  // namespace thornvale
