#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

class ItemData;
class PlayerData;
struct Character_LevelUp;

// A hero's level and experience as the player feeds it, ahead of the server's answer.
class HeroLevelPreview {
 public:
  // The top level: the id of the row of Character_LevelUp that is as high as the rows are many.
  static int ReadMaxLevel();

  void Read(const PlayerData& hero);
  // Adds the experience, each level taking its own row's need; gives the levels gained.
  int Add(int experience);
  // The bar, "exp/need", "Lv.level/top" and the level; `atTop` is the bar's text without a need.
  void Show(Handle<engine::Slider> bar, Handle<engine::Text> text, Handle<engine::Text> levels,
            Handle<engine::Text> level, int maxLevel, const std::string& atTop) const;

  int Level() const { return _level; }

 private:
  float _experience = 0;
  int _level = 0;
  Ref<Character_LevelUp> _row;
};

namespace HeroFeeding {

// The experience that one of the item gives a hero; 0 for an item that is no experience book.
int ExperienceOf(int itemId);
// The experience that a hero lacks to reach the top.
int GetSumExpFromHero(const PlayerData& hero, int maxLevel);
// Of each book in order, as many as bring the hero to the top and no more.
OrderedMap<int, int> BooksToTheTop(const std::vector<Ref<ItemData>>& books, int need);
// Spends the books in one request, then gives the hero their experience in another; `fed` runs
// after the second reply, or once the books are back when the experience is refused.
void Feed(int sid, const OrderedMap<int, int>& books, Callback<> fed);

// The level-up effect and its sound, once for each level gained, one after the other.
Task<> PlayLevelUp(Handle<engine::Node> effect, int levels = 1);

}  // namespace HeroFeeding
}  // namespace thornvale
