#pragma once

#include <string>

#include "engine/base/callback.h"

namespace engine {

// What widgets need from the game. A hook that is not set does nothing.
struct WidgetHooks {
  static WidgetHooks& Current();

  // The text of a label whose template says text="@key". Without it the label shows the key.
  Callback<std::string(const std::string& key)> localize;
  // For a control whose template names a `sound`, when the player works it.
  Callback<void(const std::string& sound)> playSound;

  // Makes every localized label ask for its text again.
  void LanguageChanged();
  int LanguageRevision() const { return _languageRevision; }

 private:
  int _languageRevision = 0;
};

// Registers the widget components and their frame hooks for this run.
void InstallWidgets();

}  // namespace engine
