#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "protos/fwd.h"
#include "services/islands/current_island.h"
#include "tables/fwd.h"

namespace thornvale {

// Which island the player is on, and which comes next. An island is a row of Instance_Data: the
// home island, one of the main line, or a "duplicate" that belongs to an activity. Duplicates may
// be chained into a group, which is a head and its children.
class IInstanceDataModule : public ICurrentIsland {
 public:
  static bool StoryDuplicate_PartUIIsHiden() { return true; }
  virtual Ref<Instance_Theme> GetThemeData(int themeId, int instanceId) const = 0;

  virtual void TrySwitchInstance(int instanceId) = 0;
  // Reports the switch that has just ended, if there was one.
  virtual void GetSwitchInstanceAnalyticsTrigger() = 0;
  virtual void TryForceUnlockBigRegion(int bigRegionId) = 0;

  virtual const std::vector<Ref<Instance_Data>>& MainInstances() const = 0;
  // When the server takes islands out of the main line.
  virtual const std::map<int, Ref<protos::MainLineInstance>>& GetinstanceDeleyeTime() const = 0;

  // True on the home island, and on the activity's own island or group.
  virtual bool OnActivityInstance(int activityInstanceid) const = 0;
  virtual bool IsInInstanceGroup(int instanceid) const = 0;
  virtual bool IsOpenInInstanceGroup(int instanceid) const = 0;
  virtual int GetCurrentInstanceIdInGroup(int instanceid) const = 0;
  virtual std::string GetGroupIcon(int instanceid) const = 0;
  // The head of the island's group, or the island itself.
  virtual int GetMainInstanceId(int instanceId) const = 0;
  virtual int GetMainInstanceId(const Instance_Data& instanceData) const = 0;

  // The next island of that type; the one to enter when the player picks `instanceId`; and the next
  // of all, activities first. 0 is none.
  virtual int GetCurrentInstanceId(CConst::InstanceType type) const = 0;
  virtual int GetCurrentInstanceId(int instanceId) const = 0;
  virtual int GetCurrentInstanceId() const = 0;
  virtual bool HasProgressInstance() const = 0;
  virtual Ref<Instance_Data> GetUnfinishedActivityInstanceData() const = 0;
  virtual Ref<Instance_Data> GetUnfinishedMainInstanceData() const = 0;

  // A key of this player on that island, which is new each time its activity is held.
  virtual std::string GetStorageKey(const std::string& key, int instanceId) const = 0;
  virtual std::string GetStorageKey(const std::string& key,
                                    const Instance_Data& instanceData) const = 0;
  // Each answers true once.
  virtual bool IsFirstOpen(int instanceId) = 0;
  virtual bool IsFirstOpen(const Instance_Data& dataModel) = 0;
  virtual bool IsFirstComplete(int instanceId) = 0;
  virtual bool IsFirstComplete(const Instance_Data& dataModel) = 0;
};

}  // namespace thornvale
