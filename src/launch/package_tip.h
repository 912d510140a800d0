#pragma once

#include <string>

#include "core/prelude.h"

// The launch's own notice, which can show before any view has loaded, and which the launch hands
// to the network's tips. `key` only names the occasion; the text is shown as given.
namespace thornvale::PackageTip {

void Show(const std::string& key, bool canAutoClose, const std::string& describe,
          Callback<> onButton);
// The same notice in its look for a client whose version the server refused.
void ShowVersion(const std::string& key, bool canAutoClose, const std::string& describe,
                 Callback<> onButton);
// Hides it unless it was shown to stay.
void Hide();

}  // namespace thornvale::PackageTip
