/*
 * Keeps the toggle's change event bound to OnValueChange while the component is enabled, checking
 * first so that it is never added twice.
 */
#include "ui/ui_toggle.h"

#include "engine/widgets/toggle.h"

namespace thornvale {

void UIToggle::OnEnable() {
  const Handle<Toggle> toggle = GetNode()->Get<Toggle>();
  if (!toggle || toggle->onValueChanged.Contains(OnValueChangeCallback())) return;
  toggle->onValueChanged.Add(OnValueChangeCallback());
}

void UIToggle::OnDisable() {
  if (const Handle<Toggle> toggle = GetNode()->Get<Toggle>())
    toggle->onValueChanged.Remove(OnValueChangeCallback());
}

}  // namespace thornvale
