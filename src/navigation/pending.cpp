#include "navigation/skip.h"

namespace thornvale {

bool SkipHelper::SkipWithCardId(int) { return false; }
bool Skip::SkipByElfGuardian(ActivityType) { return false; }
bool Skip::ByTask(const Ref<DailyTask_DailyTask>&) { return false; }

}  // namespace thornvale
