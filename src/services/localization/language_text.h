#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "services/localization/language.h"

namespace engine {
class TextBlock;
}

namespace thornvale {

// Writes the text of a key into the label on its node, each time it is enabled. Code that sets the
// label itself disables this first. For plain texts, text="@key" on the label is enough.
class LanguageText : public Component {
 public:
  std::string key;
  LanguageTextMode languageTextMode = LanguageTextMode::Language;

  void Fields(auto& visit) {
    visit("key", key);
    visit("languageTextMode", languageTextMode);
    visit("isUseLanguageFit", _isUseLanguageFit);
    visit("minFontSize", minFontSize);
    visit("maxWidth", maxWidth);
    visit("maxHeight", maxHeight);
  }

 protected:
  void OnEnable() override;

 private:
  void CheckTextAutoFit(TextBlock& label, bool onCanvas) const;

  // Whether a text that is too long for its room is made smaller.
  bool _isUseLanguageFit = false;
  float minFontSize = 30;
  // The room of a label in the world, which has no rectangle.
  float maxWidth = 500;
  float maxHeight = 150;
};

}  // namespace thornvale
