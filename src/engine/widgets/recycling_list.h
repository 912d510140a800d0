#pragma once

#include <map>
#include <vector>

#include "engine/widgets/alignment.h"
#include "engine/widgets/scroll_view.h"

namespace engine {

// A list or grid in the scroll view of its node that has cells only for the items in view.
//
//   list->Show(goods.size(), {this, [this](Handle<Node> cell, int index) { ... }});
class RecyclingList : public Component {
 public:
  using Filler = Callback<void(Handle<Node> cell, int index)>;

  Handle<Node> cellTemplate;
  Vec2 cellSize{0, 0};  // Zero takes the template's.
  // Cells side by side; 0 is as many as fit. A single one is stretched across if `stretchCells`.
  int columns = 1;
  bool stretchCells = false;
  Vec2 gap{0, 0};
  Padding padding;

  // For items that differ: the length of one along the list, and its template.
  Callback<float(int index)> lengthOf;
  Callback<Handle<Node>(int index)> templateOf;
  Signal<Handle<Node>> onRecycle;  // A cell is about to be put away.
  // Once let go, or once a fling has slowed below `snapVelocityThreshold` (units a second), the
  // list glides in `snapSeconds` to the nearest line's start, or to its end.
  bool snapping = false;
  float snapVelocityThreshold = 0;
  float snapSeconds = 0.25f;

  void Fields(auto& visit) {
    visit("cell", cellTemplate);
    visit("cellSize", cellSize);
    visit("columns", columns);
    visit("stretchCells", stretchCells);
    visit("gap", gap);
    visit("padding", padding);
  }

  // Shows `count` items from the start. `fill` is given each active cell that comes into view.
  void Show(int count, Filler fill);
  // Shows another number of items, scrolled as far as before.
  void Reload(int count);
  // Fills the cells in view again.
  void Refresh();
  // Measures and places the cells again at the next frame's end, as after a change of size. In a
  // list of one cell a line, a cell in view that is inactive takes no room.
  void Relayout() { _stale = true; }
  void Clear() { Reload(0); }

  int Count() const { return _count; }
  Handle<Node> CellAt(int index) const;     // None when it is out of view.
  std::vector<Handle<Node>> Cells() const;  // Those in view, in order.
  int FirstIndex() const { return _cells.empty() ? -1 : _cells.begin()->first; }
  int LastIndex() const { return _cells.empty() ? -1 : _cells.rbegin()->first; }
  // The first as though the view started where a cover over its start begins: the item under it.
  int FirstIndexBeneathCover() const;

  Handle<ScrollView> Scroll() const { return Get<ScrollView>(); }
  // 0 at the start and 1 at the end.
  float Position() const;
  void SetPosition(float position);
  // Brings an item to the start (`place` 0), the middle (0.5) or the end (1) of the view.
  void JumpTo(int index, float place = 0, float seconds = 0, Callback<> done = {});
  // Ends a glide that snapping began where it stands, as a drag does.
  void StopSnap();
  bool IsSnapping() const { return _snapGlide; }

 protected:
  void Awake() override;
  void OnEnable() override { _stale = true; }
  void OnRectChanged() override { _stale = true; }

 private:
  struct Cell {
    Handle<Node> node;
    Handle<Node> source;
  };
  struct Line {
    float start, length;
  };

  void LateUpdate() override;
  Handle<Node> TemplateOf(int index) const;
  Vec2 SizeOf(int index) const;
  float RoomAcross() const;
  void MeasureLines();
  bool TakesNoRoom(int index) const;
  void UpdateCells();
  void AddCell(int index);
  void Place(Handle<Node> cell, int index) const;
  void Recycle(int index);
  void SnapWhenSlow();
  float NearestStop() const;

  Filler _fill;
  int _count = 0;
  int _axis = 1;
  int _perLine = 1;
  int _revision = 0;
  bool _stale = false;
  bool _released = false;   // A drag has ended since the last frame.
  bool _snapGlide = false;  // On its way to a line that snapping chose.
  std::vector<Line> _lines;
  std::map<int, Cell> _cells;
  std::vector<Cell> _spares;
};

}  // namespace engine
