#pragma once

#include <string>

namespace thornvale {

// A made-up, pronounceable surname.
std::string GenerateSurname();

}  // namespace thornvale
