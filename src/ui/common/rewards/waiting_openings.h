#pragma once

#include <deque>
#include <string>

#include "core/payload.h"
#include "core/prelude.h"

namespace thornvale {

class BaseUIView;

// A view after which something is to go on, such as the next step of a sequence.
struct CompletingView {
  // Runs once, when the view closes.
  Callback<> onComplete;
  // Given to an opening that came while the view showed others: it waits with that opening.
  Callback<> forWaitingOpening;
};

// The openings of a reward popup that come while it shows other rewards, as a step's reward and a
// box's that come with one reply. Each waits its turn and shows once the popup before it has been
// closed by the player or by itself, so that nothing got goes unseen, and what was to run once it
// closes runs after its own turn, not after the one before. A popup closed with the rest of the
// screen, as on a return to the login, lets the waiting ones go with what it showed.
class WaitingOpenings {
 public:
  // From the popup's OnOpenAgain.
  void Keep(BaseUIView& popup, const Payload& arg);
  // From the popup's onClose.
  void ShowNext(const BaseUIView& popup);

 private:
  void LetGo();

  struct Opening {
    Payload arg;
    Callback<> then;
  };
  std::deque<Opening> _waiting;
};

// Opens the view, with what runs once it closes after showing `arg` when it is a completing view.
// That is set before the opening, so that an opening that waits its turn behind the rewards shown
// keeps it for its own closing. Gives the view, or none.
Ref<BaseUIView> OpenThen(const std::string& key, const Payload& arg, Callback<> then);

}  // namespace thornvale
