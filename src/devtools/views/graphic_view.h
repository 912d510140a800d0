#pragma once

#include <map>
#include <optional>
#include <string>

#include <variant>

#include "ui/layer_bases.h"

namespace thornvale {

// Marks map cells for a developer: each typed cell gets a numbered red marker over the map.
class GraphicView : public BaseDialog {
 public:
  // The cell of a text such as "32_32", or the toast that says what is wrong with it.
  static std::variant<Vec2i, std::string> ReadCell(std::string_view text);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void MarkCell();

  int _curIndex = 1;
  std::map<std::pair<int, int>, int> _recordPos;
};

}  // namespace thornvale
