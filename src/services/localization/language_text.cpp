#include "services/localization/language_text.h"

#include "core/game_app.h"
#include "core/log.h"
#include "engine/widgets/text.h"
#include "services/localization/localization_service.h"

namespace thornvale {
namespace {

constexpr float kShrinkStep = 2;

bool Exceeds(Vec2 size, Vec2 room) { return size.x > room.x || size.y > room.y; }

// The scripts whose glyphs read better heavy.
FontStyle StyleFor(Language language) {
  switch (language) {
    case Language::Korean:
    case Language::Thai:
    case Language::Japanese:
    case Language::TraditionalChinese:
      return FontStyle::Bold;
    default:
      return FontStyle::Normal;
  }
}

}  // namespace

void LanguageText::OnEnable() {
  Log::Guard([this] {
    const Handle<Text> onCanvas = Get<Text>();
    const Handle<TextBlock> label = onCanvas ? Handle<TextBlock>(onCanvas) : Get<TextBlock>();
    if (!label) return;
    const Ref<ILocalizationService> texts = GameApp::Resolve<ILocalizationService>();
    if (_isUseLanguageFit && (_isFirstOpen || languageEnum != texts->GetLanguage())) {
      _isFirstOpen = false;
      languageEnum = texts->GetLanguage();
      SetFontByLanguage(*label);
    }
    label->SetText(texts->GetString(Handle(this)));
    if (_isUseLanguageFit) CheckTextAutoFit(*label, onCanvas != nullptr);
  });
}

// Every script is drawn in the game's own typeface, so only the weight depends on the language.
void LanguageText::SetFontByLanguage(TextBlock& label) const {
  label.fontStyle = StyleFor(languageEnum);
}

void LanguageText::CheckTextAutoFit(TextBlock& label, bool onCanvas) const {
  const Vec2 room = onCanvas ? GetNode()->Size() : Vec2(maxWidth, maxHeight);
  if (!Exceeds(label.Measure(label.GetText()), room)) return;
  if (onCanvas) {
    label.wrap = label.truncate = label.shrink = true;
    label.minFontSize = std::max(label.minFontSize, minFontSize);
    // The label's own size is the largest that it shrinks from.
    if (label.FontSize() < maxFontSize) label.SetFontSize(maxFontSize);
  } else if (label.FontSize() > minFontSize) {
    label.SetFontSize(std::max(label.FontSize() - kShrinkStep, minFontSize));
  }
}

}  // namespace thornvale
