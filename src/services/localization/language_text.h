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

  // The language that the label's weight was last chosen for.
  Language languageEnum = Language::SimpleChinese;

  void Fields(auto& visit) {
    visit("key", key);
    visit("languageTextMode", languageTextMode);
    visit("languageEnum", languageEnum);
    visit("isUseLanguageFit", _isUseLanguageFit);
    visit("minFontSize", minFontSize);
    visit("maxFontSize", maxFontSize);
    visit("maxWidth", maxWidth);
    visit("maxHeight", maxHeight);
  }

 protected:
  void OnEnable() override;

 private:
  void SetFontByLanguage(TextBlock& label) const;
  void CheckTextAutoFit(TextBlock& label, bool onCanvas) const;

  // Whether the label takes the weight of its language, and a text that is too long for its room
  // is fitted to it.
  bool _isUseLanguageFit = false;
  bool _isFirstOpen = true;
  float minFontSize = 30;
  float maxFontSize = 40;
  // The room of a label in the world, which has no rectangle.
  float maxWidth = 500;
  float maxHeight = 150;
};

}  // namespace thornvale
