/*
 * Collects painted and erased cells by x, y and layer, then sends them as one batch or redraws
 * them from the island's records. Ready opens the store for recording; a send empties and shuts it
 * until the answer arrives. A confirmed batch goes to the tile records and the road tasks, while a
 * refused one is merged back into the store. Changes to what waits are announced through Touched,
 * which carries whether anything is pending.
 */
#include "edit/temp_tile_data.h"

#include <algorithm>

#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "engine/base/run_local.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "tables/Ground.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "world/tile_data_module.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kAutoLayer = static_cast<int>(CConst::TileMapType::Auto);

struct Store {
  TempTileData::Handles handles;
  // True while edits may be recorded, sent or undone: from Ready until a send, and again once its
  // answer is in.
  bool hadInit = false;
};
constinit RunLocal<Store> store;

// The cells of a batch, each as x_y, joined by "_": what developer mode compares.
std::string CellsText(const auto& rows) {
  // Cells (3, 4) and (5, 6) give "3_4_5_6". The order counts, so the same cells in another order
  // compare as different; layer and kind are left out.
  std::string text;
  for (const auto& row : rows) {
    if (!text.empty()) text += '_';
    text += std::to_string(row->x) + '_' + std::to_string(row->y);
  }
  return text;
}

// In developer mode, a reply that confirms other cells than were sent is a save anomaly.
void CheckConfirmedCells(const std::string& sent, const protos::BuildMore_S& reply) {
  const std::string confirmed = CellsText(reply.tile);
  if (confirmed == sent) return;
  Log::Error("保存异常 {0} {1}", sent, confirmed);
  Tip::T("------------------------------------保存异常");
}

// The rectangle that the edited cells span, both ends included.
struct Span {
  // The ends start crossed, so a span without cells reads as empty. This holds for coordinates
  // from -9999 to 9999.
  int minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;

  void Add(Vec3i cell) {
    minX = std::min(minX, cell.x);
    maxX = std::max(maxX, cell.x);
    minY = std::min(minY, cell.y);
    maxY = std::max(maxY, cell.y);
  }
  bool Empty() const { return minX > maxX || minY > maxY; }
  Rect ToRect() const {
    // The size is the distance between the end cells: x from 2 to 5 gives a width of 3, and a
    // single cell gives 0.
    return {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX),
            static_cast<float>(maxY - minY)};
  }
};

void Touched(bool changed) {
  Game::Event().Dispatch(LocalMessageType::DIALOG_HASTEMP_ROAD, changed);
}

// Visits by rising x, then y, then layer, which is also the order of the rows in a request. A
// visitor must not add or remove handles during the walk.
void ForEachHandle(const std::function<void(const TileHandle&)>& visit) {
  for (const auto& [x, column] : store->handles) {
    for (const auto& [y, layers] : column) {
      for (const auto& [layer, handle] : layers) visit(handle);
    }
  }
}

// A wide road records each cell it covers, so the cells are turned back into pieces.
void ReportRoads(const OrderedMap<int, int>& cellsByKind) {
  const auto tasks = GameApp::Resolve<IMainTaskModule>();
  int total = 0;
  for (const auto& [cid, cells] : cellsByKind) {
    const auto row = Ground_tile::Get(cid);
    if (!row) continue;
    // Eight cells of a 2 by 2 road make two pieces; seven make one, as the remainder is dropped.
    // The floor of 1 prevents a division by zero.
    const int pieces = cells / std::max(row->Row * row->Col, 1);
    tasks->Trigger(TaskType::BuildRoad, {cid, pieces});
    total += pieces;
  }
  // Kind 0 stands for the sum over all the kinds counted above.
  tasks->Trigger(TaskType::BuildRoad, {0, total});
}

// A refused batch is still what the map shows: it waits again to be saved or undone, under what was
// painted since.
void KeepRefused(const TempTileData::Handles& sent) {
  store->hadInit = true;
  for (const auto& [x, column] : sent) {
    for (const auto& [y, layers] : column) {
      auto& kept = store->handles[x][y];
      // try_emplace leaves a newer edit of the same cell and layer in place.
      for (const auto& [layer, handle] : layers) kept.try_emplace(layer, handle);
    }
  }
  Touched(TempTileData::HasChange());
}

}  // namespace

