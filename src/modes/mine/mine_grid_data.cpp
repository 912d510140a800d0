/*
 * Builds and clears the contents of a mine cell: its reward, its character and the listeners on
 * its status. The checks run before anything is stored, so a refused reward or an unknown
 * character leaves the cell as it was.
 */
#include "modes/mine/mine_grid_data.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "tables/Mine.h"

namespace thornvale {

MineNpcData::MineNpcData(int npcId) : NpcId(npcId), Data(Mine_NPC::Get(npcId)) {
  if (!Data) throw std::runtime_error(Format("npc id is none. id:{0}", npcId));
}

MineGridData::MineGridData(int x, int y, MineGridType gridType, int dustValue)
    : Point(x, y), DustValue(dustValue), GridTypeInternal(gridType) {}

void MineGridData::SetAssets(MineItemType type, int id, int count) {
  if (count < 1) {
    throw std::invalid_argument(
        Format("asset type:{0}. id:{1}. count:{2}", static_cast<int>(type), id, count));
  }
  Assets = {type, id, count};
}

void MineGridData::SetNpc(int id, bool isTalked) {
  Npc = MakeRef<MineNpcData>(id);
  Npc->SetIsTalked(isTalked);
}

void MineGridData::ShutDown() {
  _tapStatus.onChanged.Clear();
  Assets = {};
  if (Npc) Npc->Dispose();
}

// Storage, character and export cells count even with no reward set. Elsewhere the reward decides,
// so an item cell that became empty floor still counts until DelAssets.
bool MineGridData::IsContainAssets() const {
  return !Assets.IsNone() || GridTypeInternal == MineGridType::StorageGrid ||
         GridTypeInternal == MineGridType::NpcGrid || GridTypeInternal == MineGridType::ExportGrid;
}

}  // namespace thornvale
