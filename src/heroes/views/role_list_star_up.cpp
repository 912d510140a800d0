// The hero list's star-up: a star raises the selected hero's numbers, which roll up to the new
// ones.
#include <cmath>

#include "engine/anim/tween.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "heroes/views/role_list_view.h"
#include "ui/view_kit.h"

namespace thornvale {

// Records the hero's present numbers as the starting values for the next roll. It also runs
// whenever a roll ends.
void RoleListView::UpStarEffectComplete() {
  if (!_selectCardData) return;
  const auto& hero = *_selectCardData;
  last_attack = static_cast<int>(std::ceil(hero.m_attackVal));
  last_zhanli = hero.FightingValue();
  last_hp = static_cast<int>(hero.m_max_hp);
  // Each part is divided as a whole number before adding: 57 and 48 give 5 + 4 = 9, not 10.
  last_work = hero.Professional() / 10 + hero.Concentration() / 10;
  last_profession = hero.Professional();
  last_concentration = hero.Concentration();
}

void RoleListView::TextEffect(int last, int current, Handle<Text> text) {
  // A start of 0 or below, or a number that did not rise, gets no roll, and the text stays as it
  // is.
  if (last <= 0 || last >= current) return;
  // Kept in _tweens so that clearTweener can stop a roll before its end.
  _tweens.push_back(
      TweenValue(
          static_cast<float>(last), static_cast<float>(current), valueChangeTime,
          {this, [text](float value) { text->SetText(std::to_string(static_cast<int>(value))); }})
          ->SetEase(Ease::InOutQuad)
          ->OnComplete({this, &RoleListView::UpStarEffectComplete}));
}

void RoleListView::UpStarEffect() { UpdatePropertyText(); }

void RoleListView::setactiveFalse() {
  for (const char* mark : {"workUpImage", "ProfessionAddText", "ConcentrationAddText",
                           "zhanliUpImage", "hpAddText", "attackAddText"}) {
    SelfSetActive(Find(mark), false);
  }
}

void RoleListView::clearTweener() {
  for (const auto& tween : _tweens) tween->Kill();
  _tweens.clear();
}

// A fighter whose star went up rolls its power, health and attack up from the values before.
void RoleListView::RollUpAfterStar(int starBefore) {
  // An equal or lower star level means there was no star-up, so nothing rolls.
  if (!_selectCardData || _selectCardData->StarLevel() <= starBefore) return;
  UpStarEffect();
  const auto& hero = *_selectCardData;
  // The last_ values must still be those from before the star; once UpStarEffectComplete has
  // renewed them, start and end are equal and TextEffect does nothing.
  TextEffect(last_zhanli, hero.FightingValue(), Find<Text>("zhanliText"));
  TextEffect(last_hp, static_cast<int>(hero.m_max_hp), Find<Text>("hpText"));
  TextEffect(last_attack, static_cast<int>(std::ceil(hero.m_attackVal)), Find<Text>("attackText"));
}

}  // namespace thornvale
