#pragma once

#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "world/pathfinding/a_star.h"

namespace engine {
class BehaviorTree;
}

namespace thornvale {

// The four ways a character walks on the grid: R_U is +x, L_U +y, R_D -y and L_D -x.
enum class Dir { NONE = 0, R_U = 1, L_U = 2, R_D = 3, L_D = 4, Num = 5 };

// The cell offset of each way.
struct DirOffset {
  static constexpr Vec3i R_U{1, 0, 0};
  static constexpr Vec3i L_U{0, 1, 0};
  static constexpr Vec3i L_D{-1, 0, 0};
  static constexpr Vec3i R_D{0, -1, 0};

  // (0, 0, 0) for NONE and Num.
  static Vec3i Get(Dir dir);
};

struct DirUtil {
  // The ways across the given one; all four for NONE and Num.
  static std::vector<Dir> GetExcept(Dir dir);
};

// The facing of a step from one cell to the next.
CConst::ElfDirection DirectionOfStep(Vec3i from, Vec3i to);
// Whether two facings are one, to within rounding.
bool SameFacing(Vec3 a, Vec3 b);
// A path over the island of the cells that pass the test, whose diagonal steps never cross a
// corner of the sea or a pond: such a step took the figure over the water's edge, and a hold or a
// tap that stopped it there left it standing in the pond.
AStar::Path FindPathOnLand(Vec3i start, Vec3i goal, const AStar::CellTest& isCanUse);

// The model paths, ways and trees that every farm character shares.
class FarmElfUtil {
 public:
  static constexpr const char* kRolePath = "Prefab/Role/";
  static constexpr const char* kAnimalPath = "Prefab/Farm/AnimalNpc/";
  static constexpr const char* kTreePath = "Behavior/";

  // The way back; NONE for NONE and Num.
  static Dir GetReversed(Dir dir);
  // The way of a world offset by its quadrant; R_U for (0, 0).
  static Dir GetDir(Vec3 offset);
  // The facing angles of a way.
  static Vec3 GetRotate(Dir dir);
  // Finds or adds the tree on the object, loads "Behavior/<treeName>", lets it restart with its
  // values reset, and starts it.
  static Handle<engine::BehaviorTree> BindTree(Handle<Node> object, const std::string& treeName);
  // The entity serial ids of new figures of the role or the animal.
  static int GetRolePrefab(const std::string& roleName);
  static int GetFeedAnimalPrefab(const std::string& roleName);
};

// Marks a character's own object.
class BaseElf : public Component {};

// Holds the elves' shared constants.
class ElfConst {};

}  // namespace thornvale
