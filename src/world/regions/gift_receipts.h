#pragma once

#include <string>

namespace thornvale {

// Whether `sid` is a gift building that has more to give before it must be repaired.
bool HasGiftsLeft(const std::string& sid);

}  // namespace thornvale
