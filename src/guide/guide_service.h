#pragma once

#include "core/prelude.h"

namespace thornvale {

struct Guide2_GuideData;

// Runs the guides.
class IGuideService {
 public:
  virtual ~IGuideService() = default;

  virtual bool HasGoingGuide() const = 0;
  virtual Ref<const Guide2_GuideData> GetCurRunningGuideData() const = 0;
  virtual void InitLocalGuideData() = 0;
  virtual void ClearAllData() = 0;
};

}  // namespace thornvale
