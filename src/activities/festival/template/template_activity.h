#pragma once

#include <string>
#include <vector>

#include "activities/festival/template_activity_data_module.h"

namespace thornvale {

// The seen flag of a slot. It is kept on the device, without the festival or the account, so both
// festivals and every account share one flag per slot.
std::string TemplateTaskSeenKey(int index);
// The player's count of the festival's score item; 0 without its row.
int ScoreBalance(int activityType);
// The share of a bar that the score fills, kept finite for a row without a maximum.
float ScoreFill(int count, int maximum);

class TemplatedActivityTask : public RefCounted, public ITemplateActivityTask {
 public:
  // Throws for a task without a row.
  TemplatedActivityTask(int activityType, int index, int taskId, int amount);

  int Index() const override { return _index; }
  Ref<TemplateActivity_TaskPool> TaskData() const override { return _taskData; }
  int Amount() const override { return _amount; }
  int ActivityType() const override { return _activityType; }
  bool IsFinished() const override;
  bool IsNew() const override { return _isNew; }
  void Read() override;

  void SetAmount(int amount) { _amount = amount; }
  void Reset();
  // The slot was emptied: its next task is new again.
  void Forget();

 private:
  int _activityType;
  int _index;
  Ref<TemplateActivity_TaskPool> _taskData;
  int _amount;
  bool _isNew;
};

class TemplateActivityGroup : public RefCounted, public ITemplateActivityGroup {
 public:
  TemplateActivityGroup(int activityType, int id) : _activityType(activityType), _id(id) {}

  const std::vector<int>& AlreadyGetAwards() const override { return _alreadyGetAwards; }
  int ID() const override { return _id; }
  const std::vector<int>& AllAwards() const override { return _allAwards; }
  bool IsLock() const override { return _isLock; }
  bool HasCanGet() const override { return GetCanGetNumber() > 0; }
  int GetCanGetNumber() const override;

  void AddAward(int awardId);
  void Unlock(std::vector<int> alreadyGetAwards);
  void Clear();

 private:
  int _activityType;
  int _id;
  bool _isLock = true;
  std::vector<int> _alreadyGetAwards;
  std::vector<int> _allAwards;
};

// One festival, made by its first record and kept until the player is forgotten.
class TemplateActivity : public RefCounted, public ITemplateActivity {
 public:
  explicit TemplateActivity(int activityType);

  Ref<TemplateActivity_Data> Data() const override;
  int RefreshNextTaskTimer() const override { return _refreshNextTaskTimer; }
  bool HasTimer() const override;
  int ActivityType() const override { return _activityType; }
  int Price() const override;
  Ref<ITemplateActivityTask> GetTask(int index) const override;
  const OrderedMap<int, Ref<ITemplateActivityTask>>& GetTask() const override { return _tasks; }
  Ref<ITemplateActivityGroup> GetGroup(int id) const override;
  const OrderedMap<int, Ref<ITemplateActivityGroup>>& GetGroup() const override { return _groups; }
  bool IsGetAward(int awardId) const override;
  void TryFinishedTasks() override;
  bool TryDelTask(int index) override;
  bool PayRefresh() override;
  bool TryPayAward(int groupId, int id) override;

  bool AnyFinished() const;
  bool AnyNew() const;
  bool AnyCanGet() const;

  void UpdateTimer(int64_t time);
  void UpdateTasks(const std::vector<Ref<protos::TemplateActivityTaskBean>>& taskBeans);
  void UpdateGroups(const std::vector<Ref<protos::TemplateActivityGroupBean>>& getAwards);
  void Dispose();

 private:
  void UpdateTask(const protos::TemplateActivityTaskBean& bean);
  void AskForTask(bool isUsePay) const;

  int _activityType;
  int _refreshNextTaskTimer = 0;
  OrderedMap<int, Ref<ITemplateActivityTask>> _tasks;
  OrderedMap<int, Ref<ITemplateActivityGroup>> _groups;
};

}  // namespace thornvale
