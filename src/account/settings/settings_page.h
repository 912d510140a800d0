#pragma once

#include "core/prelude.h"

namespace thornvale {

// While the settings are open, a view of their tabs stands on their page, beside the tabs and
// inside the settings' own frame, which is then its window: `window` takes the page's size and
// place and draws no frame of its own. Opened alone, the view is a window of its own again. Gives
// the page, or nothing when the settings are closed.
Handle<Node> PlaceOnSettingsPage(const Handle<Node>& window);

}  // namespace thornvale
