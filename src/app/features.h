#pragma once

namespace thornvale {

class ClassRegistry;

// Adds the classes of every register.cpp and pending.cpp. The build writes it; see
// tools/list_features.py.
void RegisterFeatures(ClassRegistry& registry);

}  // namespace thornvale
