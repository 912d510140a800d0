#pragma once

#include "activities/activity_type.h"
#include "core/payload.h"
#include "core/prelude.h"

namespace thornvale {

// The elf temple, whose score opens gifts one threshold after another.
class ElfTempleDataModule : public RefCounted {
 public:
  bool GetIsUnlock(ActivityType activityType) const;
  // The last threshold is still ahead.
  bool IsNotMax() const;
  // Its view, now or through the sequence line.
  void OpenView(bool sequence, const Payload& param);
  // To where the temple's score that wins the item is earned; false when it leads nowhere.
  bool SkipElfTempleByItemId(int itemId);
};

}  // namespace thornvale
