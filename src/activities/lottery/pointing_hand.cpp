/*
 * Runs a hint that shows once: after an arming, Play waits 0.2 seconds, the hand shows and plays
 * its clip, and 3.3 seconds later it goes. Both delays share one tween handle, so hiding cancels
 * whichever is pending but leaves the arming as it was.
 */
#include "activities/lottery/pointing_hand.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "ui/effects/spine_tools.h"

namespace thornvale {

void PointingHand::Bind(Handle<Node> hand, std::string clip) {
  Hide();
  _hand = std::move(hand);
  _clip = std::move(clip);
  _armed = false;
  if (_hand) _hand->SetActive(false);
}

void PointingHand::Play() {
  // The exchange spends the arming even when no hand is bound.
  if (!std::exchange(_armed, false) || !_hand) return;
  if (_handTween) _handTween->Kill();
  _handTween = DelayedCall(kShowAfter, {_hand, [this] { Show(); }});
}

void PointingHand::Show() {
  _hand->SetActive(true);
  if (const auto animator = _hand->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(_clip, 0.f);
  } else {
    SpineTools::Play(_hand, _clip, true);
  }
  const Handle<Node> hand = _hand;
  _handTween = DelayedCall(kShownFor, {hand, [hand] { hand->SetActive(false); }});
}

void PointingHand::Hide() {
  if (_handTween) std::exchange(_handTween, nullptr)->Kill();
  if (_hand) _hand->SetActive(false);
}

}  // namespace thornvale
