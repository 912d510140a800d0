#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/singleton.h"

namespace thornvale {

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

// Trips to other islands, and the players visited, kept for the player.
class IslandController : public Singleton<IslandController> {
 public:
  const std::vector<VisitOtherData>& VisitDataList();
  std::optional<VisitOtherData> GetVisitUserDataById(int64_t uid);
  // Marks a player visited before as a favourite or not, or adds a new one, and keeps the list.
  void SaveVisitUsersData(int64_t uid, bool isfav);
  void ChangeMode(IslandMode mode) { islandMode = mode; }
  IslandMode GetMode() const { return islandMode; }

  // The island map beside the farm: its scene, its buildings and its camera.
  void GenerateIslandById(int islandId);
  void RemoveIsLand();
  void GenerateBuildingInIsLand();
  void ClearIsland();
  void SetIslandCamaraPar();
  void CameraMoveToIsland();
  // Whether the next island's map has been asked for and is there, and which island it is.
  bool IsReady() const;
  int GetNextIslandId() const;
  // Asks for the map of the next island to go to.
  void GetNextLandData();
  // Leaves the farm for the island, with the loading bar.
  void GotoIsland(int islandId);

  IslandMode islandMode = IslandMode::InFarm;
  int64_t visitUid = 0;

 private:
  std::optional<std::vector<VisitOtherData>> _visitdataList;
};

}  // namespace thornvale
