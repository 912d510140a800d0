#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace protos {
struct AllOwner_S;
struct Item;
struct MapData;
struct MapGridData;
struct MergeGameBean;
}  // namespace protos

namespace thornvale {

class MergeGameItemModel;

// One occupied cell of a board as the client keeps it.
struct MapItemData {
  int X = 0;
  int Y = 0;
  int id = -1;  // The Merge_Reward row; -1 for a cell without one.

  void Fields(auto& visit) {
    visit("X", X);
    visit("Y", Y);
    visit("id", id);
  }
  bool operator==(const MapItemData&) const = default;
};

// A board as the client keeps it: the server's last one, or a snapshot of the board on show.
struct MergeMapData {
  int64_t TimeStamp = 0;
  int RemainMove = 0;
  int Xlength = 0;
  int Ylength = 0;
  std::vector<MapItemData> itemData;

  void Fields(auto& visit) {
    visit("TimeStamp", TimeStamp);
    visit("RemainMove", RemainMove);
    visit("Xlength", Xlength);
    visit("Ylength", Ylength);
    visit("itemData", itemData);
  }
};

// Turns boards between the server's records, the board's models and the client's own record. The
// server's last board is the one that a visit is built from.
class MergeGameMapPersistence {
 public:
  static constexpr char Local_Key[] = "MergeGameMapPersistence";

  static std::vector<MapItemData> Model2ItemData(
      const std::vector<Ref<MergeGameItemModel>>& models);
  // The board on show, as JSON.
  static std::string GetCurMapData();
  // Keeps a snapshot of the board on show for the player; not while a guide step runs.
  static void SaveToLocal();
  // Holds the server's board of the game; none for a game without one.
  static std::optional<MergeMapData> SaveToLocal(const protos::MergeGameBean& mergeGameBean);
  static std::optional<MergeMapData> ServerToLocalFormat(const Ref<protos::MapData>& protoMap);
  // The board on show, for a request.
  static std::vector<Ref<protos::MapGridData>> LocalGridsToProto();
  static const std::optional<MergeMapData>& LoadFromLocal();
  static bool IsHaveData();
  static void ClearLocal();
};

// Ready-made requests of the mode, which the game's own flow does not use.
class MergeGameNetHelper {
 public:
  static void GetReward(const std::vector<Ref<protos::Item>>& items,
                        Callback<void(const Ref<protos::AllOwner_S>&)> cb = {});
  static void SaveMap(const std::string& mapData, Callback<> cb = {});
  static void LoadMap(Callback<void(const std::string&)> cb = {});
  static void RefeshPower();
};

}  // namespace thornvale
