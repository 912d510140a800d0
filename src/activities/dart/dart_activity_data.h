#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/DartActivity.h"

namespace thornvale {

class ActivityInfo;

// A prize row of the dart board, and whether a throw has won it.
struct DartActivityGridSingleData {
  Ref<DartActivity_Grid> DartActivityGridConfig;
  bool isGet = false;
};

// A stage of the dart board, reached once enough prizes are won.
struct DartActivityStageSingleData {
  Ref<DartActivity_Stage> DartActivityStageConfig;
  bool isGet = false;
};

// The dart: each throw wins one prize row of the board, drawn by the server, and the number of
// prizes won reaches the stages.
class IDartActivityDataImpl {
 public:
  virtual ~IDartActivityDataImpl() = default;

  virtual Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError = true) const = 0;
  virtual bool IsActivityOpenAndLevelEnough() const = 0;
  virtual void TryDartUse() = 0;
  virtual bool IsUnlock() const = 0;
  // Open, starting, and the board still has a prize to win.
  virtual bool IsRunning(int instanceId) const = 0;
  // Null before the first data reply.
  virtual Ref<protos::DartBean> GetDartBean() const = 0;
  virtual const std::vector<DartActivityGridSingleData>& GetDartActivityGridData() const = 0;
  virtual const std::vector<DartActivityStageSingleData>& GetDartActivityStageData() const = 0;
  virtual int GetGridDataFishGetNum() const = 0;
  // Null until the server sends one.
  virtual Ref<protos::CommonCostViGiftBean> GetCommonCostViGiftBean() const = 0;
};

}  // namespace thornvale
