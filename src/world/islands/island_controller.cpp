#include "world/islands/island_controller.h"

#include <algorithm>

#include "core/game.h"
#include "core/storage_service.h"

namespace thornvale {

const std::vector<VisitOtherData>& IslandController::VisitDataList() {
  if (!_visitdataList) {
    _visitdataList =
        Game::Storage()->UserLoad<std::vector<VisitOtherData>>(StorageTag::VisitOtherUserData);
  }
  return *_visitdataList;
}

std::optional<VisitOtherData> IslandController::GetVisitUserDataById(int64_t uid) {
  const auto& visited = VisitDataList();
  const auto found = std::ranges::find(visited, uid, &VisitOtherData::uid);
  if (found == visited.end()) return std::nullopt;
  return *found;
}

void IslandController::SaveVisitUsersData(int64_t uid, bool isfav) {
  VisitDataList();
  auto& visited = *_visitdataList;
  const auto found = std::ranges::find(visited, uid, &VisitOtherData::uid);
  if (found == visited.end()) {
    visited.push_back({uid, false});
  } else {
    found->isfavorite = isfav;
  }
  Game::Storage()->UserSave(StorageTag::VisitOtherUserData, visited);
}

}  // namespace thornvale
