#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/widgets/control.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Toggles on its node's children join it by themselves.
class ToggleGroup : public Component {
 public:
  // Whether a tap on the toggle that is on switches it off. Code always can.
  bool allowSwitchOff = false;

  void Fields(auto& visit) { visit("allowSwitchOff", allowSwitchOff); }

  Handle<Toggle> ActiveToggle() const;
  void SetAllOff(bool notify = true);

 private:
  friend class Toggle;

  std::vector<Handle<Toggle>> _toggles;
};

// A check box, a switch or a tab.
class Toggle : public Control, public PointerClickHandler {
 public:
  Toggle() { pressScale = 0.96f; }

  Handle<Node> whenOn;   // Active only while it is on.
  Handle<Node> whenOff;  // Active only while it is off.
  Signal<bool> onValueChanged;

  void Fields(auto& visit) {
    Control::Fields(visit);
    visit("on", _on);
    visit("whenOn", whenOn);
    visit("whenOff", whenOff);
    visit("toggleGroup", _group);
  }

  bool IsOn() const { return _on; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }
  Handle<ToggleGroup> Group() const { return _group; }
  void SetGroup(Handle<ToggleGroup> group);

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnParentChanged() override;

 private:
  friend class ToggleGroup;

  void Set(bool on, bool notify);
  void Change(bool on, bool notify);
  void JoinGroup();
  void SwitchOthersOff(bool notify);
  void Show();

  bool _on = false;
  Handle<ToggleGroup> _group;
};

}  // namespace engine
