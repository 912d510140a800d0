#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class Node;
}

namespace thornvale {

enum class LockType { All, OnlyUI, OnlyWorld };

// Turns touches into gestures, and can keep them from the world and the interface.
class IGestureService {
 public:
  virtual ~IGestureService() = default;

  // Locks nest. One that is given a time lets go by itself.
  virtual void LockScreen(LockType type, float time = 0) = 0;
  virtual void UnlockScreen(LockType type) = 0;
  // Whether a single touch begins in this frame; `hits` are the interface's nodes under it.
  virtual bool GetClickedAnyPos(std::vector<Handle<Node>>& hits) const = 0;
};

}  // namespace thornvale
