/*
 * Converts merge boards between three forms: the server's records, the models on show and the
 * client's own record. A server board goes through ServerToLocalFormat() into one shared cache,
 * which LoadFromLocal() and IsHaveData() read and ClearLocal() empties. The board on show goes the
 * other way, from the models to JSON for storage or to records for a request. The net helper at
 * the end posts requests and hands their replies to callbacks or to an event.
 */
#include "modes/merge/merge_game_map_persistence.h"

#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/base/run_local.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_guider.h"
#include "modes/merge/merge_game_item_model.h"
#include "net/net_manager.h"
#include "player/all_owner.h"
#include "protos/assets.h"
#include "protos/currency.h"
#include "protos/map_tools.h"
#include "protos/merge.h"
#include "util/json.h"

namespace thornvale {
namespace {

// Only SaveToLocal() with a server game fills this; the snapshot of the board on show never
// touches it.
RunLocal<std::optional<MergeMapData>> CacheOriginMapData;

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

}  // namespace

std::vector<MapItemData> MergeGameMapPersistence::Model2ItemData(
    const std::vector<Ref<MergeGameItemModel>>& models) {
  std::vector<MapItemData> cells;
  for (const auto& model : models) cells.push_back({model->X(), model->Y(), model->GetCfgId()});
  return cells;
}

std::string MergeGameMapPersistence::GetCurMapData() {
  const auto board = Board();
  MergeMapData map;
  map.TimeStamp = TimeUtil::GetNowTimeStamp();
  map.Xlength = board->MapX();
  map.Ylength = board->MapY();
  map.itemData = Model2ItemData(board->GetModels());
  map.RemainMove = board->RemainMove();
  try {
    return JSON::Encode(map);
  } catch (const std::exception&) {
    // A failed encoding gives an empty string, so the exception does not reach the caller.
    return {};
  }
}

void MergeGameMapPersistence::SaveToLocal() {
  if (MergeGameGuider::Instance().InCommonGuide()) return;
  Game::Storage()->UserSave(Local_Key, GetCurMapData());
}

std::optional<MergeMapData> MergeGameMapPersistence::SaveToLocal(
    const protos::MergeGameBean& mergeGameBean) {
  std::optional<MergeMapData> map = ServerToLocalFormat(mergeGameBean.mapData);
  // A game without a board returns here, before the cache is written, so a board held earlier
  // stays.
  if (!map) return std::nullopt;
  // The map record carries no step count, so it is taken from the game around it; until then
  // RemainMove is 0.
  map->RemainMove = mergeGameBean.remainMove;
  *CacheOriginMapData = map;
  return map;
}

std::optional<MergeMapData> MergeGameMapPersistence::ServerToLocalFormat(
    const Ref<protos::MapData>& protoMap) {
  if (!protoMap) return std::nullopt;
  MergeMapData map;
  map.Xlength = protoMap->xLength;
  map.Ylength = protoMap->yLength;
  map.TimeStamp = protoMap->time;
  for (const auto& cell : protoMap->mapGridDates)
    map.itemData.push_back({cell->x, cell->y, cell->cid});
  return map;
}

std::vector<Ref<protos::MapGridData>> MergeGameMapPersistence::LocalGridsToProto() {
  std::vector<Ref<protos::MapGridData>> cells;
  // Going through Model2ItemData() keeps a request and a stored snapshot in agreement on cells and
  // ids.
  for (const MapItemData& item : Model2ItemData(Board()->GetModels())) {
    const auto cell = MakeRef<protos::MapGridData>();
    cell->x = item.X;
    cell->y = item.Y;
    cell->cid = item.id;
    cells.push_back(cell);
  }
  return cells;
}

const std::optional<MergeMapData>& MergeGameMapPersistence::LoadFromLocal() {
  // This is a reference into the cache, not a copy, and not the snapshot stored under Local_Key.
  // ClearLocal() or the next server board changes what it shows.
  return *CacheOriginMapData;
}

bool MergeGameMapPersistence::IsHaveData() { return CacheOriginMapData->has_value(); }

void MergeGameMapPersistence::ClearLocal() { CacheOriginMapData->reset(); }

void MergeGameNetHelper::GetReward(const std::vector<Ref<protos::Item>>& items,
                                   Callback<void(const Ref<protos::AllOwner_S>&)> cb) {
  AllOwnerParam all;
  all.AddItem(items);
  AllOwner::GetAll(all, std::move(cb));
}

void MergeGameNetHelper::SaveMap(const std::string& mapData, Callback<> cb) {
  protos::SaveMergeGameData_C request;
  request.datas = mapData;
  // The callback is captured by value because the reply comes after this call has returned; an
  // empty one is skipped.
  NetManager::Post(request, {kNoOwner, [cb](const Ref<protos::SaveMergeGameData_S>&) {
                               if (cb) cb();
                             }});
}

void MergeGameNetHelper::LoadMap(Callback<void(const std::string&)> cb) {
  NetManager::Post(protos::LoadMergeGameData_C(),
                   {kNoOwner, [cb](const Ref<protos::LoadMergeGameData_S>& reply) {
                      if (cb) cb(reply->datas);
                    }});
}

void MergeGameNetHelper::RefeshPower() {
  NetManager::Post(protos::Refresh_Power_C(),
                   {kNoOwner, [](const Ref<protos::Refresh_Power_S>& reply) {
                      // The reply's seconds go out as an event, so listeners need no link to this
                      // request.
                      Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_REFESH_POWER_CD,
                                             reply->nextSecond);
                    }});
}

}  // namespace thornvale
