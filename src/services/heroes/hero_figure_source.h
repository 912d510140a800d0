#pragma once

namespace thornvale {

// A hero's figures as the player's own hero of that kind has them, or else the value given: what
// the foundation asks of the heroes, which src/heroes answers with its character data module.
class IHeroFigureSource {
 public:
  virtual ~IHeroFigureSource() = default;

  virtual int GetAttack(int cid, int attack) const = 0;
  virtual int GetCurHP(int cid, int hp) const = 0;
};

}  // namespace thornvale
