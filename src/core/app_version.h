#pragma once

namespace thornvale {

// The version of the installed program, as the servers and the store know it.
inline constexpr char kAppVersion[] = "1.0.0";

}  // namespace thornvale
