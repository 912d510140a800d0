/*
 * Turns the mine's cells into protocol records and back. Going out, a cell's enums travel as plain
 * integers and its optional parts are attached only when present; coming in, a missing part means
 * that the cell has none. Both directions work cell by cell and keep the order of the list. The
 * enum numbers have to keep their values, since a stored run is read back by the same numbers.
 */
#include "modes/mine/mine_protobuf_helper.h"

namespace thornvale::MineProtobufHelper {
namespace {

Ref<protos::MineGridData> ToRecord(const MineGridData& cell) {
  const auto record = MakeRef<protos::MineGridData>();
  record->x = cell.Point.X;
  record->y = cell.Point.Y;
  record->mineGridStatus = static_cast<int>(cell.GridTypeInternal);
  record->mineGridTapStatus = static_cast<int>(cell.TapStatusInternal());
  record->isExistRole = cell.IsExistRole;
  record->isConsumeCurrency = cell.IsConsumeCurrency;
  record->dustValue = cell.DustValue;
  if (!cell.Assets.IsNone()) {
    record->assets = MakeRef<protos::MineAssets>();
    record->assets->assetsType = static_cast<int>(cell.Assets.type);
    record->assets->id = cell.Assets.id;
    record->assets->count = cell.Assets.count;
  }
  if (cell.Npc) {
    record->npc = MakeRef<protos::Npc>();
    record->npc->npcId = cell.Npc->NpcId;
    record->npc->isTalked = cell.Npc->IsTalked();
  }
  return record;
}

Ref<MineGridData> FromRecord(const protos::MineGridData& record) {
  const auto cell = MakeRef<MineGridData>(
      record.x, record.y, static_cast<MineGridType>(record.mineGridStatus), record.dustValue);
  cell->SetTapStatusInternal(static_cast<MineGridTapStatus>(record.mineGridTapStatus));
  cell->IsExistRole = record.isExistRole;
  if (record.assets) {
    cell->SetAssets(static_cast<MineItemType>(record.assets->assetsType), record.assets->id,
                    record.assets->count);
  }
  if (record.npc) cell->SetNpc(record.npc->npcId, record.npc->isTalked);
  return cell;
}

}  // namespace

std::vector<Ref<protos::MineGridData>> Client2Protobuf(const std::vector<Ref<MineGridData>>& grid) {
  std::vector<Ref<protos::MineGridData>> records;
  for (const Ref<MineGridData>& cell : grid) {
    // An empty slot is dropped rather than sent as a blank, so there may be fewer records than
    // slots; each record carries its own x and y, which is what places it again.
    if (cell) records.push_back(ToRecord(*cell));
  }
  return records;
}

std::optional<MineStorage> Protobuf2Storage(const Ref<protos::MineData>& mineData) {
  if (!mineData) return std::nullopt;
  MineStorage storage;
  if (mineData->mineEntity) {
    storage.layer = mineData->mineEntity->layer;
    storage.storageLayer = mineData->mineEntity->storageLayer;
  }
  // With no cells the result still carries the layers, but mineGridDatas stays unset instead of
  // becoming an empty list.
  if (mineData->mineGridDates.empty()) return storage;
  storage.mineGridDatas.emplace();
  for (const Ref<protos::MineGridData>& record : mineData->mineGridDates) {
    storage.mineGridDatas->push_back(FromRecord(*record));
  }
  return storage;
}

}  // namespace thornvale::MineProtobufHelper