void TempTileData::Ready() {
  store->hadInit = true;
  store->handles.clear();
}

bool TempTileData::HasChange() {
  bool any = false;
  ForEachHandle([&any](const TileHandle&) { any = true; });
  return any;
}

const TempTileData::Handles& TempTileData::PendingTiles() { return store->handles; }

void TempTileData::CreateTempTile(Ref<Ground_tile> row, Vec3i cell, int layer) {
  if (!store->hadInit) return;
  auto& layers = store->handles[cell.x][cell.y];
  // Painting layer 2 drops a waiting edit on layer 1 of this cell but keeps one on layer 3.
  std::erase_if(layers, [layer](const auto& entry) { return entry.first < layer; });
  layers.insert_or_assign(layer, TileHandle{0, std::move(row), cell, layer});
  Touched(true);
}

void TempTileData::CreateTempTile(Vec3i cell, int layer) {
  if (!store->hadInit) return;
  // The null row makes UpdateToServer send cid 0 for this layer. Unlike painting, erasing keeps
  // the edits waiting on lower layers.
  store->handles[cell.x][cell.y].insert_or_assign(layer, TileHandle{0, nullptr, cell, layer});
  Touched(true);
}

// While the store is shut this returns at once and neither callback runs.
void TempTileData::UpdateToServer(Callback<> callBack, Callback<> refused) {
  if (!store->hadInit) return;
  protos::BuildMore_C request;
  Span span;
  OrderedMap<int, int> cellsByKind;
  ForEachHandle([&](const TileHandle& handle) {
    const auto row = request.infos.emplace_back(MakeRef<protos::batchBuildInfo>());
    row->x = handle.cellPos.x;
    row->y = handle.cellPos.y;
    row->layer = handle.layer;
    row->cid = handle.cfgData ? handle.cfgData->ID : handle.cid;
    span.Add(handle.cellPos);
    ++cellsByKind[row->cid];
  });
  const std::string sent = IsGM::Get() ? CellsText(request.infos) : std::string();
  store->hadInit = false;
  NetManager::Post(request,
                   {kNoOwner,
                    [span, cellsByKind, callBack, sent](const Ref<protos::BuildMore_S>& reply) {
                      // Opened before callBack runs, so that it can already record or send again.
                      store->hadInit = true;
                      // Each axis passes its upper end before its lower one.
                      GameApp::Resolve<ITileDataModule>()->RemoveRectAndUpdate(
                          reply->tile, span.maxX, span.minX, span.maxY, span.minY);
                      if (IsGM::Get()) CheckConfirmedCells(sent, *reply);
                      Tip::TL("tip_farm_edit_saveSuccess");
                      Touched(false);
                      ReportRoads(cellsByKind);
                      if (callBack) callBack();
                    }},
                   {kNoOwner, [sent = store->handles, refused](int) {
                      KeepRefused(sent);
                      if (refused) refused();
                    }});
  store->handles.clear();
}

void TempTileData::CancelHandle() {
  if (!store->hadInit) return;
  Span span;
  bool autoTiles = false;
  ForEachHandle([&](const TileHandle& handle) {
    span.Add(handle.cellPos);
    autoTiles = autoTiles || handle.layer == kAutoLayer;
  });
  const auto world = World::Current();
  // With nothing waiting, the crossed ends would give a rectangle of width -19998.
  if (world && !span.Empty()) {
    if (autoTiles) world->ClearAndUpdateAutoTile(span.ToRect());
    world->ClearAndUpdateTile(span.ToRect());
    // Redrawn, each cell is marked as painted again: those pale marks would outlast the editor.
    world->ClearSimGrid();
  }
  Touched(false);
  // Emptied after the redraw, so that anything recorded during it goes too.
  store->handles.clear();
}

}  // namespace thornvale
