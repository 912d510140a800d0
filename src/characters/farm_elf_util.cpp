/*
 * Small helpers for moving and showing characters: paths kept to dry land, conversions between
 * offsets, directions and rotations, the binding of behaviour trees, and the showing of role and
 * animal entities. They keep no state of their own; the path search reads the current world.
 */
#include "characters/farm_elf_util.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/scene/node.h"
#include "services/entities/entity_service_extension.h"
#include "world/world.h"

namespace thornvale {

AStar::Path FindPathOnLand(Vec3i start, Vec3i goal, const AStar::CellTest& isCanUse) {
  const Handle<World> world = World::Current();
  return AStar::FindPath(start, goal, isCanUse,
                         [world](Vec3i cell) { return world && world->IsDryLand(cell.x, cell.y); });
}

Vec3i DirOffset::Get(Dir dir) {
  switch (dir) {
    case Dir::R_U:
      return R_U;
    case Dir::L_U:
      return L_U;
    case Dir::R_D:
      return R_D;
    case Dir::L_D:
      return L_D;
    default:
      return {0, 0, 0};
  }
}

// Leaves out both the direction and its opposite, so the result is the two sideways ways; NONE
// gives all four.
std::vector<Dir> DirUtil::GetExcept(Dir dir) {
  switch (dir) {
    case Dir::R_U:
    case Dir::L_D:
      return {Dir::L_U, Dir::R_D};
    case Dir::L_U:
    case Dir::R_D:
      return {Dir::L_D, Dir::R_U};
    default:
      return {Dir::L_D, Dir::L_U, Dir::R_D, Dir::R_U};
  }
}

Dir FarmElfUtil::GetReversed(Dir dir) {
  const int way = static_cast<int>(dir);
  // Relies on opposite directions adding up to 5: 1 swaps with 4, and 2 with 3.
  return way >= 1 && way <= 4 ? static_cast<Dir>(5 - way) : Dir::NONE;
}

Dir FarmElfUtil::GetDir(Vec3 offset) {
  // Offsets on an axis fit two tests and the first wins: (0, 0) gives R_U, (0, -2) gives R_D and
  // (-1, 0) gives L_U.
  if (offset.x >= 0 && offset.y >= 0) return Dir::R_U;
  if (offset.x >= 0 && offset.y <= 0) return Dir::R_D;
  if (offset.x <= 0 && offset.y >= 0) return Dir::L_U;
  if (offset.x <= 0 && offset.y <= 0) return Dir::L_D;
  return Dir::R_U;
}

Vec3 FarmElfUtil::GetRotate(Dir dir) {
  switch (dir) {
    case Dir::R_U:
      return {0, 0, 0};
    case Dir::L_D:
      return {0, 180, 0};
    case Dir::L_U:
      return {0, 270, 0};
    // R_D and NONE both end here.
    default:
      return {0, 90, 0};
  }
}

Handle<engine::BehaviorTree> FarmElfUtil::BindTree(Handle<Node> object,
                                                   const std::string& treeName) {
  Handle<engine::BehaviorTree> tree = object->GetOrAdd<engine::BehaviorTree>();
  tree->behaviorName = treeName;
  const Ref<engine::BehaviorSource> source =
      engine::LoadAsset<engine::BehaviorSource>(kTreePath + treeName);
  // A missing tree is logged, not thrown, and the caller still gets the component.
  if (!source) LogError("There is no behaviour tree " + std::string(kTreePath) + treeName);
  tree->SetSource(source);
  tree->restartWhenComplete = true;
  tree->resetValuesOnRestart = true;
  // Comes last, once the source and restart settings are in place.
  tree->EnableBehavior();
  return tree;
}

CConst::ElfDirection DirectionOfStep(Vec3i from, Vec3i to) {
  using enum CConst::ElfDirection;
  const int dx = to.x - from.x;
  const int dy = to.y - from.y;
  // Only the signs count, so (3, 0) and (1, 0) both give UpRight. Steps along one axis are
  // diagonal on screen, and equal steps on both are straight: (1, 1) is UP. No step at all gives
  // Down, as (-1, -1) does.
  if (dx > 0) return dy == 0 ? UpRight : dy > 0 ? UP : Right;
  if (dx == 0) return dy < 0 ? DownRight : dy == 0 ? Down : UpLeft;
  return dy == 0 ? DownLeft : dy > 0 ? Left : Down;
}

bool SameFacing(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  // Compares squared length, so the vectors may differ by just under 0.00001. Angles are not
  // wrapped: 0 and 360 count as different.
  return glm::dot(d, d) < 1e-10f;
}

int FarmElfUtil::GetRolePrefab(const std::string& roleName) {
  return ShowDefaultEntity(kRolePath + roleName);
}

int FarmElfUtil::GetFeedAnimalPrefab(const std::string& roleName) {
  return ShowDefaultEntity(kAnimalPath + roleName);
}

}  // namespace thornvale
