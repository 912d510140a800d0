#pragma once

#include "engine/scene/node.h"

namespace thornvale {

// Hides a panel that a view shows inside itself, such as its rules, and tells whether it was
// showing. The back key closes such a panel before its view, as the panel's own close does.
bool HideIfShown(const Handle<Node>& panel);
// Whether such a panel is up. Where closing the panel does more than hide it, the view's back key
// asks this and calls the panel's own close.
bool IsShown(const Handle<Node>& panel);

}  // namespace thornvale
