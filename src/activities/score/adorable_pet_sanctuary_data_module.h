#pragma once

#include "activities/activity_type.h"
#include "core/payload.h"
#include "core/prelude.h"

namespace thornvale {

// The pet sanctuary's activity.
class AdorablePetSanctuaryDataModule : public RefCounted {
 public:
  // Its view, now or through the sequence line.
  void OpenView(bool sequence, const Payload& param);
  bool GetIsUnlock(ActivityType activityType) const;
  // Whether its score can still grow.
  bool IsNotMax() const;
};

}  // namespace thornvale
