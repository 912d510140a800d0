#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace engine {

struct Keystroke;

ENGINE_ENUM(InputKind, text, integer, decimal, password);

// A text that the player types. It has the keyboard from a tap until Return or a tap elsewhere.
// Ctrl+A marks the whole text, which what is typed next, Backspace or Delete replaces.
class InputField : public Control, public SelectHandler {
 public:
  Handle<Text> textComponent;
  Handle<Text> placeholder;  // Shown while it is empty.
  InputKind kind = InputKind::text;
  int characterLimit = 0;  // 0 is none.
  bool multiline = false;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  void Fields(auto& visit) {
    Control::Fields(visit);
    visit("textComponent", textComponent);
    visit("placeholder", placeholder);
    visit("kind", kind);
    visit("limit", characterLimit);
    visit("multiline", multiline);
    visit("value", _text);
  }

  const std::string& GetText() const { return _text; }
  // Drops what the kind and the limit do not allow.
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);

  bool IsFocused() const { return _focused; }
  void Focus();
  void Unfocus();
  // In characters.
  int CaretPosition() const { return static_cast<int>(_caret); }
  void SetCaretPosition(int position);

  void OnPointerDown(PointerEvent& event) override;
  void OnDeselect() override { Unfocus(); }

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void OnRectChanged() override { _resized = true; }

 private:
  void Update() override;
  void Apply(const Keystroke& stroke);
  bool ApplyToSelection(const Keystroke& stroke, std::u32string& text);
  void SelectAll();
  void Commit(const std::u32string& text);
  void Insert(std::u32string& text, std::string_view typed);
  bool Accepts(const std::u32string& text, char32_t code) const;
  void Show();
  std::u32string PartInView(const std::u32string& line);
  void ShowCaret();
  void ShowSelection();
  std::vector<Vec2> CaretPoints() const;

  std::string _text;
  size_t _caret = 0;
  size_t _firstShown = 0;
  bool _focused = false;
  bool _allSelected = false;
  bool _resized = false;
  double _blinkFrom = 0;
  Handle<Node> _caretNode;
  Handle<Node> _selectionNode;
};

}  // namespace engine
