/*
 * Turns a typed text such as "32_32" into a map cell and puts a numbered marker on it, refusing a
 * cell that already has one. A press of the button runs MarkCell, which parses through ReadCell
 * and keeps each placed number in _recordPos. Opening restarts the count at 1, and closing drops
 * the markers and the record.
 */
#include "devtools/views/graphic_view.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/input_field.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/world_util.h"

namespace thornvale {

// Only the first two parts are read, so "32_32_7" still gives (32, 32).
std::variant<Vec2i, std::string> GraphicView::ReadCell(std::string_view text) {
  if (text.empty()) return std::string("输入为null");
  const std::vector<std::string> parts = Split(text, '_');
  if (parts.size() < 2) return std::string("输入各位为 例子：32_32");
  const std::optional<int> x = TryParseInt(parts[0]);
  if (!x) return std::string("X坐标输入 无法转为int");
  const std::optional<int> y = TryParseInt(parts[1]);
  if (!y) return std::string("Y坐标输入 无法转为int");
  return Vec2i(*x, *y);
}

void GraphicView::InitUI() {
  OnClick("Button", {this, &GraphicView::MarkCell});
  OnClick("Close", {this, [this] { CloseView(); }});
}

void GraphicView::onOpen(const Payload&) {
  _curIndex = 1;
  Find<InputField>("InputField")->SetText("");
}

void GraphicView::onClose() {
  // Markers and record must go together, or a reopened view would refuse cells that show no
  // marker.
  Find("RedRoot")->DestroyChildren();
  _recordPos.clear();
  BaseDialog::onClose();
}

void GraphicView::MarkCell() {
  const auto read = ReadCell(Find<InputField>("InputField")->GetText());
  if (const auto* failure = std::get_if<std::string>(&read)) return Tip::T(*failure);
  const Vec2i cell = std::get<Vec2i>(read);
  if (const auto marked = _recordPos.find({cell.x, cell.y}); marked != _recordPos.end()) {
    const std::string text = "已经有对应坐标的值了: " + std::to_string(marked->second);
    Tip::T(text);
    return Log::Error("{0}", text);
  }
  const Handle<Node> marker = Instantiate(Find("RedPositon"), Find("RedRoot"));
  marker->SetActive(true);
  marker->name = Format("{0}_{1}", cell.x, cell.y);
  marker->FindDeep<Text>("Text")->SetText(std::to_string(_curIndex));
  marker->SetAnchoredPosition(WorldUtil::CellPos2ScreenPos({cell.x, cell.y, 0}));
  marker->SetLocalScale(1);
  // The count moves on only here, so a refused cell uses up no number.
  _recordPos[{cell.x, cell.y}] = _curIndex++;
}

}  // namespace thornvale
