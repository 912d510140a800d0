#include "ui/common/tip.h"
#include "ui/common/tip_queue.h"

namespace thornvale {

void Tip::T(const std::string&) {}
void Tip::TL(const std::string&) {}
void Tip::P1(const std::string&, Callback<>, const std::string&, const std::string&) {}
void Tip::P3(const std::string&, Callback<>, Callback<>, const std::string&, const std::string&,
             const std::string&, Tip3FunToggleType) {}
void Tip::ItemNotEnough(CurrencyType, int) {}

void TipQueue::Clear() {}

}  // namespace thornvale
