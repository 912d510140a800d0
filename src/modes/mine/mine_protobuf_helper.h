#pragma once

#include <optional>
#include <vector>

#include "modes/mine/mine_grid_data.h"
#include "protos/mine.h"

namespace thornvale {

// Between the grid and the messages of the mine.
namespace MineProtobufHelper {

// The cells in walk order; a cell with nothing sends no assets, and one with no character no npc.
std::vector<Ref<protos::MineGridData>> Client2Protobuf(const std::vector<Ref<MineGridData>>& grid);
// None for no data. A loaded cell starts unmarked by a paid tap, whatever the server kept.
std::optional<MineStorage> Protobuf2Storage(const Ref<protos::MineData>& mineData);

}  // namespace MineProtobufHelper

}  // namespace thornvale
