#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Node layers (0 to 31) and sorting layers are named in the content file "Engine/layers.xml".
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

using LayerBits = uint32_t;
inline constexpr LayerBits kAllLayers = ~LayerBits{0};

constexpr LayerBits LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0; }

int LayerNamed(std::string_view name);  // -1 when there is none.
std::string LayerName(int layer);
LayerBits LayersNamed(std::initializer_list<std::string_view> names);

// A sorting layer's place from back to front. "Default" and unknown names are 0.
int SortingLayerRank(std::string_view name);

}  // namespace engine
