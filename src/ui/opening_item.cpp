/*
 * Keeps the item in one RunLocal, which callers read and write through the reference.
 */
#include "ui/opening_item.h"

#include "engine/base/run_local.h"

namespace thornvale {

int& ViewOpeningItem() {
  static constinit engine::RunLocal<int> item;
  return *item;
}

}  // namespace thornvale
