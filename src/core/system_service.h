#pragma once

#include "core/module.h"

namespace thornvale {

// A service lives for the whole run and is reached through its interface. GameApp calls SetUp on
// all of them, then Loaded, then subscribeEvents; docs/modules.md tells how to add one.
class SystemService : public Module {
 public:
  virtual void SetUp() {}
  virtual void Loaded() {}
  // The unscaled length of the last frame, and the time since the start.
  virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void LateUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void ShutDown() {}
};

}  // namespace thornvale
