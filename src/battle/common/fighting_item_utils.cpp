/*
 * Picks the fighters that a skill or an attack reaches. Small filters by camp, id, life or area
 * each return a new list and can be chained. SelectTrilateralRegion is the entry for skills: it
 * reads the skill's row and hands its type and parameters to EnemyRegion or FriendRegion, which
 * combine those filters. The area test behind the triangle filters is IsInTriangle, which works on
 * the ground plane.
 */
#include "battle/common/fighting_item_utils.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "battle/common/fighter_moves.h"
#include "battle/common/player_controller.h"
#include "battle/skill_vo.h"
#include "engine/base/random.h"
#include "heroes/player_data.h"
#include "tables/Skill.h"

namespace thornvale {
namespace {

using Fighters = FightingItemUtils::Fighters;

// Allows for float rounding when three part areas are summed and compared with the whole.
constexpr float kAreaTolerance = 0.01f;

template <class Keep>
Fighters Filter(const Fighters& list, Keep keep) {
  Fighters kept;
  for (const auto& fighter : list) {
    // Empty handles are dropped before the test, so a test may use its fighter freely; the order
    // of the list is kept.
    if (fighter && keep(*fighter)) kept.push_back(fighter);
  }
  return kept;
}

bool Alive(const PlayerController& fighter) { return fighter.State != PlayerState::DEATH; }

// The forward direction of a node turned about by those Euler angles, in degrees.
Vec3 Ahead(Vec3 degrees) { return glm::quat(glm::radians(degrees)) * Vec3(0, 0, 1); }

// A fighter whose maximum is 0 gets a share of 0 instead of a division by zero.
float Share(float part, float whole) { return whole != 0 ? part / whole : 0; }

// The sort keys of a friendly skill that picks by a number of its targets.
std::optional<float> Key(const PlayerData& data, int key) {
  switch (key) {
    case 0:
      return data.m_max_hp;
    case 1:
      return data.m_cur_hp;
    case 2:
      return Share(data.m_cur_hp, data.m_max_hp);
    case 3:
      return data.m_max_MP;
    case 4:
      return data.m_cur_MP;
    case 5:
      return Share(data.m_cur_MP, data.m_max_MP);
    case 6:
      return data.m_attackVal;
    case 7:
      return data.m_defenseVal;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string FightingItemUtils::GetEnemyCamp(const std::string& camp) {
  // Any camp other than kSameCamp, even an unknown one, has kSameCamp as its enemy.
  return camp == PlayerController::kSameCamp ? PlayerController::kEnemyCamp
                                             : PlayerController::kSameCamp;
}

Fighters FightingItemUtils::SelectControllerByCamp(const Fighters& list, const std::string& camp) {
  return Filter(list, [&](const PlayerController& one) { return one.m_camp == camp; });
}

Fighters FightingItemUtils::GetAlivePlayerControllers(const Fighters& list) {
  return fighter_moves::Alive(list);
}

Fighters FightingItemUtils::GetOtherPlayerControllers(const Fighters& list,
                                                      const Handle<PlayerController>& controller) {
  // Fighters are told apart by identity, not by id; an empty controller leaves nobody out.
  return Filter(list,
                [&](const PlayerController& one) { return !controller || &one != &*controller; });
}

Fighters FightingItemUtils::selectedControllersForDontEqueIndex(const Fighters& list, int index) {
  return Filter(list, [&](const PlayerController& one) { return one.m_index != index; });
}

Fighters FightingItemUtils::selectedControllersByDataID(const Fighters& list, int dataId) {
  return Filter(list,
                [&](const PlayerController& one) { return one.m_playerData->m_id == dataId; });
}

Fighters FightingItemUtils::selectedtAliveControllersByDataID(const Fighters& list, int dataId) {
  return GetAlivePlayerControllers(selectedControllersByDataID(list, dataId));
}

Handle<PlayerController> FightingItemUtils::selectedControllersByLogoId(const Fighters& list,
                                                                        int logoid) {
  return GetFirstOrDefault(
      Filter(list, [&](const PlayerController& one) { return one.m_logo == logoid; }));
}

Handle<PlayerController> FightingItemUtils::SelectedControllerForDataID(const Fighters& list,
                                                                        int id) {
  return GetFirstOrDefault(selectedControllersByDataID(list, id));
}

Handle<PlayerController> FightingItemUtils::GetFirstOrDefault(const Fighters& list) {
  return list.empty() ? nullptr : list.front();
}

Fighters FightingItemUtils::SelectedControllerForSphere(const Fighters& list, Vec3 centre,
                                                        float radius, const std::string& camp) {
  return fighter_moves::Within(list, centre, radius, camp);
}

Fighters FightingItemUtils::SelectedControllerForTriangle(const Fighters& list,
                                                          const Handle<Node>& centre,
                                                          float distance, float angle) {
  return Filter(list, [&](const PlayerController& one) {
    return IsInTriangle(centre, distance, angle, one.GetNode()->Position());
  });
}

Fighters FightingItemUtils::SelectedControllerForTriangle(const Fighters& list,
                                                          const Handle<Node>& centre,
                                                          float distance, float angle,
                                                          const std::string& camp) {
  return SelectControllerByCamp(SelectedControllerForTriangle(list, centre, distance, angle), camp);
}

Handle<PlayerController> FightingItemUtils::GetRandomTarget(const Fighters& list) {
  if (list.empty()) return nullptr;
  // The upper end of the draw is exclusive, so the index stays inside the list, which is why an
  // empty list must leave first.
  return list.at(static_cast<size_t>(Random::Range(0, static_cast<int>(list.size()))));
}

Handle<PlayerController> FightingItemUtils::GetRandomTargetExceptSameCampBase(
    const Fighters& list, const std::string& camp, const Handle<PlayerController>& self) {
  const Fighters candidates = Filter(list, [&](const PlayerController& one) {
    if (self && &one == &*self) return false;
    // Fighters of kind 0 are left out on the given camp only; those of the other camp can still be
    // drawn.
    return one.m_camp != camp || one.m_playerData->m_Type != 0;
  });
  return GetRandomTarget(candidates);
}

int FightingItemUtils::GetIntsRandomTarget(const std::vector<int>& list) {
  // An empty list gives 0, which a caller can't tell from a drawn 0.
  if (list.empty()) return 0;
  return list.at(static_cast<size_t>(Random::Range(0, static_cast<int>(list.size()))));
}

bool FightingItemUtils::isTargetAttack(const PlayerController& target,
                                       const PlayerController& source) {
  return fighter_moves::MayStrike(target, source);
}

Handle<PlayerController> FightingItemUtils::GetDistanceTarget(const Fighters& list,
                                                              const PlayerController& source) {
  return fighter_moves::Nearest(list, source);
}

float FightingItemUtils::TriangleArea(float v0x, float v0y, float v1x, float v1y, float v2x,
                                      float v2y) {
  // Half the cross product of two sides; its absolute value makes the order of the corners
  // irrelevant. Corners (0, 0), (4, 0) and (0, 3) give 12 / 2 = 6.
  return std::abs((v0y * v2x + v0x * v1y + v1x * v2y - v0y * v1x - v1y * v2x - v0x * v2y) / 2);
}

bool FightingItemUtils::IsInTriangle(const Handle<Node>& centre, float distance, float angle,
                                     Vec3 target) {
  // The way the centre faces in the world, turned with whatever holds it.
  const Vec3 euler = centre->Angles();
  const Vec3 c = centre->Position();
  // The triangle has its tip at the centre and its other two corners at the full distance, half
  // the angle to either side. Unturned at the origin, with distance 10 and angle 90, they lie near
  // x -7.07 and 7.07, both at z 7.07.
  const Vec3 p1 = c + Ahead({euler.x, euler.y - angle / 2, euler.z}) * distance;
  const Vec3 p2 = c + Ahead({euler.x, euler.y + angle / 2, euler.z}) * distance;
  const auto area = [](Vec3 a, Vec3 b, Vec3 d) {
    // Only x and z count, so a difference in height does not put a target outside.
    return TriangleArea(a.x, a.z, b.x, b.z, d.x, d.z);
  };
  const float whole = area(c, p1, p2);
  // A point inside splits the triangle into three parts that add up to the whole; outside, they
  // add up to more. In the example above the whole is 50: a target at z 5 gives 50 and is in,
  // while one at z 8 gives about 63 and is out. The far edge is straight, so a target within the
  // distance can still be outside.
  const float parts = area(target, p1, p2) + area(c, p1, target) + area(c, target, p2);
  return std::abs(whole - parts) <= kAreaTolerance;
}

SkillInfo FightingItemUtils::SelectTrilateralRegion(const Fighters& list,
                                                    const Handle<PlayerController>& my,
                                                    const Ref<SkillVO>& vo) {
  SkillInfo info(my, vo);
  const auto row = vo ? vo->localUnitSkillResult : nullptr;
  // Without a caster or a row the result still carries both arguments, with no targets.
  if (!my || !row) return info;
  // Camp 0 goes with effects 0 and 1, camp 1 with effects 1 and 2; any other pair matches neither
  // branch and yields no targets.
  const bool enemies = row->camp == 0 && (row->effect == 0 || row->effect == 1);
  const bool friends = row->camp == 1 && (row->effect == 1 || row->effect == 2);
  if (enemies) {
    info.m_targets =
        EnemyRegion(list, *my, row->type, row->parameter1, row->parameter2, row->parameter3);
  } else if (friends) {
    info.m_targets = FriendRegion(list, *my, row->effect, row->type, row->parameter1,
                                  row->parameter2, row->parameter3);
  }
  std::erase_if(info.m_targets, [](const auto& one) { return !one; });
  return info;
}

Fighters FightingItemUtils::EnemyRegion(const Fighters& list, const PlayerController& my, int type,
                                        int parameter1, float parameter2, float parameter3) {
  const std::string other = GetEnemyCamp(my.m_camp);
  const Handle<PlayerController> target = my.m_targetController;
  // Types 0, 2 and 3 need a living target, even when the area lies around the caster; type 1 takes
  // the whole living enemy side without one.
  const bool targetAlive = target && Alive(*target);
  // A nonzero parameter1 centres the area on the target, and a triangle then follows the target's
  // facing. The test for a target comes first so that a missing one is not followed.
  const Handle<Node> around = parameter1 != 0 && target ? target->GetNode() : my.GetNode();
  switch (type) {
    case 0:
      // The current target is taken as it stands, without a look at the list or its camp.
      return targetAlive ? Fighters{target} : Fighters{};
    case 1:
      return GetAlivePlayerControllers(SelectControllerByCamp(list, other));
    case 2:
      if (!targetAlive) return {};
      return GetAlivePlayerControllers(
          SelectedControllerForSphere(list, around->Position(), parameter2, other));
    case 3:
      // For a triangle parameter2 is the length of its sides and parameter3 its angle in degrees;
      // for the sphere parameter2 is the radius.
      if (!targetAlive) return {};
      return GetAlivePlayerControllers(
          SelectedControllerForTriangle(list, around, parameter2, parameter3, other));
    default:
      return {};
  }
}

Fighters FightingItemUtils::FriendRegion(const Fighters& list, const PlayerController& my,
                                         int effect, int type, int parameter1, float parameter2,
                                         float parameter3) {
  // The caster is among its own side here if the list holds it alive, so it can be picked too.
  const Fighters own = GetAlivePlayerControllers(SelectControllerByCamp(list, my.m_camp));
  // Drawn before the type is known, so every call with a living friend uses up one random draw.
  const Handle<PlayerController> anchor = GetRandomTarget(own);
  if (!anchor) return {};
  const Handle<Node> around = parameter1 != 0 ? anchor->GetNode() : my.GetNode();
  switch (type) {
    case 0: {
      // Effect 2 takes the friend already drawn and reads none of the parameters.
      if (effect == 2) return {anchor};
      // A second, separate draw, which may give another friend than the anchor.
      if (parameter1 != 0) return {GetRandomTarget(own)};
      Fighters sorted = own;
      const int key = static_cast<int>(parameter2);
      // Whether a key exists depends on its number alone, so one check on the caster covers every
      // fighter; the sort below reads the value unchecked.
      if (!Key(*my.m_playerData, key)) return {};
      std::ranges::stable_sort(sorted, {},
                               [key](const auto& one) { return *Key(*one->m_playerData, key); });
      // The sort runs upwards, so a nonzero parameter3 takes the lowest and 0 the highest. With
      // key 2 and health shares of 0.3, 0.8 and 0.5, that is 0.3 or 0.8. Among equals the lowest
      // is the earliest in the list and the highest the latest.
      return {parameter3 != 0 ? sorted.front() : sorted.back()};
    }
    case 1:
      // The anchor comes from the caster's own side, so this is the whole living side whichever
      // friend was drawn.
      return GetAlivePlayerControllers(SelectControllerByCamp(list, anchor->m_camp));
    case 2:
      return GetAlivePlayerControllers(
          SelectedControllerForSphere(list, around->Position(), parameter2, my.m_camp));
    case 3:
      return GetAlivePlayerControllers(
          SelectedControllerForTriangle(list, around, parameter2, parameter3, my.m_camp));
    default:
      return {};
  }
}

}  // namespace thornvale
