#include "navigation/skip.h"

namespace thornvale {

bool SkipHelper::SkipInstanceItemABJump(const Ref<ItemData>&) { return false; }
void SkipHelper::SkipWithConsumeVi() {}
bool SkipHelper::SkipFight(int, bool) { return false; }
bool SkipHelper::HandleSkipForWatchAd(bool) { return false; }
bool SkipHelper::SkipToAdSign() { return false; }

}  // namespace thornvale
