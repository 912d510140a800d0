#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class PlayerController;
struct SkillVO;

// One cast of a skill in a wave battle: who casts it, and whom it reaches.
struct SkillInfo {
  SkillInfo(Handle<PlayerController> caster, Ref<SkillVO> vo)
      : m_caster(std::move(caster)), m_vo(std::move(vo)) {}

  Handle<PlayerController> m_caster;
  std::vector<Handle<PlayerController>> m_targets;
  Ref<SkillVO> m_vo;
};

// Questions about lists of fighters: by side, kind, life and place, picked at random or nearest,
// in a sphere or a sector of the ground, and the fighters a skill reaches. None changes a fighter;
// lists keep their order.
class FightingItemUtils {
 public:
  using Fighters = std::vector<Handle<PlayerController>>;

  static std::string GetEnemyCamp(const std::string& camp);
  static Fighters SelectControllerByCamp(const Fighters& list, const std::string& camp);
  static Fighters GetAlivePlayerControllers(const Fighters& list);
  static Fighters GetOtherPlayerControllers(const Fighters& list,
                                            const Handle<PlayerController>& controller);
  static Fighters selectedControllersForDontEqueIndex(const Fighters& list, int index);
  static Fighters selectedControllersByDataID(const Fighters& list, int dataId);
  static Fighters selectedtAliveControllersByDataID(const Fighters& list, int dataId);
  static Handle<PlayerController> selectedControllersByLogoId(const Fighters& list, int logoid);
  static Handle<PlayerController> SelectedControllerForDataID(const Fighters& list, int id);
  static Handle<PlayerController> GetFirstOrDefault(const Fighters& list);
  static Fighters SelectedControllerForSphere(const Fighters& list, Vec3 centre, float radius,
                                              const std::string& camp);
  static Fighters SelectedControllerForTriangle(const Fighters& list, const Handle<Node>& centre,
                                                float distance, float angle);
  static Fighters SelectedControllerForTriangle(const Fighters& list, const Handle<Node>& centre,
                                                float distance, float angle,
                                                const std::string& camp);

  static Handle<PlayerController> GetRandomTarget(const Fighters& list);
  static Handle<PlayerController> GetRandomTargetExceptSameCampBase(
      const Fighters& list, const std::string& camp, const Handle<PlayerController>& self);
  static int GetIntsRandomTarget(const std::vector<int>& list);
  // The nearest fighter that the source may strike; the first of the list when none is near.
  static Handle<PlayerController> GetDistanceTarget(const Fighters& list,
                                                    const PlayerController& source);
  static bool isTargetAttack(const PlayerController& target, const PlayerController& source);

  static float TriangleArea(float v0x, float v0y, float v1x, float v1y, float v2x, float v2y);
  // Whether the target lies on the ground in the triangle that opens `angle` degrees ahead of
  // the centre, `distance` long; heights do not count.
  static bool IsInTriangle(const Handle<Node>& centre, float distance, float angle, Vec3 target);

  static SkillInfo SelectTrilateralRegion(const Fighters& list, const Handle<PlayerController>& my,
                                          const Ref<SkillVO>& vo);

 private:
  static Fighters EnemyRegion(const Fighters& list, const PlayerController& my, int type,
                              int parameter1, float parameter2, float parameter3);
  static Fighters FriendRegion(const Fighters& list, const PlayerController& my, int effect,
                               int type, int parameter1, float parameter2, float parameter3);
};

}  // namespace thornvale
