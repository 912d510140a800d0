#pragma once

namespace thornvale {

// What the instance entry view opens on: the main instance, and the one whose reward box it
// points out.
struct InstanceEntryViewOpenParameter {
  int instanceId = 0;
  int showBoxTipId = 0;
};

}  // namespace thornvale
