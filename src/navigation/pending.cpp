#include "navigation/skip.h"

namespace thornvale {

bool SkipHelper::SkipInstanceItemABJump(const Ref<ItemData>&) { return false; }
bool SkipHelper::SkipToAdSign() { return false; }

}  // namespace thornvale
