#include "navigation/skip.h"

namespace thornvale {

bool SkipHelper::SkipWithCardId(int) { return false; }
bool Skip::SkipByElfGuardian(ActivityType) { return false; }

}  // namespace thornvale
