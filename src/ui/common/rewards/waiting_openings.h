#pragma once

#include <deque>

#include "core/payload.h"

namespace thornvale {

class BaseUIView;

// The openings of a reward popup that come while it shows other rewards, as a step's reward and a
// box's that come with one reply. Each waits its turn and shows once the popup before it has been
// closed by the player or by itself, so that nothing got goes unseen. A popup closed with the rest
// of the screen, as on a return to the login, lets the waiting ones go with what it showed.
class WaitingOpenings {
 public:
  void Keep(const Payload& arg);
  // From the popup's onClose.
  void ShowNext(const BaseUIView& popup);

 private:
  std::deque<Payload> _waiting;
};

}  // namespace thornvale
