/*
 * Switches toggles on and off and keeps those of a group exclusive. Taps and code go through Set,
 * which turns the others off first; Change then stores the state, shows it and notifies. A group
 * on the parent node replaces the toggle's own.
 */
#include "engine/widgets/toggle.h"

#include <algorithm>

namespace engine {

Handle<Toggle> ToggleGroup::ActiveToggle() const {
  for (const Handle<Toggle>& toggle : _toggles) {
    if (toggle && toggle->IsRunning() && toggle->IsOn()) return toggle;
  }
  return {};
}

void ToggleGroup::SetAllOff(bool notify) {
  // Walks a copy, since a listener may change the group's list.
  for (const Handle<Toggle>& toggle : std::vector(_toggles)) {
    if (toggle) toggle->Change(false, notify);
  }
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
  // Leaving first keeps a toggle that rejoins its group from being listed twice.
  if (_group) std::erase(_group->_toggles, this);
  _group = group;
  if (!_group) return;
  std::erase(_group->_toggles, nullptr);
  _group->_toggles.push_back(this);
  if (_on && IsRunning()) SwitchOthersOff(true);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (!IsInteractable() || (_on && _group && !_group->allowSwitchOff)) return;
  PlaySound();
  SetOn(!_on);
}

void Toggle::OnEnable() {
  JoinGroup();
  Show();
}

void Toggle::OnParentChanged() { JoinGroup(); }

void Toggle::JoinGroup() {
  const Handle<Node> parent = GetNode()->Parent();
  const Handle<ToggleGroup> above = parent ? parent->Get<ToggleGroup>() : nullptr;
  SetGroup(above ? above : _group);
}

void Toggle::Set(bool on, bool notify) {
  if (on == _on) return;
  // Listeners of the other toggles run before this one changes and may destroy it, hence the
  // handle.
  const Handle<Toggle> self = this;
  if (on) SwitchOthersOff(notify);
  if (self) Change(on, notify);
}

void Toggle::Change(bool on, bool notify) {
  if (on == _on) return;
  _on = on;
  Show();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SwitchOthersOff(bool notify) {
  if (!_group) return;
  for (const Handle<Toggle>& other : std::vector(_group->_toggles)) {
    if (other && other != this) other->Change(false, notify);
  }
}

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(_on);
  if (whenOff) whenOff->SetActive(!_on);
}

}  // namespace engine
