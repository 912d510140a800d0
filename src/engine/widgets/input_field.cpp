/*
 * Lets the player edit a text by keyboard, with a caret and a mark over the whole text. The text
 * is stored as UTF-8 while the caret counts code points, so an edit decodes it, changes it and
 * encodes it again. Update feeds the frame's strokes to Apply, whose edits end in Commit, which
 * stores, shows and signals. Show clamps the caret and refreshes the label, and _firstShown links
 * caret positions to the part of a long line in view.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text/font.h"

namespace engine {
namespace {

// One full cycle, of which the caret is lit for the first half.
constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 3;
const Color kSelectionColor{0.33f, 0.6f, 1, 0.4f};

}  // namespace

void InputField::SetText(std::string_view text) {
  const std::string before = _text;
  SetTextSilently(text);
  if (_text != before) onValueChanged.Invoke(std::string(_text));
}

void InputField::SetTextSilently(std::string_view text) {
  _allSelected = false;
  if (text == _text) return;
  // Built up from empty through Insert, so a text set by code obeys the same rules as typing: a
  // field for whole numbers given 12a3 keeps 123. Insert writes at the caret, which must therefore
  // start at 0.
  std::u32string accepted;
  _caret = 0;
  Insert(accepted, text);
  _text = EncodeUtf8(accepted);
  Show();
}

void InputField::Focus() {
  if (_focused || !IsInteractable()) return;
  PointerDispatcher::Current().Select(GetNode());
  _focused = true;
  // The size in bytes is never less than the number of code points, so Show's clamp leaves the
  // caret at the end.
  SetCaretPosition(static_cast<int>(_text.size()));
}

void InputField::Unfocus() {
  _allSelected = false;
  // The flag is cleared before the signal, so a listener that calls this again does not end the
  // edit twice.
  if (!std::exchange(_focused, false)) return;
  Show();
  onEndEdit.Invoke(std::string(_text));
}

void InputField::SetCaretPosition(int position) {
  _caret = static_cast<size_t>(std::max(position, 0));
  Show();
}

void InputField::OnPointerDown(PointerEvent& event) {
  Focus();
  _allSelected = false;
  if (!_focused || !textComponent) return;
  const Vec2 point = ScreenToLocal(textComponent->GetNode(), event.position);
  const std::vector<Vec2> places = CaretPoints();
  // The line counts for more than the place in it.
  const auto nearest = std::ranges::min_element(
      places, {}, [&](Vec2 place) { return glm::length((place - point) * Vec2(1, 100)); });
  // Places are counted from the first character in view: with 5 hidden, the third place is
  // position 7.
  SetCaretPosition(static_cast<int>(_firstShown + (nearest - places.begin())));
}

void InputField::OnDisable() {
  Control::OnDisable();
  _allSelected = false;
  if (std::exchange(_focused, false)) onEndEdit.Invoke(std::string(_text));
}

void InputField::Update() {
  if (std::exchange(_resized, false)) Show();
  if (!_focused) return;
  // A listener called during a stroke may destroy this field or end its focus, so both are tested
  // before each stroke.
  const Handle<InputField> self = this;
  for (const Keystroke& stroke : Input::Keystrokes()) {
    if (self && _focused) Apply(stroke);
  }
  if (self) ShowCaret();
}

void InputField::Apply(const Keystroke& stroke) {
  if (stroke.key == Key::Return && !multiline) return Unfocus();
  if (stroke.control && stroke.key == Key::A) return SelectAll();
  std::u32string text = DecodeUtf8(_text);
  // When something is typed over the mark, this empties the text and returns false, and the typed
  // characters go in below.
  if (_allSelected && ApplyToSelection(stroke, text)) return Commit(text);
  if (stroke.key == Key::Backspace && _caret > 0) text.erase(--_caret, 1);
  // Show keeps the caret within the text, so at the end this is a valid erase of nothing.
  if (stroke.key == Key::Delete) text.erase(_caret, 1);
  if (stroke.key == Key::Left && _caret > 0) --_caret;
  if (stroke.key == Key::Right && _caret < text.size()) ++_caret;
  if (stroke.key == Key::Home) _caret = 0;
  if (stroke.key == Key::End) _caret = text.size();
  // Return gets this far only in a multiline field, where it becomes a line break.
  Insert(text, stroke.key == Key::Return ? "\n" : stroke.text);
  Commit(text);
}

// While the whole text is marked, what is typed, Backspace or Delete takes it away first, a caret
// key ends the mark at that end, and any other key (the Ctrl of a shortcut) leaves it. True when
// the stroke has done all that it does.
bool InputField::ApplyToSelection(const Keystroke& stroke, std::u32string& text) {
  const bool erases = stroke.key == Key::Backspace || stroke.key == Key::Delete;
  const bool types = !stroke.text.empty() || stroke.key == Key::Return;
  const bool toStart = stroke.key == Key::Left || stroke.key == Key::Home;
  const bool toEnd = stroke.key == Key::Right || stroke.key == Key::End;
  if (!erases && !types && !toStart && !toEnd) return true;
  _allSelected = false;
  if (toStart || toEnd) {
    _caret = toStart ? 0 : text.size();
    return true;
  }
  text.clear();
  _caret = 0;
  return erases;
}

void InputField::SelectAll() {
  _allSelected = !_text.empty();
  _caret = DecodeUtf8(_text).size();
  Show();
}

void InputField::Commit(const std::u32string& text) {
  const std::string before = std::exchange(_text, EncodeUtf8(text));
  // Shown before the signal, so that listeners find the label and caret up to date.
  Show();
  if (_text != before) onValueChanged.Invoke(std::string(_text));
}

void InputField::Insert(std::u32string& text, std::string_view typed) {
  for (char32_t code : DecodeUtf8(typed)) {
    // Each character is tested against the text as grown so far, so a long paste stops at the
    // limit and a second decimal point is refused.
    if (Accepts(text, code)) text.insert(_caret++, 1, code);
  }
}

bool InputField::Accepts(const std::u32string& text, char32_t code) const {
  if (characterLimit > 0 && std::ssize(text) >= characterLimit) return false;
  if (kind == InputKind::text || kind == InputKind::password) {
    return code >= U' ' || (multiline && code == U'\n');
  }
  // Nothing goes in front of a minus: with -5, a 3 typed at position 0 is refused, and at position
  // 1 gives -35.
  if (_caret == 0 && text.starts_with(U'-')) return false;
  if (code == U'-') return _caret == 0;
  if (code == U'.') return kind == InputKind::decimal && text.find(U'.') == text.npos;
  return code >= U'0' && code <= U'9';
}

void InputField::Show() {
  std::u32string shown = DecodeUtf8(_text);
  _caret = std::min(_caret, shown.size());
  // Starting the blink over keeps the caret lit right after a change.
  _blinkFrom = Clock::RealTime();
  if (placeholder) placeholder->SetEnabled(_text.empty());
  if (!textComponent) return;
  textComponent->richText = false;
  textComponent->wrap = textComponent->shrink = multiline;
  // Masked before the line is cut to the view, so widths are measured on the dots that are drawn.
  if (kind == InputKind::password) std::ranges::fill(shown, U'•');
  if (!multiline) shown = PartInView(shown);
  textComponent->SetText(EncodeUtf8(shown));
  ShowCaret();
}

// A line that is too long slides to keep the caret in view.
std::u32string InputField::PartInView(const std::u32string& line) {
  // Measured in font sizes, to match the unscaled advances summed below: 300 wide at size 30 is
  // 10.
  const float room = textComponent->GetNode()->Size().x / textComponent->FontSize();
  // The index just past the last character that fits when the view starts at the given one.
  auto endFrom = [&](size_t index) {
    for (float width = 0; index < line.size(); ++index) {
      width += Font::Default().Advance(line[index]);
      if (width > room) break;
    }
    return index;
  };
  // First slides back to the caret if it lies before the view, then further back while the rest of
  // the line still fits, so that deleting leaves no needless gap, and last forward until the caret
  // fits.
  _firstShown = _focused ? std::min(_firstShown, _caret) : 0;
  while (_firstShown > 0 && endFrom(_firstShown - 1) == line.size()) --_firstShown;
  while (_focused && endFrom(_firstShown) < _caret) ++_firstShown;
  return line.substr(_firstShown, endFrom(_firstShown) - _firstShown);
}

void InputField::ShowCaret() {
  // Made on the first focus and then reused, hidden while the field is not focused.
  if (_focused && !_caretNode && textComponent) {
    _caretNode = Node::CreateRect("Caret", textComponent->GetNode());
    _caretNode->Add<Image>()->color = textComponent->color;
  }
  ShowSelection();
  if (!_caretNode) return;
  const bool lit = std::fmod(Clock::RealTime() - _blinkFrom, kBlinkSeconds) < kBlinkSeconds / 2;
  _caretNode->SetActive(_focused && lit);
  _caretNode->SetSize({kCaretWidth, textComponent->Layout().fontSize});
  if (!_focused) return;
  const std::vector<Vec2> places = CaretPoints();
  // Position 7 with 5 hidden is place 2; the bound keeps the index within the places laid out.
  _caretNode->SetLocalPosition(Vec3(places[std::min(_caret - _firstShown, places.size() - 1)], 0));
}

// The mark lies over the part of the text in view, from its first character to its last.
void InputField::ShowSelection() {
  if (_allSelected && !_selectionNode && textComponent) {
    _selectionNode = Node::CreateRect("Selection", textComponent->GetNode());
    _selectionNode->Add<Image>()->color = kSelectionColor;
  }
  if (!_selectionNode) return;
  _selectionNode->SetActive(_focused && _allSelected);
  if (!_selectionNode->ActiveSelf()) return;
  const std::vector<Vec2> places = CaretPoints();
  const Vec2 from = places.front();
  const Vec2 to = places.back();
  _selectionNode->SetSize({to.x - from.x, textComponent->Layout().fontSize});
  _selectionNode->SetLocalPosition(Vec3((from + to) / 2.0f, 0));
}

// Where the caret can stand, in the label's space: before each character, and at the end.
std::vector<Vec2> InputField::CaretPoints() const {
  const Rect box = textComponent->GetNode()->LocalRect();
  // The added space gives the place after the last character, and leaves one place even for an
  // empty text.
  const TextLayout layout =
      textComponent->LayOut(textComponent->GetText() + " ", textComponent->Settings(box.size()));
  std::vector<Vec2> places;
  for (const PlacedChar& c : layout.chars) {
    places.push_back(box.min() + c.pen + Vec2(0, c.size * Font::kMiddle));
  }
  return places;
}

}  // namespace engine
