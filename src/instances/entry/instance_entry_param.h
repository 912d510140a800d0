#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class InstanceEntryItem;

// The two kinds of page of the entry view: duplicates that the server reports, and the islands
// of the main line.
ENGINE_ENUM(TimeLimitInstanceType, Adventure = 0, Explore = 1);
ENGINE_ENUM(TimeLimitInstanceType_Adventure, Adventure = 0, Special = 1);

// What one cell of the entry view shows: an island, whether it may be entered, and when it closes.
class InstanceEntryItemParam : public RefCounted {
 public:
  explicit InstanceEntryItemParam(Ref<Instance_Data> data) : _data(std::move(data)) {}

  const Instance_Data& Data() const { return *_data; }
  Ref<Instance_Data> DataRef() const { return _data; }
  int Id() const;
  // Whether the island may be entered now; else `describe` says why not.
  bool IsOpen(std::string& describe) const;

  // 1 for an island that the checks of IsOpen decide; the server's state of a duplicate, where 2
  // is one of the season that has not started.
  int Status = 1;
  int64_t EndTIme = 0;  // Server milliseconds at which the island closes for good; 0 for never.
  std::vector<int> DeleteInstanceIds;  // The islands that entering this one closes.
  Callback<void(Ref<protos::FinishRewardBean>, Handle<InstanceEntryItem>)> ReceiveReward;
  Callback<> OnRewardPending;

 private:
  Ref<Instance_Data> _data;
};

// One page: the cells of a duplicate and its children, or of the main line.
class InstanceEntryLayer : public RefCounted {
 public:
  explicit InstanceEntryLayer(TimeLimitInstanceType kind) : type(kind) {}

  bool Contains(int instanceId) const;
  // The tab's icon: that of the first island.
  std::string GetTabIcon() const;
  // Asks for the reward of the first finished island whose reward was not received.
  void RequestReceiveReward() const;
  bool empty() const { return params.empty(); }
  const Ref<InstanceEntryItemParam>& front() const { return params.front(); }

  std::vector<Ref<InstanceEntryItemParam>> params;
  TimeLimitInstanceType type;
  TimeLimitInstanceType_Adventure SpecialType = TimeLimitInstanceType_Adventure::Adventure;
};

class InstanceEntryLayers {
 public:
  explicit InstanceEntryLayers(TimeLimitInstanceType kind = TimeLimitInstanceType::Adventure)
      : type(kind) {}

  Ref<InstanceEntryLayer> AddLast();
  // The last layer; an empty list gets one first.
  Ref<InstanceEntryLayer> GetLast();
  Ref<InstanceEntryLayer> GetLayer(int instenceId) const;

  std::vector<Ref<InstanceEntryLayer>> layers;
  TimeLimitInstanceType type;
  TimeLimitInstanceType_Adventure SpecialType = TimeLimitInstanceType_Adventure::Adventure;
};

// The entry view's layers, by kind.
class InstanceEntryParam {
 public:
  // Null when there is none and it may not be made.
  InstanceEntryLayers* GetLayers(TimeLimitInstanceType type, bool create);
  // The first duplicate layer, else the first of the main line; null when both are empty.
  Ref<InstanceEntryLayer> GetLayer() const;
  Ref<InstanceEntryLayer> GetLayer(int instanceId) const;
  // The duplicates' layers, then the main line's.
  InstanceEntryLayers ToLayers();
  void ToLayers(std::vector<Ref<InstanceEntryLayer>>& list);
  void ToLayers(std::vector<Ref<InstanceEntryLayer>>& list, TimeLimitInstanceType type);
  // The main line's layers; or the duplicates' of that kind, with nothing made for them.
  InstanceEntryLayers ToLayers(TimeLimitInstanceType type,
                               TimeLimitInstanceType_Adventure isSpecialType);
  void clear() { _byType.clear(); }

 private:
  std::map<TimeLimitInstanceType, InstanceEntryLayers> _byType;
};

}  // namespace thornvale
