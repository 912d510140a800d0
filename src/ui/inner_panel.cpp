/*
 * Tests and clears a panel's own active flag; a null panel counts as hidden.
 */
#include "ui/inner_panel.h"

#include "util/node_extensions.h"

namespace thornvale {

bool IsShown(const Handle<Node>& panel) { return panel && panel->ActiveSelf(); }

bool HideIfShown(const Handle<Node>& panel) {
  if (!IsShown(panel)) return false;
  SelfSetActive(panel, false);
  return true;
}

}  // namespace thornvale
