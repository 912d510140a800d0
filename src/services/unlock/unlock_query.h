#pragma once

namespace thornvale {

// Whether a feature is open to the player, by its Unlock_Data row: what the foundation asks of the
// unlocks, which src/world/regions answers.
class IUnlockQuery {
 public:
  virtual ~IUnlockQuery() = default;

  // A feature without a row is locked.
  virtual bool IsOpen(int unlockId) const = 0;
};

}  // namespace thornvale
