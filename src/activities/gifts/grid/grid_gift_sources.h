#pragma once

#include "util/assets_entry.h"

namespace thornvale {

// Opens the page of the global grid gift while it runs and a step of its grid rewards an asset of
// that type; false when none does. The searches for an asset by its type try it after their own.
bool SkipGridGiftWithItemType(AssetsType ItemType);

}  // namespace thornvale
