#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/FaneActivity.h"

namespace thornvale {

class ActivityInfo;

// A stage of the fane's level, and whether the server has paid it.
struct FaneActivityStageSingleData {
  Ref<FaneActivity_Stage> FaneActivityStageConfig;
  bool isGet = false;
};

// The fane: the player opens named cells of a level's grid; some hide items, an opening can pay
// stages, and the server can move the board on to another level. A cell id is the row and column
// joined by "_".
class IFaneActivityDataImpl {
 public:
  virtual ~IFaneActivityDataImpl() = default;

  virtual Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError = true) const = 0;
  virtual bool IsActivityOpenAndLevelEnough() const = 0;
  virtual void OpenGridFaneActivity(const std::string& gridId) = 0;
  virtual bool IsUnlock() const = 0;
  // Open, starting, with a level on the board; each false answer dispatches
  // FaneActivityGetFinishEnd.
  virtual bool IsRunning(int instanceId) const = 0;
  // Null before the first data reply.
  virtual Ref<protos::FaneDataBean> GetFaneBean() const = 0;
  virtual const std::vector<FaneActivityStageSingleData>& GetFaneActivityStageData() const = 0;
  // Null until the server sends one.
  virtual Ref<protos::CommonCostViGiftBean> GetCommonCostViGiftBean() const = 0;
  // The items still on the board by their first cell, copied for the caller to change freely.
  virtual std::map<std::string, Ref<protos::Assets>> GetFaneActivityGridHaveItemDataList()
      const = 0;
};

}  // namespace thornvale
