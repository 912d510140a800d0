#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/input/sightings.h"

namespace engine {
class Node;
}  // namespace engine

namespace thornvale {

// Where a buy button on a sliding page has stood, for the offer that it now stands for. A page
// slides in under a pointer held still, and an offer bought or claimed leaves its page to the next:
// a button that has only just come under the pointer, or only just come to stand for this offer,
// was not what the press was aimed at, and would start a purchase that the player had not seen.
class ButtonSightings {
 public:
  // Once a frame, after the page has moved.
  void Watch(const engine::Handle<engine::Node>& button);
  // The button stands for another offer from now on.
  void Forget() { _seen.Forget(); }
  // Whether the press now was aimed at the button: it stood still under the pointer, for its
  // offer, all through the moment of aiming. A page that still slides is no aim, even where its
  // button has covered the pointer for a while.
  bool WasAimedAt() const;

 private:
  engine::Sightings _seen;
  engine::Rect _last;
};

}  // namespace thornvale
