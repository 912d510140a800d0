#pragma once

namespace bench {

// The argument that makes this program launch the client once and leave, so that its processor
// time and peak memory are the launch's alone.
inline constexpr const char* kLaunchOnce = "--launch-the-island";

int LaunchOnce();

}  // namespace bench
