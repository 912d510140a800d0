/*
 * Checks that ReadCell takes the first two numbers of text such as 3_4 as a cell, ignores a third,
 * and otherwise returns a message telling what is wrong with the input.
 */
#include "devtools/views/graphic_view.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(GraphicViewCells, ReadsTwoWholeNumbersAndSaysWhatIsWrong) {
  const struct {
    const char* text;
    std::variant<Vec2i, std::string> read;
  } cases[] = {
      {"3_4", Vec2i(3, 4)},
      {"3_4_9", Vec2i(3, 4)},
      {"", std::string("输入为null")},
      {"3", std::string("输入各位为 例子：32_32")},
      {"a_4", std::string("X坐标输入 无法转为int")},
      {"3_b", std::string("Y坐标输入 无法转为int")},
  };
  for (const auto& [text, read] : cases) EXPECT_EQ(GraphicView::ReadCell(text), read) << text;
}

}  // namespace
}  // namespace thornvale
