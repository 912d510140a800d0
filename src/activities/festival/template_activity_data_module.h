#pragma once

#include "engine/base/named_enum.h"

namespace thornvale {

ENGINE_ENUM(TemplateTask, Default = 0, Plant = 1, Reap = 2, Flower = 3, ConsumeCurrency = 4,
            Merge = 5, Beach = 6, Make = 7, Collect = 8, FoodOrder = 9, Order = 10, ShipOrder = 11,
            Ad = 12);

// The template festival activities.
class ITemplateActivityDataModule {
 public:
  virtual ~ITemplateActivityDataModule() = default;

  // Reports progress on a kind of task to the running activities.
  virtual void Trigger(TemplateTask task, int targetId, int count) = 0;
};

}  // namespace thornvale
