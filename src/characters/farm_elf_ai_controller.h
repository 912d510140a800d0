#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

class FarmElf_AI;

// The farm's characters, as the island's input sees them.
class FarmElfAIController {
 public:
  // The nearest free character walks there.
  static void MoveToTarget(Vec3 worldPos, Vec3i cell);
  // Lets a character drop the day's building box on that cell; true when one did.
  static bool TryCreateBuildingBox(Vec3 worldPos);
  // The elves of those character ids ("id|id") that are on the map and not at work, in order.
  static std::vector<Handle<FarmElf_AI>> CheckEatAiSModule(const std::string& characterIds);
  // A free elf that does that kind of work (a CharacterStatic_AI row), or none.
  static Handle<FarmElf_AI> CheckAIModel(int effType);
  // Hides every farm character while a story scene plays, and shows them again.
  static void HideAllAi();
  static void ShowAllAi();
  // The characters on the map: from a character's config id to its entity's serial id.
  static const std::map<int, int>& ModelDic();
  // Shows or hides a character of an island instance.
  static void SetRoleDisplay(int instanceId, int roleId, bool show);
};

}  // namespace thornvale
