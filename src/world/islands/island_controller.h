#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/scene/node.h"
#include "world/islands/island_setting.h"

namespace thornvale {

struct Island_Data;

enum class IslandMode { InIsland, InFarm, InOtherFarm };

// A player whose island has been visited.
struct VisitOtherData {
  int64_t uid = 0;
  bool isfavorite = false;

  void Fields(auto& visit) {
    visit("uid", uid);
    visit("isfavorite", isfavorite);
  }
};

// Where the player is: on the home farm, on a task island drawn beside it, or on another player's
// farm. Keeps the players visited, builds and removes the task island, and runs the trips there
// and back.
class IslandController : public Singleton<IslandController> {
 public:
  static constexpr char ISLAND_NODE_NAME[] = "[ISLAND_NODE]";
  static constexpr char SETTING_PATH[] = "Setting/IslandSetting";

  int64_t VisitUid() const { return visitUid; }
  void VisitUid(int64_t uid) { visitUid = uid; }
  const std::vector<VisitOtherData>& VisitDataList();
  std::optional<VisitOtherData> GetVisitUserDataById(int64_t uid);
  // Marks a player visited before as a favourite or not, or adds a new one, and keeps the list.
  void SaveVisitUsersData(int64_t uid, bool isfav);
  // Begins a visit to that player's farm, whom the list of visited players keeps.
  void BeginVisit(int64_t uid);
  void ChangeMode(IslandMode mode) { islandMode = mode; }
  IslandMode GetMode() const { return islandMode; }
  bool IsReady() const { return isReady; }
  int GetNextIslandId() const { return nextIslandId; }
  bool IsFlying() const { return isFlying; }
  void IsFlying(bool flying) { isFlying = flying; }
  // Once: follows the balloon's flying flag.
  void Init();

  // Each empties the island of its buildings and then answers `gosuccess`.
  void GetNextLandData(Callback<> gosuccess = {});
  void GetLandDataByID(int cid, Callback<> gosuccess = {});
  void GetLandDataById(int islandid, Callback<> gosuccess = {});
  void ClearIsland();
  // The island only a guide goes to; 0 when there is none.
  int GetGuideOnlyIsland() const;

  // The trips. Going locks every input until the camera has shown the island's special building,
  // or until the trip ends when the island has no task view to show it.
  void GotoIsland(int islandId);
  // Ends the lock that the trip to the island took; later calls do nothing.
  void ReleaseTripLock();
  // The screen takes no touch and no back key until the farm stands again, so a second press
  // meant for the island cannot offer to quit over the farm as it loads.
  void GotoFarm();
  // Back on the island after a boss battle there.
  void OnBattleEndGotoIsland();

  // The island map beside the farm: its scene, its buildings and its camera.
  void GenerateIsland();
  void GenerateIslandById(int islandId);
  void RemoveIsLand();
  // Gives the building module the island's buildings, as its map lists them.
  void LoadIslandBuildings();
  void GenerateBuildingInIsLand();
  void RemoveBuildingInIsLand();
  void ClearIslandBuildingData();
  void SetIslandCamaraPar();
  void SetFarmCamaraPar();
  void SaveCameraPar();
  void LoadCameraPar();
  void CameraMoveToIsland();
  void HideView();
  void ShowView();
  void SetEditMode();
  void HideLoading();
  void UpdateProgress(int curCount, int maxCount);
  // Tells the main tasks of the island reached or left.
  void ReportIslandFinished() const;
  void OpenTaskView(bool canHandleTask);

  Ref<Island_Data> cfgData;
  IslandMode islandMode = IslandMode::InFarm;
  int64_t visitUid = 0;

 private:
  Handle<Node> IslandParentNode();
  const IslandSetting& Setting();
  void TakeTripLock();

  std::optional<std::vector<VisitOtherData>> _visitdataList;
  std::optional<IslandSetting> islandSetting;
  bool isReady = false;
  int nextIslandId = -1;
  Handle<Node> _islandParentNode;
  bool _init = false;
  bool isFlying = false;
  bool _tripLocked = false;
  Ref<RefCounted> _flightListener;
  Routines _trips;
};

}  // namespace thornvale
