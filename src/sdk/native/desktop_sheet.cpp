/*
 * Shows a two-button tip and makes sure that one of three callbacks is chosen: confirmed,
 * cancelled or unanswered. The buttons and the closing of the view all lead to Answer, which lets
 * the first through.
 */
#include "sdk/native/desktop_sheet.h"

#include "core/event_object.h"
#include "core/event_system.h"
#include "core/game.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {

bool DesktopSheet::IsOpen() { return Game::UI()->IsOpened(kKey); }

void DesktopSheet::Show(const std::string& content, Callback<> confirmed, Callback<> cancelled,
                        Callback<> unanswered, const std::string& confirmText,
                        const std::string& cancelText, const std::string& title) {
  const auto sheet = MakeRef<DesktopSheet>();
  sheet->_unanswered = std::move(unanswered);
  sheet->Open(content, std::move(confirmed), std::move(cancelled), confirmText, cancelText, title);
}

void DesktopSheet::Open(const std::string& content, Callback<> confirmed, Callback<> cancelled,
                        const std::string& confirmText, const std::string& cancelText,
                        const std::string& title) {
  // Listening starts before the tip opens, so its closing cannot be missed.
  EventSystem::Instance().Listen(LocalMessageType::EVENT_NOT_IGNORE_CLOSE_VIEW,
                                 {this, &DesktopSheet::OnViewClosed});
  Tip::P2(content, {this, [this, confirmed] { Answer(confirmed); }},
          {this, [this, cancelled] { Answer(cancelled); }}, confirmText, cancelText, title);
}

void DesktopSheet::Answer(const Callback<>& answer) {
  // The flag is set before the callback runs, so an answer arriving meanwhile is dropped too.
  if (std::exchange(_answered, true)) return;
  if (answer) answer();
}

void DesktopSheet::OnViewClosed(const EventObject& event) {
  // Other views raise this event as well; the subscription lasts until this sheet's own key comes.
  if (event.m_eventData.GetOr<std::string>() != kKey) return;
  EventSystem::Instance().unsubscribeEvent(LocalMessageType::EVENT_NOT_IGNORE_CLOSE_VIEW, this);
  AnswerIfSilent();
}

Task<> DesktopSheet::AnswerIfSilent() {
  co_await NextFrame();
  // After a button press this does nothing, since _answered is already true.
  Answer(_unanswered);
}

}  // namespace thornvale
