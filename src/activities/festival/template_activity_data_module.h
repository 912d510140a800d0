#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace thornvale {

ENGINE_ENUM(TemplateTask, Default = 0, Plant = 1, Reap = 2, Flower = 3, ConsumeCurrency = 4,
            Merge = 5, Beach = 6, Make = 7, Collect = 8, FoodOrder = 9, Order = 10, ShipOrder = 11,
            Ad = 12);

// One numbered slot of a template festival and the task that the server put in it.
class ITemplateActivityTask {
 public:
  virtual ~ITemplateActivityTask() = default;

  virtual int Index() const = 0;
  virtual Ref<TemplateActivity_TaskPool> TaskData() const = 0;
  virtual int Amount() const = 0;
  virtual int ActivityType() const = 0;
  virtual bool IsFinished() const = 0;
  // Not seen in the festival's window yet.
  virtual bool IsNew() const = 0;
  virtual void Read() = 0;
};

// The awards of one group, which the server unlocks as others are claimed.
class ITemplateActivityGroup {
 public:
  virtual ~ITemplateActivityGroup() = default;

  virtual const std::vector<int>& AlreadyGetAwards() const = 0;
  virtual int ID() const = 0;
  // In table order.
  virtual const std::vector<int>& AllAwards() const = 0;
  virtual bool IsLock() const = 0;
  virtual bool HasCanGet() const = 0;
  // The awards not claimed that the score item's balance covers, each on its own.
  virtual int GetCanGetNumber() const = 0;
};

// One template festival: its slots, award groups and requests.
class ITemplateActivity {
 public:
  virtual ~ITemplateActivity() = default;

  virtual Ref<TemplateActivity_Data> Data() const = 0;
  virtual int RefreshNextTaskTimer() const = 0;
  virtual bool HasTimer() const = 0;
  virtual int ActivityType() const = 0;
  // The diamonds that buy the next task before its timer runs out; 0 without a timer.
  virtual int Price() const = 0;
  virtual Ref<ITemplateActivityTask> GetTask(int index) const = 0;
  virtual const OrderedMap<int, Ref<ITemplateActivityTask>>& GetTask() const = 0;
  virtual Ref<ITemplateActivityGroup> GetGroup(int id) const = 0;
  virtual const OrderedMap<int, Ref<ITemplateActivityGroup>>& GetGroup() const = 0;
  virtual bool IsGetAward(int awardId) const = 0;
  // Marks every task seen, and claims the finished ones.
  virtual void TryFinishedTasks() = 0;
  virtual bool TryDelTask(int index) = 0;
  virtual bool PayRefresh() = 0;
  virtual bool TryPayAward(int groupId, int id) = 0;
};

// The template festival activities.
class ITemplateActivityDataModule {
 public:
  virtual ~ITemplateActivityDataModule() = default;

  // The last gift record, for both festivals; null before the first.
  virtual Ref<protos::TemplateActivityGiftInfo_S> GiftInfo() const = 0;
  // The festival while it runs; null otherwise.
  virtual Ref<ITemplateActivity> GetActivity(int activityId) const = 0;
  Ref<ITemplateActivity> GetActivity(thornvale::ActivityType type) const {
    return GetActivity(static_cast<int>(type));
  }
  // Reports progress on a kind of task to the running activities.
  virtual void Trigger(TemplateTask templateTask, int targetId, int targetCount) = 0;
  virtual void BuyGift(int purchaseID) = 0;
};

}  // namespace thornvale
