/*
 * Reads one stat of the player's first hero with the given cid, truncated to an int, or returns
 * the caller's value when there is none.
 */
#include "heroes/hero_figures.h"

#include "core/container.h"
#include "engine/base/math.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"

namespace thornvale {
namespace {

// The member pointer picks the stat, so the getters share one lookup.
int HeroStat(int cid, float PlayerData::* stat, int fallback) {
  const auto hero = Injected<ICharacterDataModule>()->GetPlayerDataByCid(cid);
  return hero ? TruncateToInt((*hero).*stat) : fallback;
}

}  // namespace

int HeroFigures::GetAttack(int cid, int attack) {
  return HeroStat(cid, &PlayerData::m_attackVal, attack);
}

int HeroFigures::GetCurHP(int cid, int hp) { return HeroStat(cid, &PlayerData::m_cur_hp, hp); }

int HeroFigures::GetMax_HP(int cid, int maxhp) {
  return HeroStat(cid, &PlayerData::m_max_hp, maxhp);
}

}  // namespace thornvale
