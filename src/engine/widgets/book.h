#pragma once

#include "engine/base/named_enum.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

ENGINE_ENUM(FlipDirection, LeftToRight = 0, RightToLeft = 1);

// A book whose papers are its children, the first being paper 1; one paper shows at a time. A turn
// folds the shown paper in to its spine and opens the next out of it, over the time it is given.
// Only papers within the flip range are turned to. A turn is announced in the first frame that
// moves it. A turn that is cut short, by the book being switched off, falls back to the paper it
// left.
//
//   <Book name="SkinBook" size="1200 700"> <Node name="Page1"/> <Node name="Page2"/> </Book>
class Book : public Component {
 public:
  bool unscaled = true;
  Signal<> onTurnBegin;
  Signal<> onTurnComplete;
  Signal<> onTurnFallBack;

  void Fields(auto& visit) { visit("unscaled", unscaled); }

  int PaperCount() const;
  int CurrentPaper() const { return _current; }
  // Shows that paper at once, within the flip range.
  void SetCurrentPaper(int paper);
  void SetFlipRange(int first, int last);
  bool CanTurnLeft() const;
  bool CanTurnRight() const;
  bool IsTurning() const { return _turning; }
  // Left to right goes back a paper, right to left on. False, and nothing happens, when the book
  // cannot turn that way or is turning already.
  bool Turn(FlipDirection direction, float seconds, Callback<> done = {});

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  Handle<Node> Paper(int paper) const;
  void ShowOnly(int paper);
  void Fold(int paper, float open);
  int First() const;
  int Last() const;

  int _current = 1;
  int _first = 1;
  int _last = 1 << 20;
  bool _turning = false;
  bool _announced = false;
  int _target = 1;
  float _elapsed = 0;
  float _seconds = 0;
  Callback<> _done;
};

}  // namespace engine
