/*
 * Turns an item's function text into a tool kind: "2" gives Bomb, while "0" or text that is no
 * number gives None and false.
 */
#include "modes/mine/mine_tool_param.h"

#include "engine/base/parse.h"

namespace thornvale {

bool MineToolTypeParam::ParseItemFuncParam(int, const std::string& funcParam) {
  MineToolType = static_cast<thornvale::MineToolType>(TryParseInt(funcParam).value_or(0));
  return MineToolType != MineToolType::None;
}

}  // namespace thornvale
