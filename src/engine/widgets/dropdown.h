#pragma once

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace engine {

// A choice among texts, from a list that a tap unfolds.
class Dropdown : public Control, public PointerClickHandler, public SelectHandler {
 public:
  Handle<Text> caption;
  Handle<Node> popup;     // Active while it is unfolded.
  Handle<Button> option;  // Inactive; copied beside itself for each option.
  Signal<int> onValueChanged;

  void Fields(auto& visit) {
    Control::Fields(visit);
    visit("caption", caption);
    visit("popup", popup);
    visit("option", option);
    visit("options", _options);
    visit("value", _value);
  }

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  void SetValue(int index);
  void SetValueSilently(int index);

  void OnPointerClick(PointerEvent& event) override;
  void OnDeselect() override { Fold(); }

 protected:
  void OnEnable() override;

 private:
  void Unfold();
  void Fold();

  std::vector<std::string> _options;
  int _value = 0;
  std::vector<Handle<Node>> _rows;
};

}  // namespace engine
