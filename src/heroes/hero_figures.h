#pragma once

namespace thornvale {

// A hero's figures as the player's own hero of that kind has them, or else the value given.
class HeroFigures {
 public:
  static int GetAttack(int cid, int attack);
  static int GetCurHP(int cid, int hp);
  static int GetMax_HP(int cid, int maxhp);
};

}  // namespace thornvale
