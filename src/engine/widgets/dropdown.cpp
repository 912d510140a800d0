/*
 * Keeps a chosen index within a list of texts and has rows only while the list is unfolded: Unfold
 * copies the template for each option, and Fold destroys the copies. A click on a row and SetValue
 * both end in SetValueSilently, which clamps the index and writes the caption.
 */
#include "engine/widgets/dropdown.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  Fold();
  SetValueSilently(_value);
}

void Dropdown::SetValue(int index) {
  const int before = _value;
  SetValueSilently(index);
  if (_value != before) onValueChanged.Invoke(_value);
}

void Dropdown::SetValueSilently(int index) {
  // The lower bound comes last, so an empty list gives -1 and then 0; with three options, 7
  // becomes 2.
  _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
  if (caption) caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  PlaySound();
  popup->ActiveSelf() ? Fold() : Unfold();
}

void Dropdown::OnEnable() {
  Fold();
  SetValueSilently(_value);
}

void Dropdown::Unfold() {
  for (int index = 0; index < std::ssize(_options); ++index) {
    const Handle<Button> button = Instantiate(option, option->GetNode()->Parent());
    const Handle<Node> row = _rows.emplace_back(button->GetNode());
    row->name = "Option" + std::to_string(index);
    row->SetActive(true);
    row->GetInChildren<Text>()->SetText(_options[index]);
    button->onClick.Add({this, [this, index] {
                           Fold();
                           SetValue(index);
                         }});
  }
  popup->SetActive(true);
}

void Dropdown::Fold() {
  if (popup) popup->SetActive(false);
  // The rows are moved out first, so _rows is already empty while their nodes are destroyed.
  for (const Handle<Node>& row : std::exchange(_rows, {})) {
    if (row) row->DestroyNow();
  }
}

}  // namespace engine
