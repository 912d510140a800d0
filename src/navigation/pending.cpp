/*
 * Answers false for every card id and starts no jump.
 */
#include "navigation/skip.h"

namespace thornvale {

bool SkipHelper::SkipWithCardId(int) { return false; }

}  // namespace thornvale
