#include "navigation/skip.h"

namespace thornvale {

bool SkipHelper::SkipToAdSign() { return false; }

}  // namespace thornvale
