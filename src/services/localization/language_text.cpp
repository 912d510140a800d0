#include "services/localization/language_text.h"

#include "core/game_app.h"
#include "core/log.h"
#include "engine/widgets/text.h"
#include "services/localization/localization_service.h"

namespace thornvale {
namespace {

constexpr float kShrinkStep = 2;

bool Exceeds(Vec2 size, Vec2 room) { return size.x > room.x || size.y > room.y; }

}  // namespace

void LanguageText::OnEnable() {
  Log::Guard([this] {
    const Handle<Text> onCanvas = Get<Text>();
    const Handle<TextBlock> label = onCanvas ? Handle<TextBlock>(onCanvas) : Get<TextBlock>();
    if (!label) return;
    label->SetText(GameApp::Resolve<ILocalizationService>()->GetString(Handle(this)));
    if (_isUseLanguageFit) CheckTextAutoFit(*label, onCanvas != nullptr);
  });
}

void LanguageText::CheckTextAutoFit(TextBlock& label, bool onCanvas) const {
  const Vec2 room = onCanvas ? GetNode()->Size() : Vec2(maxWidth, maxHeight);
  if (!Exceeds(label.Measure(label.GetText()), room)) return;
  if (onCanvas) {
    label.wrap = label.truncate = label.shrink = true;
    label.minFontSize = std::max(label.minFontSize, minFontSize);
  } else if (label.FontSize() > minFontSize) {
    label.SetFontSize(std::max(label.FontSize() - kShrinkStep, minFontSize));
  }
}

}  // namespace thornvale
