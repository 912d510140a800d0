/*
 * Works out a hero's level and experience ahead of the server, and spends experience books.
 * HeroLevelPreview keeps a level, the experience within it and that level's row: Read takes them
 * from the hero, Add moves them forward without touching the hero, and Show draws them.
 * HeroFeeding sums the need up to a level, picks books to cover it and sends them. Since Add
 * changes the preview alone, another Read is what brings it back in line with the hero.
 */
#include "heroes/views/hero_level_preview.h"

#include "core/game_app.h"
#include "engine/base/format.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_func_param.h"
#include "player/item_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Character.h"
#include "util/node_extensions.h"

namespace thornvale {

int HeroLevelPreview::ReadMaxLevel() {
  // Uses the row count as an id: 60 rows ask for row 60. If that row is missing the top is 0, and
  // a caller then finds any hero at the top already.
  const int rows = static_cast<int>(Character_LevelUp::All().size());
  const auto top = Character_LevelUp::Get(rows);
  return top ? top->id : 0;
}

void HeroLevelPreview::Read(const PlayerData& hero) {
  _experience = static_cast<float>(hero.Exp());
  _level = hero.Level();
  _row = Character_LevelUp::Get(_level);
}

int HeroLevelPreview::Add(int experience) {
  _experience += static_cast<float>(experience);
  int gained = 0;
  // With needs of 100 and 150 at levels 1 and 2, adding 200 to 80 at level 1 gives 280, then 180
  // at level 2, then 30 at level 3, and 2 is returned. A row that needs nothing ends the climb;
  // without that test the level would run past it.
  while (_row && _row->ExpToNextLevel > 0 &&
         _experience >= static_cast<float>(_row->ExpToNextLevel)) {
    _experience -= static_cast<float>(_row->ExpToNextLevel);
    _level += 1;
    ++gained;
    _row = Character_LevelUp::Get(_level);
  }
  return gained;
}

void HeroLevelPreview::Show(Handle<engine::Slider> bar, Handle<engine::Text> text,
                            Handle<engine::Text> levels, Handle<engine::Text> level, int maxLevel,
                            const std::string& atTop) const {
  // No row, or a row that needs nothing, counts as the top: the bar is full, and nothing is
  // divided by zero.
  if (_row && _row->ExpToNextLevel != 0) {
    bar->SetValueSilently(_experience / static_cast<float>(_row->ExpToNextLevel));
    text->SetText(Format("{0}/{1}", static_cast<int>(_experience), _row->ExpToNextLevel));
  } else {
    bar->SetValueSilently(1);
    text->SetText(atTop);
  }
  if (levels) levels->SetText(Format("Lv.{0}/{1}", _level, maxLevel));
  if (level) level->SetText(std::to_string(_level));
}

namespace HeroFeeding {

int ExperienceOf(int itemId) {
  const auto param = GameApp::Resolve<IItemService>()->GetFuncParam<HeroPropParam>(itemId);
  return param ? param->AddHeroExp : 0;
}

int GetSumExpFromHero(const PlayerData& hero, int maxLevel) {
  if (hero.Level() >= maxLevel) return 0;
  int sum = 0;
  for (int level = hero.Level(); level < maxLevel; ++level) {
    if (const auto row = Character_LevelUp::Get(level)) sum += row->ExpToNextLevel;
  }
  // Experience counts within the level, so it comes off once, and only if that level's need was
  // added. Level 3 with 40 experience, a top of 5 and needs of 100 and 150 lacks 250 - 40 = 210.
  if (Character_LevelUp::Get(hero.Level())) sum -= hero.Exp();
  return sum;
}

// Whole stacks while they fit, then as many of the next as cover what is left: a ceiling, so that
// no book is spent beyond the need.
OrderedMap<int, int> BooksToTheTop(const std::vector<Ref<ItemData>>& books, int need) {
  OrderedMap<int, int> spent;
  int gained = 0;
  for (const auto& book : books) {
    const int experience = ExperienceOf(book->id);
    if (experience <= 0 || book->itemNum <= 0) continue;
    if (gained + experience * book->itemNum <= need) {
      gained += experience * book->itemNum;
      spent[book->id] = book->itemNum;
      continue;
    }
    // With a need of 1100, four books of 100 go whole and leave 700; of five books of 300, (700 +
    // 299) / 300 = 3 are taken.
    spent[book->id] = (need - gained + experience - 1) / experience;
    break;
  }
  return spent;
}

// The books go first and the experience after, as two requests. Should the experience be refused,
// the books are handed back, so that a failed reading costs nothing, and `fed` redraws as well.
void Feed(int sid, const OrderedMap<int, int>& books, Callback<> fed) {
  if (books.empty()) return;
  int experience = 0;
  for (const auto& [id, count] : books) experience += ExperienceOf(id) * count;
  // The books are captured by copy, because the replies may come when the caller's map is gone.
  const Callback<> giveBack{kNoOwner, [books, fed] {
                              GameApp::Resolve<IItemDataModule>()->AddItem(books,
                                                                           {kNoOwner, [fed](bool) {
                                                                              if (fed) fed();
                                                                            }});
                            }};
  GameApp::Resolve<IItemDataModule>()->RemoveItems(
      books, {kNoOwner, [sid, experience, fed, giveBack](bool removed) {
                // Nothing was taken, so no experience is sent and `fed` does not run.
                if (!removed) return;
                GameApp::Resolve<ICharacterDataModule>()->AddExp(sid, experience, fed, giveBack);
              }});
}

Task<> PlayLevelUp(Handle<engine::Node> effect, int levels) {
  constexpr double kEffectSeconds = 1;
  for (int level = 0; level < levels; ++level) {
    PlayUISound("1062");
    // Off and on again, so that the effect starts anew for each level instead of playing on.
    SelfSetActive(effect, false);
    SelfSetActive(effect, true);
    co_await Delay(kEffectSeconds);
  }
  SelfSetActive(effect, false);
}

}  // namespace HeroFeeding
}  // namespace thornvale
