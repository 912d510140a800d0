#pragma once

namespace thornvale::VersionCfg {

// The revision label that the login screen shows after the version.
inline constexpr const char* SvnVersion = "78e26b1053";

}  // namespace thornvale::VersionCfg
