#pragma once

namespace thornvale {

// A fighter's energy: where it starts, the level above which the fighter fires its stunt, and what
// striking, being struck and a heal add, from the common settings, read once and then kept.
class CombatConst {
 public:
  static constexpr int InitEnergy = 0;
  static constexpr int MaxEnergy = 100;

  // These throw for a setting that is missing or not a whole number.
  static int AtkAddEnergy();
  static int HitAddEnergy();
  static int AppHpAddEnergy();

 private:
  // -1 until read; a setting of -1 is read again at the next use.
  static inline int _AtkAddEnergy = -1;
  static inline int _HitAddEnergy = -1;
  static inline int _AppHpAddEnergy = -1;
};

}  // namespace thornvale
