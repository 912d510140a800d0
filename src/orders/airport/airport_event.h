#pragma once

#include <cstdint>
#include <vector>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/scene/node.h"
#include "ui/base_item.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace thornvale {

// The airport of the home island. Its balloon flies the player to the island picked in the list
// of islands to visit, and brings them back when the home island loads again.
class AirportEvent : public baseObject {
 public:
  static constexpr char Fly_Ani[] = "Balloon_Fly";
  static constexpr char ComeBack_Ani[] = "Balloon_Comeback";
  static constexpr char Idle_Ani[] = "Balloon_RoleIdle";
  static constexpr char NoRole_Ani[] = "Balloon_norole";
  static constexpr char Balloon_Lock[] = "Balloon_Lock";

  // Whether the player has flown away and the balloon is due back.
  static bool& s_isFlyToIsland();
  // Whether the home island has an airport; while visiting, as the home island last showed it.
  static bool StandsAtHome();
  void Init();
  void Dispose();
  void FlyToOtherIsland(int npcId, int64_t userId);
  // Starts the way back when one is due.
  bool FlyMainIslandFromOther();
  void DisplayRoles(bool flag);
  void ChangedSortName(const std::string& layerName);

 private:
  void OnGotoIsland(const EventObject& event);
  void Depart(int npcId, int64_t userId);
  Task<> Arrive(int npcId, int64_t userId, bool wait);
  Task<> ComeBack();
  void Land();
  Vec3 Where() const;

  Handle<engine::Animator> _animator;
  std::vector<Handle<engine::SpriteRenderer>> _allSpriteRenderer;
  bool _init = false;
  Routines _routines;
};

}  // namespace thornvale

namespace thornvale {

// The kind of a task island's task, and of the progress reported to it.
ENGINE_ENUM(AirportTaskTriggerType, None = 0, CollectType = 1, GetType = 2, BossType = 3,
            UnlockType = 4);
ENGINE_ENUM(AirportTaskTargetType, ItemType = 0, CurrencyType = 1);

// The data of CC_AIRPORTTASK_MAKE: progress that a feature reports to the airport's tasks.
struct AirportTaskMakeData {
  AirportTaskTriggerType triggertype = AirportTaskTriggerType::None;
  AirportTaskTargetType targettype = AirportTaskTargetType::ItemType;
  int targetid = 0;
  int targetnum = 0;
};

}  // namespace thornvale
