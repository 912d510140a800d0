#pragma once

#include <optional>
#include <vector>

#include "engine/base/observable.h"
#include "modes/mine/mine_point.h"
#include "modes/mine/mine_tool_param.h"
#include "tables/fwd.h"

namespace thornvale {

enum class MineGridType {
  NullGrid,
  ItemGrid,
  EntranceGrid,
  ExportGrid,
  StorageGrid,
  StoneGrid,
  NpcGrid
};
enum class MineGridTapStatus { Lock, CanTap, Unlocked };
enum class MineStatus { None, Running };
enum class MineItemType { Currency, Item, Box };
enum class MineDir { FourDir, EightDir };

// What a cell holds; all zero for nothing.
struct MineAssets {
  MineItemType type = MineItemType::Currency;
  int id = 0;
  int count = 0;

  bool IsNone() const { return type == MineItemType::Currency && id == 0 && count == 0; }
  bool operator==(const MineAssets&) const = default;
};

// The character of a cell, and whether the player has talked to it.
class MineNpcData : public RefCounted {
 public:
  // Throws for an id that Mine_NPC lacks.
  explicit MineNpcData(int npcId);

  const Observable<bool>& TalkedProperty() const { return _isTalked; }
  bool IsTalked() const { return _isTalked.Get(); }
  void SetIsTalked(bool talked) { _isTalked.Set(talked); }
  void Dispose() { _isTalked.onChanged.Clear(); }

  int NpcId = 0;
  Ref<Mine_NPC> Data;

 private:
  Observable<bool> _isTalked;
};

// One cell of the current layer.
class MineGridData : public RefCounted {
 public:
  MineGridData(int x, int y, MineGridType gridType, int dustValue);

  const Observable<MineGridTapStatus>& TapStatus() const { return _tapStatus; }
  MineGridTapStatus TapStatusInternal() const { return _tapStatus.Get(); }
  void SetTapStatusInternal(MineGridTapStatus status) { _tapStatus.Set(status); }

  // Throws for a count below 1 and keeps what the cell held.
  void SetAssets(MineItemType type, int id, int count);
  void DelAssets() { Assets = {}; }
  void SetNpc(int id, bool isTalked);
  // The layer is dropped: the listeners go, and so do the reward and the character.
  void ShutDown();

  bool IsNullGrid() const { return GridTypeInternal == MineGridType::NullGrid; }
  bool IsCanTap() const { return TapStatusInternal() == MineGridTapStatus::CanTap; }
  bool IsUnlock() const { return TapStatusInternal() == MineGridTapStatus::Unlocked; }
  bool IsContainAssets() const;

  const MinePoint Point;
  MineAssets Assets;
  Ref<MineNpcData> Npc;
  bool IsExistRole = false;
  // Opened by a paid tap since the layer was loaded.
  bool IsConsumeCurrency = false;
  int DustValue = 0;
  MineGridType GridTypeInternal = MineGridType::NullGrid;

 private:
  Observable<MineGridTapStatus> _tapStatus{MineGridTapStatus::Lock};
};

// A layer as a reply brought it. No stored layers means that no layer record came, and no cells
// that none came.
struct MineStorage {
  int layer = 0;
  std::optional<std::vector<int>> storageLayer;
  std::optional<std::vector<Ref<MineGridData>>> mineGridDatas;
};

}  // namespace thornvale
