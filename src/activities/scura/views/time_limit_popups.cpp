#include "activities/scura/views/time_limit_popups.h"

#include "activities/scura/views/scura_activity_view.h"
#include "ui/view_kit.h"

namespace thornvale {

void TimeLimitActivityTipsView::onOpen(const Payload& arg) {
  _scura = arg.GetOr<Ref<ScuraActivityView>>();
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
}

void TimeLimitActivityTipsView::onClose() {
  BasePopup::onClose();
  if (const Ref<ScuraActivityView> scura = std::exchange(_scura, nullptr)) scura->CloseGuide();
}

// Sharing has no place to go on this platform; the popup only says so and closes.
void TimeLimitActivityShareView::onOpen(const Payload&) {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("ShareBtn", {this, [] {}});
}

}  // namespace thornvale
