/*
 * Prepares the merge board in the world and turns finished taps into cell events. Initialize()
 * builds or finds the grid first, then marks the cells, fits the camera and binds the gestures.
 * MarkCells() takes the board's size from the data module, so that size must be known before
 * Initialize() runs. CheckPos() answers from the marks until Dispose() empties them.
 */
#include "modes/merge/merge_game_launcher.h"

#include <algorithm>

#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/input/gesture.h"
#include "engine/render/camera.h"
#include "engine/render/tile_map.h"
#include "engine/scene/screen.h"
#include "util/world_util.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

constexpr char kMapRootName[] = "MergeMapRoot";
constexpr char kMapName[] = "MergeMap";
constexpr int kMapOrder = 100;
constexpr float kWideAspect = 16.0f / 9.0f;
constexpr float kFitHeight = 6.6844444f;
constexpr float kFitShare = 2.05f;

int HalfUp(int size) { return (size + 1) / 2; }

}  // namespace

MergeBoardRange MergeGameLauncher::RangeOf(int width, int height) {
  // The upper bounds are exclusive. Width 6 gives 13 and 19, so cells 13 to 18; width 7 gives 12
  // and 21, so cells 12 to 20.
  return {kCentre - HalfUp(width), kCentre + HalfUp(width) + width % 2, kCentre - HalfUp(height),
          kCentre + HalfUp(height) + height % 2};
}

std::optional<float> MergeGameLauncher::FittedCameraSize(float aspect) {
  if (aspect >= kWideAspect || aspect <= 0) return std::nullopt;
  // A narrower screen gets a larger size: aspect 4/3 gives about 2.45, against about 1.83 just
  // below 16/9.
  return kFitHeight / (aspect * kFitShare);
}

void MergeGameLauncher::Initialize() {
  SetUpGrid();
  MarkCells();
  FitCamera();
  BindEvent(LocalMessageType::EVENT_PAN_GESTURE);
  BindEvent(LocalMessageType::EVENT_TAP_GESTURE);
}

void MergeGameLauncher::SetUpGrid() {
  const Handle<WorldController> world = WorldController::Instance();
  const Handle<Node> worldRoot = world ? world->GetNode() : Handle<Node>();
  // A root that already exists is reused, so a second visit adds no second grid.
  if (const Handle<Node> root = worldRoot ? worldRoot->Find(kMapRootName) : Handle<Node>()) {
    const Handle<Node> map = root->Find(kMapName);
    _mergeTileMap = map ? map->Get<TileMap>() : Handle<TileMap>();
    return;
  }
  _mergeMapRoot = Node::Create(kMapRootName, worldRoot)->Add<IsoGrid>();
  _mergeMapRoot->cellSize = {1, 0.5f};
  const Handle<Node> map = Node::Create(kMapName, _mergeMapRoot->GetNode());
  map->SetPosition({0, 0, static_cast<float>(std::max(CConst::Tile_CountX, CConst::Tile_CountZ))});
  _mergeTileMap = map->Add<TileMap>();
  _mergeTileMap->tileAnchor = {0, 0};
  _mergeTileMap->sortingLayer = kMapName;
  _mergeTileMap->sortingOrder = kMapOrder;
}

void MergeGameLauncher::MarkCells() {
  const auto data = GameApp::Resolve<IMergeGameDataModule>();
  const MergeBoardRange range = RangeOf(data->MapX(), data->MapY());
  _minX = range[0];
  _maxX = range[1];
  _minY = range[2];
  _maxY = range[3];
  // Indexed by world cell, not from the board's corner: a 6 by 6 board makes 19 columns of 19,
  // with ones only from 13 to 18.
  _gamePanel.assign(std::max(_maxX, 0), std::vector<int>(std::max(_maxY, 0), 0));
  for (int x = std::max(_minX, 0); x < _maxX; ++x) {
    for (int y = std::max(_minY, 0); y < _maxY; ++y) _gamePanel[x][y] = 1;
  }
}

void MergeGameLauncher::FitCamera() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera || Screen::Height() <= 0) return;
  const auto size =
      FittedCameraSize(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
  if (size) camera->orthographicSize = *size;
}

bool MergeGameLauncher::CheckPos(Vec3i cell) const {
  // The sign checks come before the casts and indexing; with an empty panel every cell is refused.
  if (cell.x < 0 || cell.y < 0 || cell.x >= static_cast<int>(_gamePanel.size())) return false;
  const auto& column = _gamePanel[cell.x];
  return cell.y < static_cast<int>(column.size()) && column[cell.y] == 1;
}

void MergeGameLauncher::handleEvent(const EventObject& event) {
  if (event.Type() != LocalMessageType::EVENT_TAP_GESTURE) return;
  const Ref<TapRecognizer> tap = event.m_eventData.As<TapRecognizer>();
  // Only the end of a tap counts, so one tap sends one event.
  if (!tap || tap->State() != GestureState::Ended) return;
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ON_TAP_MAP,
                         WorldUtil::Screen2CellPos(tap->Focus()));
}

void MergeGameLauncher::Dispose() {
  _gamePanel.clear();
  UnAllBindEvent();
}

}  // namespace thornvale
