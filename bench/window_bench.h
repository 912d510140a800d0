#pragma once

namespace bench {

// The argument that makes this program measure the client in a real window and leave, printing
// its figures, so that its processor time and peak memory are the client's alone.
inline constexpr const char* kMeasureInAWindow = "--measure-in-a-window";

int MeasureInAWindow();

}  // namespace bench
