#pragma once

#include <string>
#include <vector>

#include "battle/player_state.h"
#include "core/prelude.h"
#include "engine/scene/node.h"
#include "heroes/player_data.h"

namespace thornvale {

// What the fighters of the wave battles and of the boss battles do alike, whatever their kind:
// their look for foes, their march and the heal of a squad that has cleared the field.
namespace fighter_moves {

template <class Fighter>
using List = std::vector<Handle<Fighter>>;

// A flat figure faces a point by its mirror.
void FaceTowards(const Handle<Node>& node, Vec3 point);
// The frame's time, which the march covers.
float DeltaTime();
// The glow of a heal, for two seconds, on the hero.
void ShowHealGlow(const Handle<Node>& hero);

template <class Fighter, class Keep>
List<Fighter> Filter(const List<Fighter>& list, Keep keep) {
  List<Fighter> kept;
  for (const auto& fighter : list) {
    if (fighter && keep(*fighter)) kept.push_back(fighter);
  }
  return kept;
}

template <class Fighter>
List<Fighter> Alive(const List<Fighter>& list) {
  return Filter(list, [](const Fighter& one) { return one.State != PlayerState::DEATH; });
}

// Those of the camp within `radius` of the centre.
template <class Fighter>
List<Fighter> Within(const List<Fighter>& list, Vec3 centre, float radius,
                     const std::string& camp) {
  return Filter(list, [&](const Fighter& one) {
    return one.m_camp == camp && glm::distance(one.GetNode()->Position(), centre) <= radius;
  });
}

// Whether the source's kind of attack reaches the target's kind.
template <class Fighter>
bool MayStrike(const Fighter& target, const Fighter& source) {
  const int attacks = source.m_playerData->m_AttackType;
  const int kind = target.m_playerData->m_Type;
  return attacks == 0 || kind == 0 || kind == 3 || kind == attacks;
}

// The nearest fighter that the source may strike; the first of the list when none is near.
template <class Fighter>
Handle<Fighter> Nearest(const List<Fighter>& list, const Fighter& source) {
  constexpr float kFarAway = 1000;
  if (list.empty()) return nullptr;
  float best = kFarAway;
  size_t index = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    const float distance =
        glm::distance(list[i]->GetNode()->Position(), source.GetNode()->Position());
    if (distance < best && MayStrike(*list[i], source)) {
      best = distance;
      index = i;
    }
  }
  return list[index];
}

// The nearest living one of the camp within the fighter's look becomes its target, and those in
// sight are kept; when the target is within reach the fighter faces it, stops looking and attacks.
template <class Fighter>
bool StrikeInSight(Fighter& self, const List<Fighter>& candidates, const std::string& camp,
                   List<Fighter>& seen, Handle<Fighter>& target) {
  seen =
      Within(candidates, self.GetNode()->Position(), self.m_playerData->m_distanceDetection, camp);
  const List<Fighter> alive = Alive(seen);
  target = alive.empty() ? nullptr : Nearest(alive, self);
  if (!target || !self.IsInAttack(*target)) return false;
  FaceTowards(self.GetNode(), target->GetNode()->Position());
  self.StopVisionDetection();
  self.SwtichPlayerState(PlayerState::ATTACK);
  return true;
}

// After its look, a fighter with no one left to walk to stops looking and stands.
template <class Fighter, class Other>
void StandWhenNoneAhead(Fighter& self, const Handle<Other>& walkingTo) {
  if (walkingTo && walkingTo->State != PlayerState::DEATH) return;
  self.StopVisionDetection();
  self.SwtichPlayerState(PlayerState::IDLE);
}

// A step of the march to the left at the battle's speed; the first hero within reach ahead, in x,
// is attacked.
template <class Fighter, class Hero>
void MarchOn(Fighter& self, const List<Hero>& heroes, float speed) {
  constexpr float kMarchPace = 5;
  const Handle<Node> node = self.GetNode();
  node->SetPosition(node->Position() + Vec3(-1, 0, 0) * DeltaTime() * kMarchPace * speed);
  for (const auto& hero : heroes) {
    if (!hero ||
        node->Position().x - hero->GetNode()->Position().x > self.m_playerData->m_distanceAttack)
      continue;
    self.SwtichPlayerState(PlayerState::ATTACK);
    return;
  }
}

// Each hurt hero of a squad that has no foe left gains a fifth of its most, without a cap, and
// glows; then its share of the most goes off its points as its side's ChangeHp takes a hit.
template <class Fighter>
void HealTheSquad(const List<Fighter>& squad) {
  constexpr float kShare = 0.2f;
  for (const auto& hero : squad) {
    if (!hero || hero->m_playerData->m_cur_hp >= hero->m_playerData->m_max_hp) continue;
    PlayerData& data = *hero->m_playerData;
    data.m_cur_hp += kShare * data.m_max_hp;
    hero->ChangeHp(data.m_cur_hp / data.m_max_hp, true);
    ShowHealGlow(hero->GetNode());
  }
}

// The body fades out at half its opacity a second, for at most that long.
Task<> FadeOut(Handle<Node> body, float seconds);

}  // namespace fighter_moves
}  // namespace thornvale
