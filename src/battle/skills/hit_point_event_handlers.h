#pragma once

#include <string>
#include <vector>

namespace thornvale {

// A blow of that size parted by a share list such as "0_30,0.2_70", each part rounded up and the
// last taking what is left, so that the parts add up to the blow.
std::vector<int> PartOfBlow(int total, const std::string& shares);

}  // namespace thornvale
