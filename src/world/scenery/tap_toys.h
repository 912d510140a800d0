#pragma once

#include "world/on_tap_down.h"

// Pieces of scenery that answer a tap.
namespace thornvale {

// Goes to its other place at each tap.
class Click2Move : public OnTapDown {
 public:
  void Fields(auto& visit) {
    visit("pos1", pos1);
    visit("pos2", pos2);
  }

  void OnMyMouseDown() override;

 protected:
  // Where a tap sends it.
  virtual void MoveOnTap();
  void GoToOtherPlace(float seconds, Callback<> arrived = {});

 private:
  Vec3 pos1{};
  Vec3 pos2{};
  bool flag = true;  // The next place is the second.
};

// The same, slowly, and also when a floating bottle is tapped.
class Event2Move : public Click2Move {
 public:
  void Move();
  void handleEvent(const EventObject& event) override;

 protected:
  void MoveOnTap() override { Move(); }

 private:
  void Start() override;

  bool canGetEvent = true;
};

class Click2Remove : public OnTapDown {
 public:
  void OnMyMouseDown() override;
};

// A floating bottle.
class Shaking : public OnTapDown {
 public:
  void OnMyMouseDown() override;
  void ToShakingRight();
  void ToShakingLeft();

 private:
  void Start() override;
  void Swing(int degrees, Callback<> then);
};

}  // namespace thornvale
