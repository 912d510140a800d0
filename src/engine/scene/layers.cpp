/*
 * Translates layer names to indexes, bits and sorting ranks, using a table filled from the content
 * file. Two names are set before the file is read, so they hold without it, and the file may
 * replace them.
 */
#include "engine/scene/layers.h"

#include <array>
#include <map>

#include "engine/assets/setting.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

struct LayerTable {
  std::array<std::string, 32> names;
  std::map<std::string, int, std::less<>> sortingRanks;

  LayerTable() {
    names[kDefaultLayer] = "Default";
    names[kUiLayer] = "UI";
    const std::optional<Setting> file = Setting::Load("Engine/layers.xml");
    if (!file) return;
    for (const Setting& entry : file->children) {
      const auto name = entry.Get<std::string>("name");
      if (entry.name == "Layer") {
        names.at(entry.Get<size_t>("index")) = name;
      } else {
        sortingRanks.emplace(name, static_cast<int>(sortingRanks.size()));
      }
    }
    // Back, Default, Front are counted as 0, 1, 2 and become -1, 0, 1. A missing Default is added
    // here as 0, which shifts nothing.
    const int defaultRank = sortingRanks["Default"];
    for (auto& [name, rank] : sortingRanks) rank -= defaultRank;
  }
};

RunLocal<LayerTable> table;

}  // namespace

int LayerNamed(std::string_view name) {
  const auto found = std::ranges::find(table->names, name);
  // Unnamed layers hold an empty string, which an empty name would otherwise match.
  if (name.empty() || found == table->names.end()) return -1;
  return static_cast<int>(found - table->names.begin());
}

std::string LayerName(int layer) { return LayerBit(layer) ? table->names[layer] : ""; }

LayerBits LayersNamed(std::initializer_list<std::string_view> names) {
  LayerBits bits = 0;
  // An unknown name gives -1, whose bit is 0, so it adds nothing.
  for (const std::string_view name : names) bits |= LayerBit(LayerNamed(name));
  return bits;
}

int SortingLayerRank(std::string_view name) {
  const auto found = table->sortingRanks.find(name);
  return found == table->sortingRanks.end() ? 0 : found->second;
}

}  // namespace engine
