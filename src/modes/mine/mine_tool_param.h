#pragma once

#include <string>

#include "player/item_func_param.h"

namespace thornvale {

enum class MineToolType { None, Broach, Bomb };

// The tool kind of a mine tool, the whole of its item's function text read as a number.
class MineToolTypeParam final : public BaseItemFuncParam {
 public:
  // The item function type of the mine's tools.
  static constexpr auto kFuncType = ItemFuncType{2};

  ItemFuncType FuncType() const override { return kFuncType; }
  bool ParseItemFuncParam(int id, const std::string& funcParam) override;

  thornvale::MineToolType MineToolType = MineToolType::None;
};

}  // namespace thornvale
