#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

struct EventObject;

// The sheet in which a desktop stand-in asks the player (the store's payment, the network's
// video). It answers whichever way it goes: by one of its two buttons, or unanswered when the game
// closes it, as on a return to the login.
class DesktopSheet : public RefCounted {
 public:
  static constexpr char kKey[] = "PopupTipTwoBtn";

  static bool IsOpen();
  static void Show(const std::string& content, Callback<> confirmed, Callback<> cancelled,
                   Callback<> unanswered, const std::string& confirmText,
                   const std::string& cancelText, const std::string& title);

 private:
  void Open(const std::string& content, Callback<> confirmed, Callback<> cancelled,
            const std::string& confirmText, const std::string& cancelText,
            const std::string& title);
  void Answer(const Callback<>& answer);
  void OnViewClosed(const EventObject& event);
  // A button answers just after the sheet has closed, so silence is known a frame later.
  Task<> AnswerIfSilent();

  bool _answered = false;
  Callback<> _unanswered;
};

}  // namespace thornvale
