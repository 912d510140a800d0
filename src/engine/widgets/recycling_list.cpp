/*
 * Shows a long list with cells only for the items in view. MeasureLines lays out the lines of all
 * items in _lines; UpdateCells compares them with the scroll offset, recycles the cells that left
 * the view and adds those that entered it. Recycled nodes wait in _spares for an item with the
 * same template. Scrolling leads to UpdateCells, and LateUpdate snaps and, when _stale is set,
 * measures again. The game's callbacks run in between, so _revision tells a running loop that
 * Reload has replaced its cells.
 */
#include "engine/widgets/recycling_list.h"

#include <algorithm>

#include "engine/widgets/layout.h"

namespace engine {

void RecyclingList::Show(int count, Filler fill) {
  _fill = std::move(fill);
  Scroll()->StopMovement();
  Scroll()->SetOffset({0, 0});
  Reload(count);
}

void RecyclingList::Reload(int count) {
  ++_revision;
  // From the last, so that each cell is taken again for the item that it showed.
  while (!_cells.empty()) Recycle(LastIndex());
  _count = std::max(count, 0);
  // Pending layouts may still change the viewport, which MeasureLines reads. The offset is checked
  // after measuring, or a list that became shorter could stay scrolled past its end.
  RebuildDirtyLayouts();
  MeasureLines();
  const Handle<ScrollView> scroll = Scroll();
  if (scroll->Offset()[_axis] > scroll->MaxOffset()[_axis]) scroll->SetOffset(scroll->MaxOffset());
  UpdateCells();
}

void RecyclingList::Refresh() {
  const int revision = _revision;
  // Goes over a copy, because the filler may add or remove cells; after a Reload the rest of the
  // copy is skipped.
  for (const auto& [index, cell] : std::map(_cells)) {
    if (revision == _revision && cell.node) _fill(cell.node, index);
  }
}

Handle<Node> RecyclingList::CellAt(int index) const {
  const auto found = _cells.find(index);
  return found == _cells.end() ? nullptr : found->second.node;
}

std::vector<Handle<Node>> RecyclingList::Cells() const {
  std::vector<Handle<Node>> cells;
  for (const auto& [index, cell] : _cells) {
    if (cell.node) cells.push_back(cell.node);
  }
  return cells;
}

float RecyclingList::Position() const {
  return InverseLerp(0, Scroll()->MaxOffset()[_axis], Scroll()->Offset()[_axis]);
}

void RecyclingList::SetPosition(float position) {
  Scroll()->SetOffset(Scroll()->MaxOffset() * position);
  UpdateCells();
}

void RecyclingList::JumpTo(int index, float place, float seconds, Callback<> done) {
  if (_lines.empty()) return done();
  const Line& line = _lines.at(Clamp(index, 0, _count - 1) / _perLine);
  const float room = Scroll()->Viewport()->Size()[_axis] - padding.Total()[_axis];
  Vec2 offset(0, 0);
  // A `place` of 0 puts the line at the start of the view, 1 at its end. With the first line at
  // 20, a line of 100 at 520 and a room of 300, 0.5 gives 500 - 200 * 0.5 = 400.
  offset[_axis] = line.start - _lines.front().start - (room - line.length) * place;
  Scroll()->ScrollTo(offset, seconds, {this, [this, done] {
                                         UpdateCells();
                                         done();
                                       }});
}

void RecyclingList::StopSnap() {
  if (_snapGlide) Scroll()->StopMovement();
}

void RecyclingList::Awake() {
  // A template that stands in the view is only there to be copied.
  if (cellTemplate && cellTemplate->IsWithin(GetNode())) cellTemplate->SetActive(false);
  Scroll()->onValueChanged.Add({this, &RecyclingList::UpdateCells});
  Scroll()->onDragEnd.Add({this, [this] { _released = true; }});
}

void RecyclingList::LateUpdate() {
  SnapWhenSlow();
  // The flag is cleared before the work, so a change made meanwhile leads to another round. Cells
  // already shown are moved, not filled again.
  if (!std::exchange(_stale, false) || _count == 0) return;
  MeasureLines();
  for (const auto& [index, cell] : _cells) {
    if (cell.node) Place(cell.node, index);
  }
  UpdateCells();
}

Handle<Node> RecyclingList::TemplateOf(int index) const {
  return templateOf ? templateOf(index) : cellTemplate;
}

Vec2 RecyclingList::SizeOf(int index) const {
  Vec2 size = cellSize == Vec2(0) ? TemplateOf(index)->Size() : cellSize;
  // Replaces only the length along the list. Stretching across it needs `columns` to be exactly 1;
  // a 0 that comes to one per line does not count.
  if (lengthOf) size[_axis] = lengthOf(index);
  if (stretchCells && columns == 1) size[1 - _axis] = RoomAcross();
  return size;
}

float RecyclingList::RoomAcross() const {
  return (Scroll()->Viewport()->Size() - padding.Total())[1 - _axis];
}

void RecyclingList::MeasureLines() {
  const Handle<ScrollView> scroll = Scroll();
  // Set before anything is measured, since SizeOf and RoomAcross read it.
  _axis = scroll->horizontal ? kAxisX : kAxisY;
  _perLine = columns;
  if (columns <= 0 && _count > 0) {
    _perLine = FloorToInt((RoomAcross() + gap[1 - _axis]) / (SizeOf(0) + gap)[1 - _axis]);
  }
  _perLine = std::max(_perLine, 1);

  _lines.clear();
  float end = 0;
  const float lead = _axis == kAxisX ? padding.left : padding.top;
  for (int index = 0; index < _count; index += _perLine) {
    if (TakesNoRoom(index)) {
      // A hidden line keeps an entry, so that index / _perLine still finds the right line.
      _lines.push_back(Line{lead + end, 0});
      continue;
    }
    if (index > 0) end += gap[_axis];
    // After a lead of 10, items of 40 and 60 with a gap of 5 start at 10 and 55, and `end` comes
    // to 105. A line is as long as its first item.
    end += _lines.emplace_back(Line{lead + end, SizeOf(index)[_axis]}).length;
  }
  Vec2 size = scroll->Viewport()->Size();
  size[_axis] = end + padding.Total()[_axis];
  scroll->content->SetSize(size);
}

bool RecyclingList::TakesNoRoom(int index) const {
  // Applies to a cell in _cells that has been deactivated. Reload recycles all cells before it
  // measures, so there each item takes its room again.
  if (_perLine != 1) return false;
  const Handle<Node> cell = CellAt(index);
  return cell && !cell->ActiveSelf();
}

int RecyclingList::FirstIndexBeneathCover() const {
  if (_cells.empty()) return -1;
  const float from = Scroll()->Offset()[_axis] - Scroll()->StartInset();
  const auto lines =
      std::ranges::partition_point(
          _lines, [&](const Line& line) { return line.start + line.length <= from; }) -
      _lines.begin();
  return std::min(static_cast<int>(lines) * _perLine, FirstIndex());
}

void RecyclingList::UpdateCells() {
  const float from = Scroll()->Offset()[_axis];
  const float to = from + Scroll()->Viewport()->Size()[_axis];
  auto itemsBefore = [&](auto isBefore) {
    const auto lines = std::ranges::partition_point(_lines, isBefore) - _lines.begin();
    return std::min(static_cast<int>(lines) * _perLine, _count);
  };
  // Together with `end` this makes a half-open range. For lines of 100 without gaps, an offset of
  // 150 and a view of 300, it runs from 1 to 5, so cells 1 to 4 show. A line that only touches an
  // edge is left out.
  const int first = itemsBefore([&](const Line& line) { return line.start + line.length <= from; });
  const int end = itemsBefore([&](const Line& line) { return line.start < to; });

  while (!_cells.empty() && FirstIndex() < first) Recycle(FirstIndex());
  while (!_cells.empty() && LastIndex() >= end) Recycle(LastIndex());
  // Filling a cell runs the game's code, which may reload or destroy the list.
  const int revision = _revision;
  for (int index = first; index < end && revision == _revision && !IsDestroyed(); ++index) {
    if (!_cells.contains(index)) AddCell(index);
  }
}

void RecyclingList::AddCell(int index) {
  Cell cell{nullptr, TemplateOf(index)};
  std::erase_if(_spares, [](const Cell& spare) { return !spare.node; });
  // The search starts at the newest spare. Reload recycles items 5, 4, 3 in that order, so item 3
  // finds its own cell first.
  const auto spare = std::find_if(_spares.rbegin(), _spares.rend(),
                                  [&](const Cell& other) { return other.source == cell.source; });
  if (spare == _spares.rend()) {
    cell.node = Instantiate(cell.source, Scroll()->content);
  } else {
    cell.node = spare->node;
    _spares.erase(std::next(spare).base());
  }
  const auto placed = _cells.emplace(index, cell).first;
  // Siblings keep the order of the items: item 3 joining cells 4 and 5 gets index 0.
  cell.node->SetSiblingIndex(static_cast<int>(std::distance(_cells.begin(), placed)));
  Place(cell.node, index);
  cell.node->SetActive(true);
  // Comes last, when the cell is registered, placed and active, since the filler may look it up or
  // reload the list.
  _fill(cell.node, index);
}

void RecyclingList::Place(Handle<Node> cell, int index) const {
  const int across = 1 - _axis;
  const Vec2 size = SizeOf(index);
  const float pitch = (size + gap)[across];
  // Two cells of 100 with a gap of 10 in a room of 320 leave 110, so they start at 55 and 165,
  // plus the padding.
  const float spare = RoomAcross() - (pitch * _perLine - gap[across]);
  Vec2 start(padding.left, padding.top);
  start[across] += spare / 2 + pitch * (index % _perLine);
  start[_axis] = _lines.at(index / _perLine).start;

  if (const Handle<LayoutItem> item = cell->Get<LayoutItem>()) item->fit = Fit::none;
  cell->SetAnchors({0, 1}, {0, 1});
  cell->SetSize(size);
  const Vec2 pivot = cell->Pivot();
  cell->SetAnchoredPosition({start.x + size.x * pivot.x, -start.y - size.y * (1 - pivot.y)});
}

void RecyclingList::Recycle(int index) {
  // `index` must be in _cells. The cell is taken out before onRecycle runs, whose handler may
  // destroy the node; hence the second test.
  const Cell cell = _cells.extract(index).mapped();
  if (cell.node) onRecycle.Invoke(cell.node);
  if (!cell.node) return;
  cell.node->SetActive(false);
  cell.node->SetAsLastSibling();
  _spares.push_back(cell);
}

// A list let go at rest snaps at once; one still moving, once it is slow enough.
void RecyclingList::SnapWhenSlow() {
  const Handle<ScrollView> scroll = Scroll();
  const bool released = std::exchange(_released, false);
  if (!snapping || _snapGlide || _lines.empty() || scroll->IsDragging()) return;
  const float speed = std::abs(scroll->velocity[_axis]);
  // Without a fresh release, a list at rest is left alone, or it would be snapped over and over.
  if (speed >= snapVelocityThreshold || (speed == 0 && !released)) return;
  Vec2 offset = scroll->Offset();
  offset[_axis] = NearestStop();
  _snapGlide = true;
  scroll->ScrollTo(offset, snapSeconds, {this, [this] {
                                           _snapGlide = false;
                                           UpdateCells();
                                         }});
}

// The start of a line, or the end of the list, whichever lies nearest.
float RecyclingList::NearestStop() const {
  const Handle<ScrollView> scroll = Scroll();
  const float at = scroll->Offset()[_axis], end = scroll->MaxOffset()[_axis];
  float nearest = end;
  for (const Line& line : _lines) {
    const float stop = line.start - _lines.front().start;
    if (stop > end) break;
    // With lines at 0, 100 and 200 and the end at 150, an offset of 110 goes to 100 and one of 130
    // to 150.
    if (std::abs(stop - at) < std::abs(nearest - at)) nearest = stop;
  }
  return nearest;
}

}  // namespace engine
