#pragma once

#include <vector>

#include "modes/merge/merge_game_data_module.h"
#include "ui/base_item.h"

namespace engine {
class IsoGrid;
class TileMap;
}  // namespace engine

namespace thornvale {

// Sets the merge board up in the world while the merge scene runs: its grid and tile layer, its
// cells around a fixed centre, the camera's fit, and taps on the board as the mode's own event.
class MergeGameLauncher : public baseObject {
 public:
  static constexpr char kObjectName[] = "[Merge Game Launcher]";
  static constexpr int kCentre = 16;

  void Initialize();
  MergeBoardRange GetRange() const { return {_minX, _maxX, _minY, _maxY}; }
  // Whether the cell is one of the board's.
  bool CheckPos(Vec3i cell) const;
  void handleEvent(const EventObject& event) override;
  void Dispose();

  // The cells of a board of that size around the centre; an odd size takes two more.
  static MergeBoardRange RangeOf(int width, int height);
  // The camera's size on a screen of that shape, or none where it is left as it is.
  static std::optional<float> FittedCameraSize(float aspect);

 private:
  void SetUpGrid();
  void MarkCells();
  void FitCamera();

  Handle<IsoGrid> _mergeMapRoot;
  Handle<TileMap> _mergeTileMap;
  int _minX = 0;
  int _minY = 0;
  int _maxX = 0;
  int _maxY = 0;
  std::vector<std::vector<int>> _gamePanel;
};

}  // namespace thornvale
