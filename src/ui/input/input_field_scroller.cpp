/*
 * Compares the field's text with the last one measured in each frame, and resizes the node only
 * when it differs.
 */
#include "ui/input/input_field_scroller.h"

#include "engine/base/text.h"
#include "engine/widgets/input_field.h"

namespace thornvale {
namespace {

constexpr float kSpareHeight = 10;

}  // namespace

void InputFieldScroller::Update() {
  const std::string& text = Get<InputField>()->GetText();
  if (text != _sizedFor) ResizeInput(text);
}

void InputFieldScroller::ResizeInput(const std::string& text) {
  _sizedFor = text;
  const Handle<InputField> field = Get<InputField>();
  const Handle<Text> label = field->textComponent;
  // The height around the label is kept: a field of 60 with a label of 40 has an inset of 20, so
  // text 90 high needs 20 + 90 + 10 = 120.
  const float inset = GetNode()->Size().y - label->GetNode()->Size().y;
  const float least =
      scrollRect ? scrollRect->GetNode()->Size().y : inset + label->Measure(" ").y * minRowCount;
  const float needed = inset + label->Measure(text, label->GetNode()->Size().x).y + kSpareHeight;
  GetNode()->SetHeight(std::max(needed, least));

  // The caret is compared with code points, since bytes would miscount non-ASCII text.
  const bool caretIsAtEnd = field->CaretPosition() == std::ssize(ToCodePoints(text));
  if (IsRunning() && caretIsAtEnd && text.ends_with('\n')) StartRoutine(ScrollToBottom());
}

Task<> InputFieldScroller::ScrollToBottom() {
  co_await EndOfFrame();
  if (scrollRect) scrollRect->SetVerticalPosition(0);
}

}  // namespace thornvale
