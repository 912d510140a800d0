#pragma once

namespace thornvale {

// Whether a feature or a piece of ground is open to the player: what the foundation asks of the
// unlocks, which src/world/regions answers.
class IUnlockQuery {
 public:
  virtual ~IUnlockQuery() = default;

  // A feature without a row is locked.
  virtual bool IsOpen(int unlockId) const = 0;
  // Whether the ground of that lock has been opened.
  virtual bool IsUnlockGround(int groundLockId) const = 0;
};

}  // namespace thornvale
