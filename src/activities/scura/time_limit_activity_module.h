#pragma once

#include <string>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

// The Scura activity: its daily order board, and whether its islands are open to the player.
class TimeLimitActivityModule : public RefCounted {
 public:
  // Whether the activity runs and is open to the player.
  bool IsOpen() const;
  // Whether a stage of the activity rewards that currency.
  bool HasStageReward(CurrencyType currency) const;
  // Whether the player's level opens the island (0: the running duplicate's); when not, `content`
  // says why, ready to show.
  bool IsUnlockInstance(int instanceId, int& unlockLevel, std::string& content) const;
  // Whether the feature of that unlock id is open to the player; when not, `unlockLevel` is the
  // level that opens it.
  bool IsUnlock(int unlockId, int& unlockLevel) const;
  // Whether the day's tasks of the activity are all done.
  bool IsComplete() const;
  // Opens the activity's view, where its tasks earn the battle pass's points.
  void OpenView();
};

}  // namespace thornvale
