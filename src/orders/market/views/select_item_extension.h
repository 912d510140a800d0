#pragma once

#include <vector>

#include "core/prelude.h"

// Opens the wishing well's item picker on chosen types. Opened by its key alone, "SelectItemView",
// it has a tab for each of the warehouse's.
namespace thornvale::SelectItemExtension {

// The pick goes to the server; the popup never calls back.
void Spawn(const std::vector<int>& itemTypes, Callback<void(int)> selectItemCallBack = {});
void Destroy();

}  // namespace thornvale::SelectItemExtension
