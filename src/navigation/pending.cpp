#include "navigation/skip.h"

namespace thornvale {

bool SkipHelper::SkipWithCardId(int) { return false; }
bool Skip::ByTask(const Ref<AccountTask_Data>&) { return false; }

}  // namespace thornvale
