#include "ui/inner_panel.h"

#include "util/node_extensions.h"

namespace thornvale {

bool HideIfShown(const Handle<Node>& panel) {
  if (!panel || !panel->ActiveSelf()) return false;
  SelfSetActive(panel, false);
  return true;
}

}  // namespace thornvale
