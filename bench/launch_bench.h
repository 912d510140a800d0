#pragma once

namespace bench {

// The arguments that make this program launch the client once and leave, printing its processor
// time and peak memory, so that they are the launch's alone.
inline constexpr const char* kLaunchOnce = "--launch-the-island";
inline constexpr const char* kLaunchOnceInAWindow = "--launch-the-island-in-a-window";

int LaunchOnce(bool window);

}  // namespace bench
